// Which attribute or object holds each setting of each axis.
#pragma once

#include <torvane/attributes.h>
#include <torvane/graph.h>
#include <torvane/objects.h>

#include <optional>

#include "engine/AxisKind.h"

/// One entry for each axis that has the setting.
template <class Entry>
struct PerAxis {
  // Designated initializers must follow this order, so a table that names .x before .y2 does not
  // compile. A field that a table leaves out is nullopt: the axis lacks the setting. OrDataAxis
  // dereferences y1 even when the axis has an entry of its own, because the argument of value_or
  // is evaluated first. It may therefore be called only on tables that fill y1, which
  // kAxisOrdinalScale and kAxisLabelLayout do not.
  std::optional<Entry> y1{};
  std::optional<Entry> y2{};
  std::optional<Entry> x{};
  std::optional<Entry> group{};
  std::optional<Entry> series{};
  std::optional<Entry> z{};

  // Gives a copy of the entry, so a table cannot be changed through it. Test the optional before
  // using it: kAxisFormatId[AxisKind::X] holds ATTR_X_FORMAT_ID, while kAxisFormatId[AxisKind::Z]
  // is nullopt.
  constexpr std::optional<Entry> operator[](AxisKind axis) const {
    switch (axis) {
      case AxisKind::Y1: return y1;
      case AxisKind::Y2: return y2;
      case AxisKind::X: return x;
      case AxisKind::Group: return group;
      case AxisKind::Series: return series;
      case AxisKind::Z: return z;
      // A kind without a field here counts as an axis that lacks the setting, so callers need not
      // check the kind before a lookup.
      default: return std::nullopt;
    }
  }

  /// For the settings where an axis without an entry of its own shares that of the data axis.
  constexpr Entry OrDataAxis(AxisKind axis) const { return (*this)[axis].value_or(*y1); }
};

// T is the type of the stored value. CGraph's Read and setters deduce it from the entry, so a
// wrong T in a table would hand the engine a pointer to the wrong type.
template <class T>
using AxisAttr = PerAxis<Attr<T>>;

inline constexpr AxisAttr<short> kAxisDescending{
    .y1 = ATTR_Y1_DESCENDING, .y2 = ATTR_Y2_DESCENDING, .x = ATTR_X_DESCENDING, .z = ATTR_Z_DESCENDING};
inline constexpr AxisAttr<short> kAxisZeroOptional{
    .y1 = ATTR_Y1_ZERO_OPTIONAL, .y2 = ATTR_Y2_ZERO_OPTIONAL, .x = ATTR_X_ZERO_OPTIONAL, .z = ATTR_Z_ZERO_OPTIONAL};
inline constexpr AxisAttr<short> kAxisFormatId{.y1 = ATTR_Y1_FORMAT_ID, .y2 = ATTR_Y2_FORMAT_ID, .x = ATTR_X_FORMAT_ID};
// Group has no entry, so a group axis that carries numbers must first be turned into X, as
// CGraph::ResolveNumericGroupAxis does, for a lookup to find its scale.
inline constexpr AxisAttr<ScaleInfo> kAxisScale{
    .y1 = ATTR_Y1_SCALE, .y2 = ATTR_Y2_SCALE, .x = ATTR_X_SCALE, .z = ATTR_Z_SCALE};
inline constexpr AxisAttr<ScaleRange> kAxisRange{
    .y1 = ATTR_Y1_RANGE, .y2 = ATTR_Y2_RANGE, .x = ATTR_X_RANGE, .z = ATTR_Z_RANGE};
inline constexpr AxisAttr<MajorIntervalInfo> kAxisInterval{
    .y1 = ATTR_Y1_INTERVAL, .y2 = ATTR_Y2_INTERVAL, .x = ATTR_X_INTERVAL, .z = ATTR_Z_INTERVAL};
// Z has an entry both here and in kAxisScale, so the axis kind alone does not tell which of the
// two applies to it.
inline constexpr AxisAttr<OrdinalScaleInfo> kAxisOrdinalScale{
    .group = ATTR_GROUP_SCALE, .series = ATTR_SERIES_AXIS_SCALE, .z = ATTR_Z_ORDINAL_SCALE};
inline constexpr AxisAttr<short> kAxisHiddenLabels{.y1 = ATTR_Y1_HIDDEN_LABELS,
                                                   .y2 = ATTR_Y2_HIDDEN_LABELS,
                                                   .x = ATTR_X_HIDDEN_LABELS,
                                                   .group = ATTR_GROUP_HIDDEN_LABELS,
                                                   .series = ATTR_SERIES_AXIS_HIDDEN_LABELS,
                                                   .z = ATTR_Z_HIDDEN_LABELS};
inline constexpr AxisAttr<short> kAxisZeroLine{.y1 = ATTR_Y1_ZERO_LINE, .y2 = ATTR_Y2_ZERO_LINE, .x = ATTR_X_ZERO_LINE};
inline constexpr AxisAttr<short> kAxisOutOfScale{
    .y1 = ATTR_Y1_OUT_OF_SCALE, .y2 = ATTR_Y2_OUT_OF_SCALE, .x = ATTR_X_OUT_OF_SCALE};
