/*
 * Sets up the appearance page of a bubble chart: marker size, shape, connecting lines and depth.
 * OnInitDialog lets the base class run first and then calls its helpers one after the other; the
 * page adds no message handlers of its own.
 */
#include "options/chart/ChartOptBubbleGeneralTab.h"

#include "resources/options/AppearanceIds.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_SHAPE, IDS_TIP_BUBBLE_SHAPE},
    {IDC_MARKER_SIZE_SLIDER, IDS_TIP_BUBBLE_SIZE_SLIDER},
    {IDC_MARKER_SIZE_EDIT, IDS_TIP_BUBBLE_SIZE_EDIT},
    {IDC_MARKER_SIZE_SPIN, IDS_TIP_BUBBLE_SIZE_SPIN},
    {IDC_CONNECT_LINES, IDS_TIP_CONNECT_BUBBLES},
    {IDC_SMOOTH_LINES, IDS_TIP_SMOOTH_BUBBLES},
    {IDC_DROP_LINES, IDS_TIP_BUBBLE_DROP_LINES},
    {IDC_BUBBLE_SPARE_1, IDS_TIP_BUBBLE_SPARE_1},
    {IDC_BUBBLE_SPARE_2, IDS_TIP_BUBBLE_SPARE_2},
};

}  // namespace

CChartOptBubbleGeneralTab::CChartOptBubbleGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CAppearanceTab(host, env, graph, nullptr) {
  Create(IDD_BUBBLE_GENERAL, host);
}

std::span<const ToolTip> CChartOptBubbleGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOptBubbleGeneralTab::OnInitDialog() {
  CAppearanceTab::OnInitDialog();
  InitMarkerSize();
  InitShapeCombo(IDC_SHAPE);
  // Both arguments are TRUE here, where the bar page passes FALSE for the second.
  InitConnectSmoothChecks(TRUE, TRUE);
  InitDepthControls();
  LinkRenderDepth();
  return TRUE;
}
