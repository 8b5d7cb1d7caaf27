/*
 * Sets up the appearance page of a scatter chart: its markers, connecting and smoothed lines, and
 * depth controls. The work is done by Init methods of the shared marker page, whose message map
 * also serves this class, as it adds no handlers of its own.
 */
#include "options/chart/ChartOptScatterGeneralTab.h"

#include "resources/options/AppearanceIds.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_SHOW_MARKERS, IDS_TIP_SCATTER_MARKERS},           {IDC_SHAPE, IDS_TIP_SCATTER_SHAPE},
    {IDC_MARKER_SIZE_SLIDER, IDS_TIP_SCATTER_SIZE_SLIDER}, {IDC_MARKER_SIZE_EDIT, IDS_TIP_SCATTER_SIZE_EDIT},
    {IDC_CONNECT_LINES, IDS_TIP_CONNECT_SCATTER},          {IDC_SMOOTH_LINES, IDS_TIP_SMOOTH_SCATTER},
    {IDC_DROP_LINES, IDS_TIP_SCATTER_DROP_LINES},
};

}  // namespace

CChartOptScatterGeneralTab::CChartOptScatterGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CMarkerAppearanceTab(host, env, graph, nullptr) {
  Create(IDD_SCATTER_GENERAL, host);
}

std::span<const ToolTip> CChartOptScatterGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOptScatterGeneralTab::OnInitDialog() {
  // The base's initialisation runs first, before the Init methods work on the individual controls.
  CMarkerAppearanceTab::OnInitDialog();
  InitMarkerSize();
  InitShowMarkersCheck(IDC_SHOW_MARKERS);
  InitShapeCombo(IDC_SHAPE);
  // Called unconditionally, as this page has a single template; the line chart's page has two and
  // looks for the control first.
  InitConnectSmoothChecks(TRUE, TRUE);
  InitDepthControls();
  return TRUE;
}
