// Graph type codes, and questions about the chart type.
#include <torvane/graph.h>

#include <algorithm>

#include "torvane/exports/Boundary.h"
#include "torvane/model/Graph.h"

using namespace torvane;

namespace {

// Ties a public type code to a name and to the chart type that `SetGraphType` chooses for it.
// Without an `orientation`, setting the code leaves the orientation of the chart as it was.
struct TypeCode {
  short code;
  const wchar_t* name;
  ChartType plainest;
  std::optional<GraphOrientation> orientation = std::nullopt;
};

// The order is part of the interface, because `GetGraphTypeIndex2` hands out positions in this
// table; an entry put in the middle shifts the indexes behind it. Every code that `CodeOf` can
// return needs an entry here, since its callers use the result of `FindTypeCode` without a null
// check. Names are not unique: vertical and horizontal areas are both "Area".
constexpr TypeCode kTypeCodes[] = {
    {TV_GRAPH_3D_BAR, L"3D Bar", {MAJOR_3D, MINOR_3D_BAR}},
    {TV_GRAPH_3D_SERIES_AREA, L"3D Area", {MAJOR_3D, MINOR_3D_SERIES_AREA}},
    {TV_GRAPH_3D_SERIES_RIBBON, L"3D Ribbon", {MAJOR_3D, MINOR_3D_SERIES_LINE}},
    {TV_GRAPH_3D_GROUP_AREA, L"3D Group Area", {MAJOR_3D, MINOR_3D_GROUP_AREA}},
    {TV_GRAPH_3D_GROUP_RIBBON, L"3D Group Ribbon", {MAJOR_3D, MINOR_3D_GROUP_LINE}},
    {TV_GRAPH_3D_SURFACE, L"3D Surface", {MAJOR_3D, MINOR_3D_SURFACE}},
    {TV_GRAPH_3D_SCATTER, L"3D Scatter", {MAJOR_3D, MINOR_3D_SCATTER}},
    {TV_GRAPH_VERTICAL_AREA, L"Area", {MAJOR_AREA, MINOR_OVERLAID}, ORIENTATION_VERTICAL},
    {TV_GRAPH_VERTICAL_STACKED_AREA, L"Stacked Area", {MAJOR_AREA, MINOR_STACKED}, ORIENTATION_VERTICAL},
    {TV_GRAPH_VERTICAL_BAR, L"Column", {MAJOR_BAR, MINOR_CLUSTERED}, ORIENTATION_VERTICAL},
    {TV_GRAPH_SCATTER, L"Scatter", {MAJOR_SPECIAL, MINOR_SCATTER}},
    {TV_GRAPH_HORIZONTAL_AREA, L"Area", {MAJOR_AREA, MINOR_OVERLAID}, ORIENTATION_HORIZONTAL},
    {TV_GRAPH_HORIZONTAL_STACKED_AREA, L"Stacked Area", {MAJOR_AREA, MINOR_STACKED}, ORIENTATION_HORIZONTAL},
    {TV_GRAPH_HORIZONTAL_BAR, L"Bar", {MAJOR_BAR, MINOR_CLUSTERED}, ORIENTATION_HORIZONTAL},
    {TV_GRAPH_VERTICAL_LINE, L"Line", {MAJOR_LINE, MINOR_OVERLAID}, ORIENTATION_VERTICAL},
    {TV_GRAPH_BUBBLE, L"Bubble", {MAJOR_SPECIAL, MINOR_BUBBLE}},
    {TV_GRAPH_HORIZONTAL_LINE, L"Line", {MAJOR_LINE, MINOR_OVERLAID}, ORIENTATION_HORIZONTAL},
    {TV_GRAPH_PIE, L"Pie", {MAJOR_PIE, MINOR_PIE}},
    {TV_GRAPH_PIE_WITH_BAR, L"Pie with Bar", {MAJOR_PIE, MINOR_PIE_WITH_BAR}},
    {TV_GRAPH_HISTOGRAM, L"Histogram", {MAJOR_SPECIAL, MINOR_HISTOGRAM}},
    {TV_GRAPH_SPECTRAL_MAP, L"Spectral Map", {MAJOR_SPECIAL, MINOR_SPECTRAL_MAP}},
    {TV_GRAPH_STOCK, L"Stock", {MAJOR_SPECIAL, MINOR_STOCK}},
    {TV_GRAPH_RADAR, L"Radar", {MAJOR_SPECIAL, MINOR_RADAR}},
    {TV_GRAPH_GANTT, L"Gantt", {MAJOR_SPECIAL, MINOR_GANTT}},
    {TV_GRAPH_VERTICAL_WATERFALL, L"Waterfall", {MAJOR_SPECIAL, MINOR_WATERFALL}, ORIENTATION_VERTICAL},
    {TV_GRAPH_HORIZONTAL_WATERFALL, L"Waterfall", {MAJOR_SPECIAL, MINOR_WATERFALL_HORIZONTAL}, ORIENTATION_HORIZONTAL},
    {TV_GRAPH_GAUGE, L"Gauge", {MAJOR_SPECIAL, MINOR_GAUGE}},
    {TV_GRAPH_FUNNEL, L"Funnel", {MAJOR_SPECIAL, MINOR_FUNNEL}},
};

// Null for an unknown code. Otherwise the pointer leads into `kTypeCodes`, which lets
// `GetGraphTypeIndex2` compute the position from it.
const TypeCode* FindTypeCode(short code) {
  const auto found = std::ranges::find(kTypeCodes, code, &TypeCode::code);
  return found == std::end(kTypeCodes) ? nullptr : found;
}

// The reverse of the table, but coarser: many chart types share one code. A stacked bar chart, for
// example, reports the same code as a clustered one, and the subtype tells them apart.
short CodeOf(const Graph& graph) {
  const ChartType type = graph.Type();
  // Any value other than horizontal counts as vertical.
  const bool vertical = graph.Get(ATTR_ORIENTATION) != ORIENTATION_HORIZONTAL;
  switch (graph.Kind()) {
    case ChartKind::Bar:
      // A spectral map is of the kind `Bar` too, so it has to be picked out before the orientation
      // decides.
      if (type == ChartType{MAJOR_SPECIAL, MINOR_SPECTRAL_MAP}) return TV_GRAPH_SPECTRAL_MAP;
      return vertical ? TV_GRAPH_VERTICAL_BAR : TV_GRAPH_HORIZONTAL_BAR;
    case ChartKind::Line: return vertical ? TV_GRAPH_VERTICAL_LINE : TV_GRAPH_HORIZONTAL_LINE;
    case ChartKind::Area:
      if (graph.IsStacked()) return vertical ? TV_GRAPH_VERTICAL_STACKED_AREA : TV_GRAPH_HORIZONTAL_STACKED_AREA;
      return vertical ? TV_GRAPH_VERTICAL_AREA : TV_GRAPH_HORIZONTAL_AREA;
    // Takes in the minor types from `MINOR_PIE_WITH_BAR` upwards, so their numeric order matters
    // here.
    case ChartKind::Pie: return type.minor >= MINOR_PIE_WITH_BAR ? TV_GRAPH_PIE_WITH_BAR : TV_GRAPH_PIE;
    case ChartKind::Histogram: return TV_GRAPH_HISTOGRAM;
    case ChartKind::Scatter: return TV_GRAPH_SCATTER;
    case ChartKind::Bubble: return TV_GRAPH_BUBBLE;
    case ChartKind::Stock: return TV_GRAPH_STOCK;
    case ChartKind::Radar: return TV_GRAPH_RADAR;
    case ChartKind::Gantt: return TV_GRAPH_GANTT;
    case ChartKind::Waterfall:
      // The direction of a waterfall is read from its minor type and not from the orientation
      // attribute.
      return type.minor == MINOR_WATERFALL ? TV_GRAPH_VERTICAL_WATERFALL : TV_GRAPH_HORIZONTAL_WATERFALL;
    case ChartKind::Gauge: return TV_GRAPH_GAUGE;
    case ChartKind::Funnel: return TV_GRAPH_FUNNEL;
    case ChartKind::Line3D:
      return type.minor == MINOR_3D_GROUP_LINE ? TV_GRAPH_3D_GROUP_RIBBON : TV_GRAPH_3D_SERIES_RIBBON;
    case ChartKind::Area3D: return type.minor == MINOR_3D_GROUP_AREA ? TV_GRAPH_3D_GROUP_AREA : TV_GRAPH_3D_SERIES_AREA;
    case ChartKind::Surface: return TV_GRAPH_3D_SURFACE;
    case ChartKind::Scatter3D: return TV_GRAPH_3D_SCATTER;
    // Leaves the switch for the common return at the end, which also gives a result for a kind
    // without a case.
    case ChartKind::Bar3D: break;
  }
  return TV_GRAPH_3D_BAR;
}

}  // namespace

