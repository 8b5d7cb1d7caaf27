#include "torvane/draw/Family.h"

#include "torvane/draw/cartesian/CartesianCharts.h"

namespace torvane {
namespace {

std::vector<LegendEntry> NoLegendEntries(const SceneBuilder&) { return {}; }

}  // namespace

Family FamilyOf(const Graph& graph) {
  switch (graph.Kind()) {
    case ChartKind::Scatter:
    case ChartKind::Bubble: return {LayOutScatter, CurveLegendEntries};
    case ChartKind::Histogram: return {LayOutHistogram, NoLegendEntries};
    case ChartKind::Stock: return {LayOutStock};
    case ChartKind::Gantt: return {LayOutGantt};
    default: return {LayOutGroupChart, CurveLegendEntries};
  }
}

}  // namespace torvane
