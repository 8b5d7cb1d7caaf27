/*
 * Picks the functions that lay out a chart and list its legend entries. A 3D graph is decided
 * first, whatever its kind, and kinds not named here are drawn as group charts.
 */
#include "torvane/draw/Family.h"

#include "torvane/draw/cartesian/CartesianCharts.h"
#include "torvane/draw/round/RoundCharts.h"
#include "torvane/draw/solid/Chart3D.h"

namespace torvane {
namespace {

// Stands in for a null pointer, since the caller calls `legendEntries` unchecked; an empty list
// makes AddLegend leave the area whole.
std::vector<LegendEntry> NoLegendEntries(const SceneBuilder&) { return {}; }

}  // namespace

Family FamilyOf(const Graph& graph) {
  if (graph.Is3D()) return {LayOutChart3D};
  switch (graph.Kind()) {
    case ChartKind::Scatter:
    case ChartKind::Bubble: return {LayOutScatter, CurveLegendEntries};
    case ChartKind::Histogram: return {LayOutHistogram, NoLegendEntries};
    case ChartKind::Stock: return {LayOutStock, CurveLegendEntries};
    // Families given without a second function take DefaultLegendEntries.
    case ChartKind::Gantt: return {LayOutGantt};
    case ChartKind::Pie: return {LayOutPies, SliceLegendEntries};
    case ChartKind::Funnel: return {LayOutFunnels, SliceLegendEntries};
    case ChartKind::Gauge: return {LayOutGauges};
    case ChartKind::Radar: return {LayOutRadar, RadarLegendEntries};
    default: return {LayOutGroupChart, CurveLegendEntries};
  }
}

}  // namespace torvane
