// What follows from a graph's chart type.
#include "torvane/model/Graph.h"

namespace torvane {
namespace {

/// The minors of bars, lines and areas repeat these four arrangements of the data axes for each layout.
enum class Axes { Single, Dual, Bipolar, Split };
constexpr int kAxesPerLayout = 4;

// Tests a numeric range, so a major numbered between these two would also count as having layouts.
bool HasLayouts(ChartType type) { return type.major >= MAJOR_AREA && type.major <= MAJOR_LINE; }

Axes AxesOf(ChartType type) {
  const bool hasChoice = HasLayouts(type) && type.minor >= MINOR_OVERLAID && type.minor < MINOR_PERCENT;
  // The cast relies on each layout starting at a minor divisible by four and on the order of Axes:
  // a remainder of 1 gives Dual, 3 gives Split. Minors from MINOR_PERCENT on have no such choice
  // and count as Single.
  return hasChoice ? static_cast<Axes>(type.minor % kAxesPerLayout) : Axes::Single;
}

ChartKind KindOf3D(short minor) {
  switch (minor) {
    case MINOR_3D_SERIES_AREA:
    case MINOR_3D_GROUP_AREA: return ChartKind::Area3D;
    case MINOR_3D_SERIES_LINE:
    case MINOR_3D_GROUP_LINE: return ChartKind::Line3D;
    case MINOR_3D_HONEYCOMB:
    case MINOR_3D_SURFACE_WITH_SIDES:
    case MINOR_3D_SURFACE: return ChartKind::Surface;
    case MINOR_3D_SCATTER: return ChartKind::Scatter3D;
    default: return ChartKind::Bar3D;
  }
}

ChartKind KindOfSpecial(short minor) {
  switch (minor) {
    case MINOR_HISTOGRAM: return ChartKind::Histogram;
    case MINOR_SCATTER:
    case MINOR_SCATTER_DUAL: return ChartKind::Scatter;
    case MINOR_BUBBLE:
    case MINOR_BUBBLE_DUAL: return ChartKind::Bubble;
    case MINOR_STOCK:
    case MINOR_STOCK_DUAL:
    case MINOR_STOCK_CANDLE: return ChartKind::Stock;
    case MINOR_POLAR:
    case MINOR_POLAR_DUAL:
    case MINOR_RADAR:
    case MINOR_RADAR_STACKED:
    case MINOR_RADAR_DUAL:
    case MINOR_RADAR_STACKED_DUAL:
    case MINOR_RADAR_FILLED: return ChartKind::Radar;
    case MINOR_GANTT: return ChartKind::Gantt;
    case MINOR_WATERFALL:
    case MINOR_WATERFALL_HORIZONTAL: return ChartKind::Waterfall;
    case MINOR_GAUGE: return ChartKind::Gauge;
    case MINOR_FUNNEL: return ChartKind::Funnel;
    // An unlisted minor falls back to Bar, so a new special type needs a case here before Kind can
    // tell it apart.
    default: return ChartKind::Bar;
  }
}

// Gates both date and numeric groups: for other kinds the time axis attribute has no effect on
// either.
bool HasGroupAxis(ChartKind kind) {
  using enum ChartKind;
  return kind == Bar || kind == Line || kind == Area || kind == Stock || kind == Waterfall;
}

}  // namespace

ChartKind Graph::Kind() const {
  const ChartType type = Type();
  switch (type.major) {
    case MAJOR_3D: return KindOf3D(type.minor);
    case MAJOR_AREA: return ChartKind::Area;
    case MAJOR_LINE: return ChartKind::Line;
    case MAJOR_PIE: return ChartKind::Pie;
    case MAJOR_SPECIAL: return KindOfSpecial(type.minor);
    default: return ChartKind::Bar;
  }
}

// Percent charts count as stacked too. Special charts are settled first, by minor alone, since
// only the two stacked radar types among them qualify.
bool Graph::IsStacked() const {
  const ChartType type = Type();
  if (type.major == MAJOR_SPECIAL) return type.minor == MINOR_RADAR_STACKED || type.minor == MINOR_RADAR_STACKED_DUAL;
  return IsPercent() || (HasLayouts(type) && type.minor >= MINOR_STACKED && type.minor <= MINOR_STACKED_SPLIT);
}

bool Graph::IsPercent() const { return HasLayouts(Type()) && Type().minor == MINOR_PERCENT; }

bool Graph::HasDualAxes() const {
  const ChartType type = Type();
  // Split axes count as dual here, so a caller that must tell the two apart also has to ask
  // HasSplitAxes.
  if (type.major != MAJOR_SPECIAL) return AxesOf(type) == Axes::Dual || AxesOf(type) == Axes::Split;
  switch (type.minor) {
    case MINOR_SCATTER_DUAL:
    case MINOR_STOCK_DUAL:
    case MINOR_POLAR_DUAL:
    case MINOR_RADAR_DUAL:
    case MINOR_RADAR_STACKED_DUAL:
    case MINOR_BUBBLE_DUAL: return true;
    default: return false;
  }
}

bool Graph::HasSplitAxes() const { return AxesOf(Type()) == Axes::Split; }

bool Graph::IsColoredByGroup() const {
  using enum ChartKind;
  const ChartKind kind = Kind();
  // For the kinds excluded here the color mode is ignored and the answer is false.
  const bool hasChoice = kind != Area && kind != Pie && kind != Funnel && kind != Gauge && kind != Scatter &&
                         kind != Bubble && kind != Scatter3D;
  return hasChoice && Get(ATTR_COLOR_MODE) == COLOR_BY_GROUP;
}

bool Graph::HasDateGroups() const { return HasGroupAxis(Kind()) && Get(ATTR_TIME_AXIS).on; }

bool Graph::HasNumericGroups() const {
  const TimeAxisInfo axis = Get(ATTR_TIME_AXIS);
  // Dates win: when the time axis is on, the numeric flag is ignored, so this and HasDateGroups
  // are never both true.
  return HasGroupAxis(Kind()) && !axis.on && axis.groupAxisNumeric;
}

// The stored code is read against the current kind, and one that matches neither alternative gives
// the kind's own look: under Area, a code other than the line and riser ones gives Area. Kinds
// besides Area and Line take the bar codes, with Riser as the fallback.
SeriesLook Graph::LookOf(int series) const {
  using enum SeriesLook;
  const short code = OfSeries(ATTR_SERIES_DISPLAY, series);
  switch (Kind()) {
    case ChartKind::Area: return code == AREA_SERIES_AS_LINE ? Line : code == AREA_SERIES_AS_RISER ? Riser : Area;
    case ChartKind::Line: return code == LINE_SERIES_AS_RISER ? Riser : code == LINE_SERIES_AS_AREA ? Area : Line;
    default: return code == BAR_SERIES_AS_LINE ? Line : code == BAR_SERIES_AS_AREA ? Area : Riser;
  }
}

}  // namespace torvane
