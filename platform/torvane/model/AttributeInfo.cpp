#include "torvane/model/AttributeInfo.h"

#include <torvane/graph.h>

#include <algorithm>
#include <array>
#include <type_traits>

#include "torvane/model/Colors.h"

namespace torvane {
namespace {

constexpr short kPlainAxis = AXIS_SHOW_LINE | AXIS_SHOW_LABELS;
constexpr short kAxisWithGrid = kPlainAxis | AXIS_SHOW_MAJOR_GRID | AXIS_SHOW_MAJOR_TICKS;
constexpr short kMarkersAndLines = SERIES_SHOW_MARKERS | SERIES_SHOW_LINES;

constexpr ScaleInfo kDefaultScale = [] {
  ScaleInfo scale{};
  scale.automaticInterval = true;
  scale.majorStyle = GRID_REGULAR;
  scale.minorStyle = GRID_REGULAR;
  scale.minorSteps = MIN_MINOR_STEPS;
  return scale;
}();

constexpr OrdinalScaleInfo kDefaultOrdinalScale{
    .majorStyle = GRID_REGULAR, .minorStyle = GRID_REGULAR, .minorCount = 1, .majorStyleCopy = GRID_REGULAR};

constexpr TimeAxisInfo kDefaultTimeAxis = [] {
  constexpr double kFirstDayOf2000 = 36526;
  constexpr double kLastDayOf2000 = 36891;
  TimeAxisInfo axis{};
  axis.minimum = kFirstDayOf2000;
  axis.maximum = kLastDayOf2000;
  axis.baseUnit = axis.majorUnit = axis.minorUnit = UNIT_MONTH;
  axis.majorCount = 3;
  axis.minorCount = 1;
  axis.autoMinimum = axis.autoMaximum = axis.autoBaseUnit = axis.autoMajor = axis.autoMinor = true;
  return axis;
}();

// Clients round and parse values by these two fields without looking at the kind.
constexpr NumberFormat kUnsetFormat = [] {
  NumberFormat format{};
  format.decimals = 2;
  format.decimalSeparator[0] = L'.';
  return format;
}();

constexpr GaugeInfo kDefaultGauge = [] {
  constexpr double kBandWidth = 20;
  GaugeInfo gauge{};
  gauge.startAngle = 225;
  gauge.stopAngle = 135;
  gauge.thickness = 20 * GAUGE_THICKNESS_FACTOR;
  for (int band = 0; band < GAUGE_BAND_COUNT; ++band) {
    gauge.bands[band].start = band * kBandWidth;
    gauge.bands[band].end = (band + 1) * kBandWidth;
  }
  return gauge;
}();

constexpr View3DRecord kDefaultView = [] {
  View3DRecord view{};
  view.rotationX = 2200;
  view.rotationY = 5800;
  view.zoom = 1000;
  view.perspective = 25;
  view.wallLength[CUBE_X] = 3000;
  view.wallLength[CUBE_Y] = 2600;
  view.wallLength[CUBE_Z] = 4000;
  std::ranges::fill(view.wallThickness, 60);
  return view;
}();

constexpr LightRecord WhiteLight(bool on, double x, double y, double z) {
  LightRecord light{};
  light.on = on;
  light.red = light.green = light.blue = 1;
  light.x = x;
  light.y = y;
  light.z = z;
  return light;
}

#define TORVANE_ATTRIBUTE(name, number, type, scope, ...) constexpr type kDefaultOf##name{__VA_ARGS__};
#include <torvane/attribute_table.h>
#undef TORVANE_ATTRIBUTE

constexpr AttributeInfo kAttributes[] = {
#define TORVANE_ATTRIBUTE(name, number, type, scope, ...) \
  {number,                                                \
   #name,                                                 \
   Scope::scope,                                          \
   sizeof(type),                                          \
   &kDefaultOf##name,                                     \
   LayoutOf<type>(),                                      \
   std::is_same_v<type, SfxRecord>,                       \
   std::is_same_v<type, NumberFormat>},
#include <torvane/attribute_table.h>
#undef TORVANE_ATTRIBUTE
};

constexpr GraphAttrId kHighestId = std::ranges::max(kAttributes, {}, &AttributeInfo::id).id;

constexpr auto kAttributesById = [] {
  std::array<const AttributeInfo*, kHighestId + 1> index{};
  for (const AttributeInfo& attribute : kAttributes) index[attribute.id] = &attribute;
  return index;
}();
static_assert(std::ranges::all_of(kAttributes, [](const auto& row) { return kAttributesById[row.id] == &row; }),
              "two attributes have the same number");

}  // namespace

size_t AttributeInfo::KeySize() const {
  switch (scope) {
    case Scope::Keyed:
    case Scope::Plane: return sizeof(short);
    case Scope::Directed: return 2 * sizeof(short);
    default: return 0;
  }
}

ValueLayout AttributeInfo::LayoutFor(short firstShort) const {
  return isEffect && NamesFile(firstShort) ? ValueLayout(layout::kOfPicture) : layout;
}

std::span<const AttributeInfo> AllAttributes() { return kAttributes; }

const AttributeInfo* FindAttribute(GraphAttrId id) {
  return id >= 0 && id <= kHighestId ? kAttributesById[id] : nullptr;
}

const AttributeInfo* FindAttribute(std::string_view name) {
  const auto found = std::ranges::find(kAttributes, name, &AttributeInfo::name);
  return found == std::end(kAttributes) ? nullptr : found;
}

}  // namespace torvane