inline constexpr AxisAttr<short> kAxisStagger{.y1 = ATTR_Y1_STAGGER,
                                              .y2 = ATTR_Y2_STAGGER,
                                              .x = ATTR_X_STAGGER,
                                              .group = ATTR_GROUP_STAGGER,
                                              .series = ATTR_SERIES_AXIS_STAGGER,
                                              .z = ATTR_Z_STAGGER};
inline constexpr AxisAttr<short> kAxisLabelSkip{.y1 = ATTR_Y1_LABEL_SKIP,
                                                .y2 = ATTR_Y2_LABEL_SKIP,
                                                .x = ATTR_X_LABEL_SKIP,
                                                .group = ATTR_GROUP_LABEL_SKIP,
                                                .series = ATTR_SERIES_AXIS_LABEL_SKIP};
// Group and Z hold the same attribute, so setting the label skip of one sets that of the other.
// Unlike kAxisLabelSkip, this table has no entry for X or Y2.
inline constexpr AxisAttr<short> kAxisLabelSkip3D{.y1 = ATTR_3D_DATA_LABEL_SKIP,
                                                  .group = ATTR_3D_GROUP_LABEL_SKIP,
                                                  .series = ATTR_3D_SERIES_LABEL_SKIP,
                                                  .z = ATTR_3D_GROUP_LABEL_SKIP};
inline constexpr AxisAttr<short> kAxisLabelLayout{.group = ATTR_GROUP_LABEL_LAYOUT,
                                                  .series = ATTR_SERIES_AXIS_LABEL_LAYOUT};
inline constexpr AxisAttr<short> kAxisSide{.y1 = ATTR_Y1_SIDE,
                                           .y2 = ATTR_Y2_SIDE,
                                           .x = ATTR_X_SIDE,
                                           .group = ATTR_GROUP_SIDE,
                                           .series = ATTR_SERIES_AXIS_SIDE};
inline constexpr AxisAttr<short> kAxisDisplay{.y1 = ATTR_Y1_DISPLAY,
                                              .y2 = ATTR_Y2_DISPLAY,
                                              .x = ATTR_X_DISPLAY,
                                              .group = ATTR_GROUP_DISPLAY,
                                              .series = ATTR_SERIES_AXIS_DISPLAY};
inline constexpr AxisAttr<AxisSlotRecord> kAxisSlots{.y1 = ATTR_Y1_SLOTS, .y2 = ATTR_Y2_SLOTS, .x = ATTR_X_SLOTS};

// These are plain numbers and not attributes, so they cannot be passed to CGraph::Read. An index
// of 0 would still be a present entry: test the optional, not the number in it.
inline constexpr PerAxis<short> kEngineAxisIndex{.y1 = TV_AXIS_Y1, .y2 = TV_AXIS_Y2, .x = TV_AXIS_X, .z = TV_AXIS_Z};
inline constexpr PerAxis<short> kAxisCustomLine{
    .y1 = OBJ_Y1_CUSTOM_LINE, .y2 = OBJ_Y2_CUSTOM_LINE, .x = OBJ_X_CUSTOM_LINE, .z = OBJ_Z_CUSTOM_LINE};
inline constexpr PerAxis<short> kAxisLabelsObject{.y1 = OBJ_Y1_LABELS,
                                                  .y2 = OBJ_Y2_LABELS,
                                                  .x = OBJ_X_LABELS,
                                                  .group = OBJ_GROUP_LABELS,
                                                  .series = OBJ_SERIES_AXIS_LABELS};

/// The gridlines of one axis of a 3D chart, which run across two sides of the cube.
struct AxisGrid3D {
  // Tells apart the two axes that share a wall or floor attribute. The right wall, for example,
  // serves both the data grid and the series grid, so writing its Grid3D for one axis also reaches
  // the record of the other.
  GridPlane plane;
  Attr<Grid3D> firstSide;
  Attr<Grid3D> secondSide;
};

inline constexpr AxisGrid3D kDataGrid3D{GRID_PLANE_DATA, ATTR_3D_LEFT_WALL_GRID, ATTR_3D_RIGHT_WALL_GRID};
inline constexpr AxisGrid3D kSeriesGrid3D{GRID_PLANE_SERIES, ATTR_3D_FLOOR_GRID, ATTR_3D_RIGHT_WALL_GRID};
inline constexpr AxisGrid3D kGroupGrid3D{GRID_PLANE_GROUP, ATTR_3D_FLOOR_GRID, ATTR_3D_LEFT_WALL_GRID};
// X shares the entry of Series, and Z that of Group. Y2 has none, so a lookup for it gives
// nullopt.
inline constexpr PerAxis<AxisGrid3D> kAxisGrid3D{
    .y1 = kDataGrid3D, .x = kSeriesGrid3D, .group = kGroupGrid3D, .series = kSeriesGrid3D, .z = kGroupGrid3D};

/// The data axis is not listed: it has one attribute for each wall.
inline constexpr AxisAttr<short> kAxisShown3D{.x = ATTR_3D_SERIES_AXIS_SHOWN,
                                              .group = ATTR_3D_GROUP_AXIS_SHOWN,
                                              .series = ATTR_3D_SERIES_AXIS_SHOWN,
                                              .z = ATTR_3D_GROUP_AXIS_SHOWN};
