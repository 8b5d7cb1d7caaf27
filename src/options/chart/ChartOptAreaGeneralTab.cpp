/*
 * Sets up the appearance page of an area chart. The constructor picks the dialog template from the
 * graph's dimension, and OnInitDialog then prepares the depth and gap width controls.
 */
#include "options/chart/ChartOptAreaGeneralTab.h"

#include "resources/options/AppearanceIds.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_SMOOTH_AREAS, IDS_TIP_SMOOTH_AREAS},
    {IDC_DROP_LINES, IDS_TIP_AREA_DROP_LINES},
};

}  // namespace

CChartOptAreaGeneralTab::CChartOptAreaGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CAppearanceTab(host, env, graph, nullptr) {
  // The choice is made once, from the graph's state at construction.
  Create(graph->Is3D() ? IDD_RIBBON_GENERAL : IDD_AREA_GENERAL, host);
}

std::span<const ToolTip> CChartOptAreaGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOptAreaGeneralTab::OnInitDialog() {
  CAppearanceTab::OnInitDialog();
  InitDepthControls();
  InitGapWidth();
  return TRUE;
}
