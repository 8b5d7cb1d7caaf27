/*
 * Runs the page that links the walls' colours and sets up the legend. The legend's check, layout
 * and frame are read from the graph once, in OnInitDialog; afterwards each handler writes its own
 * control's state to the graph and refreshes the preview.
 */
#include "options/chart/ChartOpt3DScatterLookTab.h"

#include "options/chart/LegendStyle.h"
#include "resources/options/Scatter3DIds.h"

CChartOpt3DScatterLookTab::CChartOpt3DScatterLookTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_3D_SCATTER_LOOK, host);
}

const MessageMap& CChartOpt3DScatterLookTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_SHOW_LEGEND, &CChartOpt3DScatterLookTab::OnShowLegend),
                                  on::SelChange(IDC_3D_LEGEND_LAYOUT, &CChartOpt3DScatterLookTab::OnLegendLayout),
                                  on::SelChange(IDC_3D_LEGEND_FRAME, &CChartOpt3DScatterLookTab::OnLegendFrame),
                              }};
  return map;
}

BOOL CChartOpt3DScatterLookTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  BindCheck(IDC_3D_LINK_WALLS, ATTR_3D_WALLS_LINKED);
  Tick(IDC_SHOW_LEGEND, IsLegendShown());
  // Has to follow the Tick above, because it reads the state of the check and not that of the
  // graph.
  EnableLegendControls();
  // The position in the list is the value exchanged here and in OnLegendLayout, so the entries
  // must stay in the order that the legend helpers expect. The frame list works the same way.
  Combo(IDC_3D_LEGEND_LAYOUT).SetCurSel(LegendLayoutIndex(Graph()));
  Combo(IDC_3D_LEGEND_FRAME).SetCurSel(LegendFrameIndex(Graph()));
  return TRUE;
}

void CChartOpt3DScatterLookTab::EnableLegendControls() {
  // The labels are switched along with their lists, so they turn grey together when the legend is
  // off.
  Enable({IDC_3D_LEGEND_LAYOUT_LABEL, IDC_3D_LEGEND_LAYOUT, IDC_3D_LEGEND_FRAME_LABEL, IDC_3D_LEGEND_FRAME},
         IsTicked(IDC_SHOW_LEGEND));
}

void CChartOpt3DScatterLookTab::OnShowLegend() {
  ShowLegend(IsTicked(IDC_SHOW_LEGEND));
  EnableLegendControls();
  UpdatePreview(FALSE);
}

void CChartOpt3DScatterLookTab::OnLegendLayout() {
  ApplyLegendLayout(Graph(), Combo(IDC_3D_LEGEND_LAYOUT).GetCurSel(), this, Env());
  UpdatePreview(FALSE);
}

void CChartOpt3DScatterLookTab::OnLegendFrame() {
  ApplyLegendFrame(Graph(), Combo(IDC_3D_LEGEND_FRAME).GetCurSel());
  UpdatePreview(FALSE);
}
