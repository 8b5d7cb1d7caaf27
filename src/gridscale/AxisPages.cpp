/*
 * Picks the page class for an axis from what the graph says about that axis and about the chart,
 * and leaves the page to the caller. The tests run from the special case to the general one, so
 * their order decides where several apply.
 */
#include "gridscale/AxisPages.h"

#include "gridscale/GridScaleNumScaleTab.h"
#include "gridscale/GridScaleOrdScaleTab.h"
#include "gridscale/GridScaleTimeScaleTab.h"
#include "gridscale/GridlineTabs.h"
#include "resources/gridscale/GridScaleIds.h"

std::unique_ptr<CBasePageTab> MakeScalePage(CWnd* host, CDrawEnv* env, CGraph* graph, AxisKind axis) {
  // Dates go first, so that a date axis gets the time page even if it also counts as numeric.
  if (graph->IsDateAxis(axis)) return std::make_unique<CGridScaleTimeScaleTab>(host, env, graph);
  if (graph->IsNumericAxis(axis)) return std::make_unique<CGridScaleNumScaleTab>(host, env, graph);
  return std::make_unique<CGridScaleOrdScaleTab>(host, env, graph);
}

std::unique_ptr<CBasePageTab> MakeGridlinePage(CWnd* host, CDrawEnv* env, CGraph* graph, AxisKind axis) {
  // In 3D one page serves whatever the axis.
  if (graph->Is3D()) return std::make_unique<CGridScaleGrid3DTab>(host, env, graph);
  if (!graph->IsNumericAxis(axis)) {
    return std::make_unique<CGridScaleOrdGridTab>(host, env, graph, GetOrdinalGridHelpID(*graph, axis));
  }
  if (axis == AxisKind::X && GetChartFamily(graph) == ChartFamily::Histogram) {
    return std::make_unique<CGridScaleNumGridHistTab>(host, env, graph);
  }
  return std::make_unique<CGridScaleNumGridTab>(host, env, graph);
}

UINT GetOrdinalGridHelpID(const CGraph& graph, AxisKind axis) {
  // Axes other than the group axis share the topic on series.
  if (axis != AxisKind::Group) return HID_SERIES_GRID;
  return graph.Is3D() ? HID_3D_GROUP_GRID : HID_GROUP_GRID;
}
