/*
 * Maps a graph's chart type to a family in two stages: exact pairs of major and minor type are
 * looked up in a table, then broader rules test what is left. The table goes first, so a listed
 * pair wins over a rule that would also match it. A type that matches nothing falls through to the
 * horizontal bars, so the lookup has no failure result.
 */
#include "framework/ChartFamily.h"

#include "engine/Graph.h"

namespace {

using enum ChartFamily;

struct FamilyOfType {
  ChartType type;
  ChartFamily family;
};

constexpr FamilyOfType kFamilies[] = {
    {{MAJOR_3D, MINOR_3D_SERIES_AREA}, Area},       {{MAJOR_3D, MINOR_3D_GROUP_AREA}, Area},
    {{MAJOR_3D, MINOR_3D_SERIES_LINE}, Line},       {{MAJOR_3D, MINOR_3D_GROUP_LINE}, Line},
    {{MAJOR_3D, MINOR_3D_HONEYCOMB}, Surface},      {{MAJOR_3D, MINOR_3D_SURFACE_WITH_SIDES}, Surface},
    {{MAJOR_3D, MINOR_3D_SURFACE}, Surface},        {{MAJOR_3D, MINOR_3D_SCATTER}, Scatter3D},
    {{MAJOR_SPECIAL, MINOR_HISTOGRAM}, Histogram},  {{MAJOR_SPECIAL, MINOR_SCATTER}, Scatter},
    {{MAJOR_SPECIAL, MINOR_SCATTER_DUAL}, Scatter}, {{MAJOR_SPECIAL, MINOR_STOCK}, Stock},
    {{MAJOR_SPECIAL, MINOR_STOCK_DUAL}, Stock},     {{MAJOR_SPECIAL, MINOR_STOCK_CANDLE}, Stock},
    {{MAJOR_SPECIAL, MINOR_RADAR}, Radar},          {{MAJOR_SPECIAL, MINOR_RADAR_STACKED}, Radar},
    {{MAJOR_SPECIAL, MINOR_RADAR_FILLED}, Radar},   {{MAJOR_SPECIAL, MINOR_BUBBLE}, Bubble},
    {{MAJOR_SPECIAL, MINOR_BUBBLE_DUAL}, Bubble},   {{MAJOR_SPECIAL, MINOR_GANTT}, Gantt},
    {{MAJOR_SPECIAL, MINOR_WATERFALL}, Waterfall},  {{MAJOR_SPECIAL, MINOR_GAUGE}, Gauge},
    {{MAJOR_SPECIAL, MINOR_FUNNEL}, Funnel},
};

}  // namespace

ChartFamily GetChartFamily(const CGraph* graph) {
  const ChartType type = graph->GetChartType();
  for (const FamilyOfType& row : kFamilies) {
    if (row.type == type) return row.family;
  }
  if (type.major == MAJOR_AREA) return Area;
  if (type.major == MAJOR_LINE) return Line;
  // Qualified because the Windows GDI declares a function called Pie, which the bare enumerator
  // would clash with.
  if (type.major == MAJOR_PIE) return ChartFamily::Pie;
  if (type.major == MAJOR_3D && type.minor < MINOR_3D_BARS_END) return Column;
  // Orientation matters for this major type alone; bars that are not vertical go on to the last
  // line.
  if (type.major == MAJOR_BAR && graph->GetGraphOrientation() == ORIENTATION_VERTICAL) return Column;
  return type.minor == MINOR_WATERFALL_HORIZONTAL ? Waterfall : HorizontalBar;
}