short GetGraphType(TvGraph* graph, short* code, wchar_t* name) {
  if (!graph) return false;
  // The dereference relies on the table having an entry for whatever `CodeOf` returns.
  const TypeCode& type = *FindTypeCode(CodeOf(*graph));
  Answer(code, type.code);
  TextTo(name, type.name, TV_TYPE_NAME_CAPACITY);
  return true;
}

// The name is ignored; the code alone decides. A null graph is caught by `ChangeGraphType`.
short SetGraphType(TvGraph* graph, short code, const wchar_t*) {
  const TypeCode* type = FindTypeCode(code);
  return type && ChangeGraphType(graph, code, type->plainest.minor);
}

// The major type comes from the table and the minor type from the caller.
// `TV_GRAPH_HORIZONTAL_BAR` with `MINOR_STACKED` thus sets `MAJOR_BAR` with that minor type, then
// the horizontal orientation.
short ChangeGraphType(TvGraph* graph, short code, short subType) {
  const TypeCode* type = FindTypeCode(code);
  if (!graph || !type) return false;
  return Truth([&] {
    graph->Set(ATTR_CHART_TYPE, {type->plainest.major, subType});
    if (type->orientation) graph->Set(ATTR_ORIENTATION, *type->orientation);
    return true;
  });
}

