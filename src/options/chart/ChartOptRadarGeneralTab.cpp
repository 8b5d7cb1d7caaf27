/*
 * Sets up the marker controls of a radar chart with the Init methods of the shared marker page,
 * and disables them for filled radars. It adds no message handlers, so the base's map serves its
 * controls.
 */
#include "options/chart/ChartOptRadarGeneralTab.h"

#include "resources/options/AppearanceIds.h"

namespace {

// Checks the major type as well, because a minor type identifies a chart only together with its
// major type.
bool IsFilled(ChartType type) {
  return type.major == MAJOR_SPECIAL && (type.minor == MINOR_RADAR_STACKED || type.minor == MINOR_RADAR_FILLED);
}

constexpr ToolTip kToolTips[] = {
    {IDC_SHOW_MARKERS, IDS_TIP_RADAR_MARKERS},           {IDC_SHAPE, IDS_TIP_RADAR_SHAPE},
    {IDC_MARKER_SIZE_SLIDER, IDS_TIP_RADAR_SIZE_SLIDER}, {IDC_MARKER_SIZE_EDIT, IDS_TIP_RADAR_SIZE_EDIT},
    {IDC_MARKER_SIZE_SPIN, IDS_TIP_RADAR_SIZE_SPIN},
};

}  // namespace

CChartOptRadarGeneralTab::CChartOptRadarGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CMarkerAppearanceTab(host, env, graph, nullptr) {
  Create(IDD_RADAR_GENERAL, host);
}

std::span<const ToolTip> CChartOptRadarGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOptRadarGeneralTab::OnInitDialog() {
  CMarkerAppearanceTab::OnInitDialog();
  InitMarkerSize();
  InitShowMarkersCheck(IDC_SHOW_MARKERS);
  InitShapeCombo(IDC_SHAPE);
  // Comes after the Init calls so that their setup cannot enable the controls again. The check
  // that shows the markers is disabled separately.
  if (IsFilled(Graph().GetChartType())) {
    EnableMarkerControls(FALSE);
    Disable(IDC_SHOW_MARKERS);
  }
  return TRUE;
}
