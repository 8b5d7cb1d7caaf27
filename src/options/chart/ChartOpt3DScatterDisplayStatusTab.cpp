/*
 * Runs a page of checks for the axes, major gridlines, walls and legend. Checks that stand for one
 * attribute are bound to it; the others are ticked in OnInitDialog and written back by handlers
 * that then refresh the preview. Filling and clicking a grid check both go through
 * AxisOfGridCheck, so they agree on the axis. That mapping also covers flat charts and families
 * other than the 3D scatter.
 */
#include "options/chart/ChartOpt3DScatterDisplayStatusTab.h"

#include "engine/IsOneOf.h"
#include "options/chart/Gridlines.h"
#include "resources/options/Scatter3DIds.h"

namespace {

constexpr int kGridChecks[] = {IDC_3D_X_GRID, IDC_3D_Y_GRID, IDC_3D_Z_GRID};

/// On a 2D chart the three checks stand for its base axis and its two data axes.
std::optional<AxisKind> FlatAxisOfGridCheck(ChartFamily family, int id) {
  using enum ChartFamily;
  const bool numericBase = HasNumericBase(family);
  // Families with neither a numeric base nor a place in this list, such as a pie, have no
  // gridlines for any of the three checks.
  if (!numericBase && !IsOneOf(family, HorizontalBar, Column, Area, Line, Waterfall)) return std::nullopt;
  if (id == IDC_3D_X_GRID) return numericBase ? AxisKind::X : AxisKind::Group;
  if (id == IDC_3D_Y_GRID) return AxisKind::Y1;
  // For a histogram the third check stands for nothing, while for the rest it is the second data
  // axis.
  if (family == Histogram) return std::nullopt;
  return AxisKind::Y2;
}

}  // namespace

CChartOpt3DScatterDisplayStatusTab::CChartOpt3DScatterDisplayStatusTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_3D_SCATTER_AXES, host);
}

const MessageMap& CChartOpt3DScatterDisplayStatusTab::GetMessageMap() const {
  using Page = CChartOpt3DScatterDisplayStatusTab;
  // The three grid checks share one handler, which tells them apart by the id it receives.
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_3D_Y_AXIS, &Page::OnYAxis),
                                  on::Clicked(IDC_3D_X_GRID, &Page::OnGrid),
                                  on::Clicked(IDC_3D_Y_GRID, &Page::OnGrid),
                                  on::Clicked(IDC_3D_Z_GRID, &Page::OnGrid),
                                  on::Clicked(IDC_3D_LEGEND, &Page::OnLegend),
                              }};
  return map;
}

BOOL CChartOpt3DScatterDisplayStatusTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  // X runs along the series in a scatter, and along the groups in every other chart.
  const bool scatter = Family() == ChartFamily::Scatter3D;
  // The two bindings swap together: in a scatter X shows the series axis and Z the group axis, and
  // in other charts it is the reverse.
  BindCheck(scatter ? IDC_3D_X_AXIS : IDC_3D_Z_AXIS, ATTR_3D_SERIES_AXIS_SHOWN);
  BindCheck(scatter ? IDC_3D_Z_AXIS : IDC_3D_X_AXIS, ATTR_3D_GROUP_AXIS_SHOWN);
  // One check stands for the axes on both walls. It is ticked if either is shown, and a click then
  // sets both to the same state.
  Tick(IDC_3D_Y_AXIS, Graph().Read(ATTR_3D_LEFT_AXIS_SHOWN) || Graph().Read(ATTR_3D_RIGHT_AXIS_SHOWN));
  for (const int id : kGridChecks) {
    // A check without an axis is left as the template has it.
    if (const auto axis = AxisOfGridCheck(id)) Tick(id, HasMajorGridlines(Graph(), *axis));
  }

  Tick(IDC_3D_LEGEND, IsLegendShown());
  BindCheck(IDC_3D_LEFT_WALL, ATTR_3D_LEFT_WALL_SHOWN);
  BindCheck(IDC_3D_RIGHT_WALL, ATTR_3D_RIGHT_WALL_SHOWN);
  BindCheck(IDC_3D_FLOOR, ATTR_3D_FLOOR_SHOWN);
  return TRUE;
}

std::optional<AxisKind> CChartOpt3DScatterDisplayStatusTab::AxisOfGridCheck(int id) const {
  if (!Graph().Is3D()) return FlatAxisOfGridCheck(Family(), id);
  if (id == IDC_3D_Y_GRID) return AxisKind::Y1;
  // This must match the pairing of the axis checks in OnInitDialog. In a 3D column chart the Z
  // check means the series axis and X the groups; in a 3D scatter X means the series and Z the
  // groups.
  const int alongSeries = Family() == ChartFamily::Scatter3D ? IDC_3D_X_GRID : IDC_3D_Z_GRID;
  return id == alongSeries ? AxisKind::Series : AxisKind::Group;
}

void CChartOpt3DScatterDisplayStatusTab::OnYAxis() {
  Graph().SetAttrSI(ATTR_3D_LEFT_AXIS_SHOWN, IsTicked(IDC_3D_Y_AXIS));
  Graph().SetAttrSI(ATTR_3D_RIGHT_AXIS_SHOWN, IsTicked(IDC_3D_Y_AXIS));
  UpdatePreview(FALSE);
}

void CChartOpt3DScatterDisplayStatusTab::OnGrid(UINT id) {
  // When the check stands for no axis, nothing is written to the graph.
  if (const auto axis = AxisOfGridCheck(id)) ShowMajorGridlines(Graph(), *axis, IsTicked(id));
  UpdatePreview(FALSE);
}

void CChartOpt3DScatterDisplayStatusTab::OnLegend() {
  ShowLegend(IsTicked(IDC_3D_LEGEND));
  UpdatePreview(FALSE);
}