short GetGraphSubType(TvGraph* graph) { return graph ? graph->Type().minor : 0; }

// The zero-based position in `kTypeCodes`: 0 for a 3D bar chart, 5 for a 3D surface. A null graph
// gives 0 as well.
short GetGraphTypeIndex2(TvGraph* graph) {
  return graph ? static_cast<short>(FindTypeCode(CodeOf(*graph)) - kTypeCodes) : 0;
}

// Valid indexes run from 0 to one less than this.
short GetNbGraphTypeIndexes() { return std::size(kTypeCodes); }

short GetGraphOrientation(TvGraph* graph) { return graph ? graph->Get(ATTR_ORIENTATION) : 0; }

short IsGanttChart(TvGraph* graph) { return graph && graph->Kind() == ChartKind::Gantt; }

short IsDualYAxes(TvGraph* graph) { return graph && graph->HasDualAxes(); }

short IsBipolar(TvGraph* graph) { return graph && graph->HasSplitAxes(); }

short CanUseEntireOrdAxis(TvGraph* graph) {
  return graph && (graph->Kind() == ChartKind::Line || graph->Kind() == ChartKind::Area);
}

// Date groups are enough for any kind of chart; the time axis attribute counts just for a Gantt
// chart.
short IsTimeAxis(TvGraph* graph) {
  return graph && (graph->HasDateGroups() || (IsGanttChart(graph) && graph->Get(ATTR_TIME_AXIS).on));
}
