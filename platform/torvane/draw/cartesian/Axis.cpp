/*
 * Gathers what the graph says about an axis into an Axis that can be drawn without asking the
 * graph again. Tables name the attributes of each axis, so that one reader serves the numeric axes
 * and another the part that group axes share with them. MakeGroupAxis picks ordinal, numeric or
 * date groups; the latter two may be unevenly spaced, so their slots are narrowed before room is
 * kept at the ends. Time axes start from an ordinary axis, whose scale, ticks and labels
 * UseTimeScale then replaces.
 */
#include "torvane/draw/cartesian/Axis.h"

#include <torvane/drawing.h>
#include <torvane/format.h>

#include <algorithm>
#include <cmath>

#include "torvane/draw/Percentage.h"
#include "torvane/model/TimeScale.h"

namespace torvane {
namespace {

/// The attributes that every kind of axis has.
struct AxisAttributes {
  AxisObjects objects;
  Attr<short> display;
  Attr<short> side;
  Attr<short> stagger;
  Attr<short> labelSkip;
  Attr<short> hiddenLabels;
  Attr<short> outOfScale;
  Attr<short> titleShown;
  Title title;
};

struct NumericAttributes {
  AxisAttributes common;
  Attr<ScaleInfo> scale;
  Attr<short> zeroLine;
  Attr<NumberFormat> format;
};

constexpr AxisObjects kGroupObjects{OBJ_GROUP_AXIS_LINE, OBJ_GROUP_LABELS, OBJ_GROUP_MAJOR_GRID, OBJ_GROUP_MINOR_GRID,
                                    OBJ_GROUP_TITLE,     OBJ_X_ZERO_LINE,  OBJ_X_CUSTOM_LINE};

// The group axis follows the Y1 axis in whether values out of scale are hidden.
constexpr AxisAttributes kGroupAttributes{kGroupObjects,        ATTR_GROUP_DISPLAY,     ATTR_GROUP_SIDE,
                                          ATTR_GROUP_STAGGER,   ATTR_GROUP_LABEL_SKIP,  ATTR_GROUP_HIDDEN_LABELS,
                                          ATTR_Y1_OUT_OF_SCALE, ATTR_GROUP_TITLE_SHOWN, Title::Groups};

/// In the order of NumericAxis.
constexpr std::array<NumericAttributes, 3> kNumericAttributes = {{
    {{{OBJ_Y1_AXIS_LINE, OBJ_Y1_LABELS, OBJ_Y1_MAJOR_GRID, OBJ_Y1_MINOR_GRID, OBJ_Y1_TITLE, OBJ_Y1_ZERO_LINE,
       OBJ_Y1_CUSTOM_LINE},
      ATTR_Y1_DISPLAY,
      ATTR_Y1_SIDE,
      ATTR_Y1_STAGGER,
      ATTR_Y1_LABEL_SKIP,
      ATTR_Y1_HIDDEN_LABELS,
      ATTR_Y1_OUT_OF_SCALE,
      ATTR_Y1_TITLE_SHOWN,
      Title::Y1},
     ATTR_Y1_SCALE,
     ATTR_Y1_ZERO_LINE,
     ATTR_Y1_FORMAT},
    {{{OBJ_Y2_AXIS_LINE, OBJ_Y2_LABELS, OBJ_Y2_MAJOR_GRID, OBJ_Y2_MINOR_GRID, OBJ_Y2_TITLE, OBJ_Y2_ZERO_LINE,
       OBJ_Y2_CUSTOM_LINE},
      ATTR_Y2_DISPLAY,
      ATTR_Y2_SIDE,
      ATTR_Y2_STAGGER,
      ATTR_Y2_LABEL_SKIP,
      ATTR_Y2_HIDDEN_LABELS,
      ATTR_Y2_OUT_OF_SCALE,
      ATTR_Y2_TITLE_SHOWN,
      Title::Y2},
     ATTR_Y2_SCALE,
     ATTR_Y2_ZERO_LINE,
     ATTR_Y2_FORMAT},
    {{{OBJ_X_AXIS_LINE, OBJ_X_LABELS, OBJ_X_MAJOR_GRID, OBJ_X_MINOR_GRID, OBJ_X_TITLE, OBJ_X_ZERO_LINE,
       OBJ_X_CUSTOM_LINE},
      ATTR_X_DISPLAY,
      ATTR_X_SIDE,
      ATTR_X_STAGGER,
      ATTR_X_LABEL_SKIP,
      ATTR_X_HIDDEN_LABELS,
      ATTR_X_OUT_OF_SCALE,
      ATTR_GROUP_TITLE_SHOWN,
      Title::Groups},
     ATTR_X_SCALE,
     ATTR_X_ZERO_LINE,
     ATTR_X_FORMAT},
}};

/// A group axis that carries numbers takes its scale from the X axis and the layout of its labels from the group axis.
constexpr NumericAttributes kNumericGroupAttributes{
    {kGroupObjects, ATTR_X_DISPLAY, ATTR_GROUP_SIDE, ATTR_GROUP_STAGGER, ATTR_GROUP_LABEL_SKIP, ATTR_X_HIDDEN_LABELS,
     ATTR_Y1_OUT_OF_SCALE, ATTR_GROUP_TITLE_SHOWN, Title::Groups},
    ATTR_X_SCALE,
    ATTR_X_ZERO_LINE,
    ATTR_X_FORMAT};

Axis ReadAxis(const Graph& graph, const AxisAttributes& attributes) {
  Axis axis;
  axis.objects = attributes.objects;
  axis.display = graph.Get(attributes.display);
  axis.side = graph.Get(attributes.side);
  axis.staggered = graph.Get(attributes.stagger) >= STAGGER_ON;
  // AxisTexts steps through the labels by a multiple of this, so a 0 would never get it past the
  // first one.
  axis.labelSkip = std::max<int>(graph.Get(attributes.labelSkip), 1);
  axis.hiddenLabels = graph.Get(attributes.hiddenLabels);
  axis.hidesOutOfScale = graph.Get(attributes.outOfScale) == OUT_OF_SCALE_HIDDEN;
  if (graph.Get(attributes.titleShown)) axis.title = graph.TitleText(attributes.title);
  return axis;
}

// Extends ReadAxis with the scale, its ticks and one label for each major tick. `attributes` and
// `which` are separate because numeric groups use the X scale with the objects of the group axis.
Axis ReadNumericAxis(const Graph& graph, const NumericAttributes& attributes, NumericAxis which) {
  Axis axis = ReadAxis(graph, attributes.common);
  axis.scale = ScaleOf(graph, which);
  const ScaleInfo info = graph.Get(attributes.scale);
  axis.majorStyle = info.majorStyle;
  axis.minorStyle = info.minorStyle;
  axis.majors = axis.scale.MajorTicks();
  axis.minors = axis.scale.MinorTicks();
  axis.showsZeroLine = graph.Get(attributes.zeroLine);
  if (graph.Get(ATTR_CUSTOM_LINE_SHOWN, axis.objects.customLine)) {
    axis.customLine = graph.Get(ATTR_CUSTOM_LINE_VALUE, axis.objects.customLine);
  }

  const NumberFormat format = graph.Get(attributes.format);
  // In a percent chart the value axes show shares, but the X axis keeps its plain numbers.
  const bool isPercent = graph.IsPercent() && which != NumericAxis::X;
  for (const double value : axis.majors) {
    axis.labels.push_back({value, isPercent ? FormatPercentage(value, format) : FormatNumber(value, format)});
  }
  return axis;
}

// Overwrites what the earlier reading left: labels of a numeric scale would otherwise stay beside
// the dates, and a label skip would drop some of them.
void UseTimeScale(Axis& axis, const TimeAxisInfo& time, const NumberFormat& userFormat) {
  // Without the spare day the scale would have no length. A date of 100 gets a scale from 99 to
  // 101.
  const double spare = time.maximum > time.minimum ? 0 : 1;  // a single day stands in the middle
  axis.scale = {.minimum = time.minimum - spare, .maximum = time.maximum + spare};
  axis.majors = TimeTicks(time, time.majorCount, time.majorUnit);
  axis.minors = TimeTicks(time, time.minorCount, time.minorUnit);
  axis.labelSkip = 1;
  axis.labels.clear();
  const NumberFormat format = DateFormat(userFormat, time);
  for (const double date : axis.majors) axis.labels.push_back({date, FormatNumber(date, format)});
}

Axis ReadGroupAxis(const Graph& graph) {
  Axis axis = ReadAxis(graph, kGroupAttributes);
  const OrdinalScaleInfo info = graph.Get(ATTR_GROUP_SCALE);
  axis.majorStyle = info.majorStyle;
  axis.minorStyle = info.minorStyle;
  return axis;
}

/// Group n stands at n, counted from 1; the major gridlines run between the groups.
GroupAxis OrdinalGroups(const Graph& graph, bool needsSlots) {
  GroupAxis groups{ReadGroupAxis(graph), {}};
  Axis& axis = groups.axis;
  const int count = graph.GroupCount();
  // A single group never goes edge to edge, as its scale would run from 1 to 1.
  const bool edgeToEdge = !needsSlots && count > 1 && graph.Get(ATTR_USE_ENTIRE_GROUP_AXIS);
  const double margin = edgeToEdge ? 0 : 0.5;
  // Four groups give a scale from 0.5 to 4.5 and a slot of 1/4; edge to edge it is 1 to 4 and 1/3.
  // Without groups the scale still has a length of 1.
  axis.scale = {.minimum = 1 - margin, .maximum = std::max(count, 1) + margin};
  axis.fitsLabels = graph.Get(ATTR_TEXT_AUTOFIT) & TV_PLACE_X_LABELS;
  groups.slot = 1 / (axis.scale.maximum - axis.scale.minimum);

  const int minorCount = std::clamp<int>(graph.Get(ATTR_GROUP_SCALE).minorCount, 0, MAX_MINOR_STEPS);
  // Starts and steps are whole or half numbers, which doubles hold exactly, so the last gridline
  // is not lost to rounding.
  for (double major = axis.scale.minimum; major <= axis.scale.maximum; ++major) {
    axis.majors.push_back(major);
    // The minor lines split each step evenly: a count of 3 puts them at 0.25, 0.5 and 0.75.
    for (int i = 1; i <= minorCount; ++i) axis.minors.push_back(major + i / (minorCount + 1.0));
  }
  for (int group = 0; group < count; ++group) {
    groups.places.push_back(group + 1);
    axis.labels.push_back({groups.places.back(), {graph.GroupLabel(group)}, group});
  }
  return groups;
}

// The slot stays at its default of 1 until FitSlots narrows it to the closest pair.
GroupAxis NumericGroups(const Graph& graph) {
  GroupAxis groups{ReadNumericAxis(graph, kNumericGroupAttributes, NumericAxis::X), {}};
  for (int group = 0; group < graph.GroupCount(); ++group) groups.places.push_back(GroupNumber(graph, group));
  return groups;
}

// Gives the first day of the year for years, the day itself for days and the first of the month
// for any other unit. By month, 15 March becomes 1 March.
double StartOfUnit(double date, short unit) {
  int day = 0;
  int month = 0;
  int year = 0;
  Decode1900Date(date, &day, &month, &year);
  return Make1900Date(unit == UNIT_DAY ? day : 1, unit == UNIT_YEAR ? 1 : month, year);
}

GroupAxis DateGroups(const Graph& graph) {
  GroupAxis groups{ReadGroupAxis(graph), GroupDates(graph)};
  const TimeAxisInfo time = TimeScaleOf(graph);
  UseTimeScale(groups.axis, time, graph.Get(ATTR_X_FORMAT));
  for (double& date : groups.places) {
    // A unit may start before the scale does, so the result is held at the minimum: with a scale
    // from 10 March, 15 March moves to 10 March, not 1 March. Dates before the minimum stay where
    // they are, off the scale.
    if (date >= time.minimum) date = std::max(StartOfUnit(date, time.baseUnit), time.minimum);
  }
  // The share of the side that the first base unit takes.
  groups.slot = groups.axis.Position(AddTime(time.minimum, 1, time.baseUnit)) - groups.axis.Position(time.minimum);
  return groups;
}

/// Narrows the slots of unevenly spaced groups until none overlaps its neighbour.
void FitSlots(GroupAxis& groups) {
  std::vector<double> positions;
  for (const double place : groups.places) {
    // Groups off the scale are not drawn in a slot, so they must not narrow the others.
    if (groups.axis.scale.Contains(place)) positions.push_back(groups.axis.Position(place));
  }
  // Places come in the order of the groups, which need not be that of their values.
  std::ranges::sort(positions);
  groups.slot = std::min(groups.slot, 1.0);
  for (size_t i = 1; i < positions.size(); ++i) {
    // Groups at the same place are skipped, since their distance of 0 would leave no slot.
    // Positions of 0.1, 0.3 and 0.35 give 0.05.
    if (positions[i] > positions[i - 1]) groups.slot = std::min(groups.slot, positions[i] - positions[i - 1]);
  }
}

}  // namespace

// The comparison is arranged so that a value that is not a number also lands on the minimum.
double Axis::ClampedPosition(double value) const {
  return Position(value > scale.minimum ? std::min(value, scale.maximum) : scale.minimum);
}

Axis MakeNumericAxis(const Graph& graph, NumericAxis which) {
  // The table is indexed by the enumeration, so both must keep the same order.
  return ReadNumericAxis(graph, kNumericAttributes.at(static_cast<size_t>(which)), which);
}

Axis MakeTaskTimeAxis(const Graph& graph) {
  Axis axis = MakeNumericAxis(graph, NumericAxis::Y1);
  if (graph.Get(ATTR_TIME_AXIS).on) UseTimeScale(axis, TimeScaleOf(graph), graph.Get(ATTR_Y1_FORMAT));
  return axis;
}

GroupAxis MakeGroupAxis(const Graph& graph, bool needsSlots) {
  if (!graph.HasDateGroups() && !graph.HasNumericGroups()) return OrdinalGroups(graph, needsSlots);

  // FitSlots has to measure while the axis still spans the whole side, before `start` and `end`
  // change below.
  GroupAxis groups = graph.HasDateGroups() ? DateGroups(graph) : NumericGroups(graph);
  FitSlots(groups);
  if (needsSlots) {
    // Half a slot is kept at each end, and the division allows for the scale shrinking with it. A
    // slot of 0.25 becomes 0.2: the scale then runs from 0.1 to 0.9, and 0.25 of that length is
    // again 0.2.
    groups.slot /= 1 + groups.slot;
    groups.axis.start = groups.slot / 2;
    groups.axis.end = 1 - groups.slot / 2;
  }
  return groups;
}

}  // namespace torvane
