/*
 * Shows and hides major and minor gridlines for up to three axes. GridRowsOf pairs the check boxes
 * with the axes of the current chart, and both OnInitDialog and OnGridlines walk that table, so
 * reading and writing agree on which axis a box stands for. A click changes the graph at once and
 * then updates the preview.
 */
#include "options/chart/ChartOptGridlineTab.h"

#include <array>

#include "engine/IsOneOf.h"
#include "options/ControlRows.h"
#include "options/chart/Gridlines.h"
#include "resources/options/AxesIds.h"

namespace {

using enum ChartFamily;

// Ties the two check boxes of one row to the axis they act on.
struct GridRow {
  int major;
  int minor;
  AxisKind axis;  ///< None when the chart has no such gridlines
};

/// The groups, the data and the second data (or, in 3D, the series).
constexpr std::size_t kGridRowCount = 3;

// Worked out anew from the graph at each call. A 2D column chart gets its group axis, Y1 and Y2; a
// 2D histogram gets None in the third row; a 3D chart has the series axis there, whatever data2
// came out as.
std::array<GridRow, kGridRowCount> GridRowsOf(const CGraph& graph) {
  const ChartFamily family = GetChartFamily(&graph);
  const AxisKind data = IsOneOf(family, ChartFamily::Pie, Funnel) ? AxisKind::None : AxisKind::Y1;
  const AxisKind data2 = IsOneOf(family, ChartFamily::Pie, Funnel, Histogram, Gauge) ? AxisKind::None : AxisKind::Y2;
  return {{
      {IDC_GROUP_MAJOR_GRID, IDC_GROUP_MINOR_GRID, GroupAxisOf(graph)},
      {IDC_DATA_MAJOR_GRID, IDC_DATA_MINOR_GRID, data},
      {IDC_DATA2_MAJOR_GRID, IDC_DATA2_MINOR_GRID, graph.Is3D() ? AxisKind::Series : data2},
  }};
}

}  // namespace

CChartOptGridlineTab::CChartOptGridlineTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CAxesPage(host, env, graph) {
  Create(IDD_GRIDLINES_PAGE, host);
}

const MessageMap& CChartOptGridlineTab::GetMessageMap() const {
  // The boxes share one handler, which tells them apart by the id it is given.
  static const MessageMap map{CAxesPage::GetMessageMap(),
                              {
                                  on::Clicked(IDC_GROUP_MAJOR_GRID, &CChartOptGridlineTab::OnGridlines),
                                  on::Clicked(IDC_GROUP_MINOR_GRID, &CChartOptGridlineTab::OnGridlines),
                                  on::Clicked(IDC_DATA_MAJOR_GRID, &CChartOptGridlineTab::OnGridlines),
                                  on::Clicked(IDC_DATA_MINOR_GRID, &CChartOptGridlineTab::OnGridlines),
                                  on::Clicked(IDC_DATA2_MAJOR_GRID, &CChartOptGridlineTab::OnGridlines),
                                  on::Clicked(IDC_DATA2_MINOR_GRID, &CChartOptGridlineTab::OnGridlines),
                              }};
  return map;
}

BOOL CChartOptGridlineTab::OnInitDialog() {
  CAxesPage::OnInitDialog();
  NameGroupAxis(IDC_GROUP_GRID_LABEL);
  InitThirdAxis({IDC_DATA2_GRID_LABEL, IDC_DATA2_MAJOR_GRID, IDC_DATA2_MINOR_GRID});
  if (Family() == Gauge) Hide({IDC_GROUP_GRID_LABEL, IDC_GROUP_MAJOR_GRID, IDC_GROUP_MINOR_GRID});
  if (Family() == Histogram) Hide(IDC_GROUP_MINOR_GRID);

  for (const GridRow& row : GridRowsOf(Graph())) {
    // Without an axis there is no gridline state to read, so the boxes of the row are left alone.
    if (row.axis == AxisKind::None) continue;
    Tick(row.major, HasMajorGridlines(Graph(), row.axis));
    Tick(row.minor, HasMinorGridlines(Graph(), row.axis));
    if (Graph().Is3D()) {
      Hide(row.minor);
      // Hiding alone is not enough in a Windows dialog: the access key of a hidden control still
      // works unless the control is disabled too.
      Disable(row.minor);
    }
  }
  // Comes after the loop, which may have hidden further boxes.
  CloseHiddenRows(*this);
  return TRUE;
}

void CChartOptGridlineTab::OnGridlines(UINT id) {
  // The table holds ids as int while the message brings a UINT; the cast keeps the comparisons
  // below between equal types.
  const int check = static_cast<int>(id);
  for (const GridRow& row : GridRowsOf(Graph())) {
    if (row.axis == AxisKind::None) continue;
    // The ids differ from box to box, so one click matches one row at most. IDC_DATA2_MINOR_GRID
    // on a 2D column chart reaches the third row and changes the minor gridlines of Y2.
    if (check == row.major) ShowMajorGridlines(Graph(), row.axis, IsTicked(check));
    if (check == row.minor) ShowMinorGridlines(Graph(), row.axis, IsTicked(check));
  }
  UpdatePreview(FALSE);
}
