/*
 * Describes the six title rows of a chart and fills a form from them. TitleRowsOf ties each pair
 * of controls to a title and to the attribute that shows it, and FillTitleRows uses this to name,
 * hide and fill the controls. The rows are worked out from the graph on each call, so they follow
 * a change between 2D and 3D.
 */
#include "options/TitleRows.h"

#include "mfc/Controls.h"
#include "resources/options/TitleIds.h"

namespace {

constexpr int kMaxTitleLength = 254;

/// What a 3D scatter calls the axis of a row; 0 for other charts and rows.
UINT ScatterAxisName(const CGraph& graph, const TitleRow& row) {
  if (graph.GetGraphType() != TV_GRAPH_3D_SCATTER) return 0;
  switch (row.kind) {
    case TitleKind::Groups: return IDS_X_AXIS_TITLE;
    case TitleKind::Y1: return IDS_Y_AXIS_TITLE;
    case TitleKind::Series: return IDS_Z_AXIS_TITLE;
    default: return 0;
  }
}

/// 0 keeps the template's label.
UINT LabelOf(const CGraph& graph, const TitleRow& row) {
  // The order matters: a 3D scatter's own axis names win over the general labels for the series
  // and X axes below.
  if (const UINT name = ScatterAxisName(graph, row)) return name;
  if (row.kind == TitleKind::Series) return IDS_SERIES_AXIS_LABEL;
  return row.kind == TitleKind::Groups && graph.HasAxis(AxisKind::X) ? IDS_X_AXIS_LABEL : 0;
}

// A 2D pie keeps the title, subtitle and footnote but loses Groups, Y1 and Y2. On a chart with
// axes, Y2 also needs dual axes.
bool HasTitle(const CGraph& graph, TitleKind kind) {
  const bool hasAxes = !graph.IsPieChart() && !graph.IsGaugeChart() && !graph.IsFunnelChart();
  if (kind == TitleKind::Y2) return hasAxes && graph.IsDualYAxes();
  return hasAxes || (kind != TitleKind::Groups && kind != TitleKind::Y1);
}

}  // namespace

std::array<TitleRow, kTitleRowCount> TitleRowsOf(const CGraph& graph) {
  const bool is3D = graph.Is3D();
  // The controls stay the same, but the attributes of the axis rows depend on 3D. The last row
  // even changes its title: the series axis in 3D, the second data axis otherwise.
  return {{
      {IDC_TITLE_LABEL, IDC_TITLE_TEXT, ATTR_TITLE_SHOWN, TitleKind::Title},
      {IDC_SUBTITLE_LABEL, IDC_SUBTITLE_TEXT, ATTR_SUBTITLE_SHOWN, TitleKind::Subtitle},
      {IDC_FOOTNOTE_LABEL, IDC_FOOTNOTE_TEXT, ATTR_FOOTNOTE_SHOWN, TitleKind::Footnote},
      {IDC_GROUP_TITLE_LABEL, IDC_GROUP_TITLE_TEXT, is3D ? ATTR_3D_GROUP_TITLE_SHOWN : ATTR_GROUP_TITLE_SHOWN,
       TitleKind::Groups},
      {IDC_DATA_TITLE_LABEL, IDC_DATA_TITLE_TEXT, is3D ? ATTR_3D_LEFT_TITLE_SHOWN : ATTR_Y1_TITLE_SHOWN, TitleKind::Y1},
      {IDC_DATA2_TITLE_LABEL, IDC_DATA2_TITLE_TEXT, is3D ? ATTR_3D_SERIES_TITLE_SHOWN : ATTR_Y2_TITLE_SHOWN,
       is3D ? TitleKind::Series : TitleKind::Y2},
  }};
}

void FillTitleRows(CWnd& form, const CGraph& graph) {
  for (const TitleRow& row : TitleRowsOf(graph)) {
    if (const UINT label = LabelOf(graph, row)) form.SetDlgItemText(row.label, CString::FromResource(label));
    if (!HasTitle(graph, row.kind)) {
      for (const int id : {row.label, row.edit}) form.Item(id).ShowWindow(SW_HIDE);
    }

    CString text = graph.GetTitle(row.kind);
    // The default axis name goes into the edit only; the graph is not changed here.
    if (const UINT name = ScatterAxisName(graph, row); name && text.IsEmpty()) text.LoadString(name);
    CEdit edit = form.Item<CEdit>(row.edit);
    edit.SetWindowText(text);
    // The limit applies to what the user types. Text set by the program is not cut, even if it is
    // longer.
    edit.LimitText(kMaxTitleLength);
    edit.EnableWindow(graph.Read(row.shown) != 0);
  }
}

void ShowTitle(CGraph& graph, const TitleRow& row) {
  // Comparing the attribute rather than the kind confines this to 3D, since the Y1 row of a 2D
  // chart has another attribute.
  graph.SetAttrSI(row.shown, true);
  // The data axis of a 3D chart has a title on either wall.
  if (row.shown == ATTR_3D_LEFT_TITLE_SHOWN) graph.SetAttrSI(ATTR_3D_RIGHT_TITLE_SHOWN, true);
}
