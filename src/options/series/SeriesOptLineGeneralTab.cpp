/*
 * Fits one page of marker settings to two chart families. The base class and the shared marker
 * controls are set up first, then the controls that do not suit the family of the chart are
 * hidden.
 */
#include "options/series/SeriesOptLineGeneralTab.h"

#include "resources/options/AppearanceIds.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_SHOW_SERIES_AS, IDS_TIP_SHOW_SERIES_AS},
    {IDC_SHAPE, IDS_TIP_SERIES_SHAPE},
    {IDC_MARKER_SIZE_SLIDER, IDS_TIP_SERIES_SIZE_SLIDER},
    {IDC_MARKER_SIZE_EDIT, IDS_TIP_SERIES_SIZE_EDIT},
    {IDC_MARKER_SIZE_SPIN, IDS_TIP_SERIES_SIZE_SPIN},
    {IDC_CONNECT_LINES, IDS_TIP_CONNECT_SERIES},
    {IDC_SMOOTH_LINES, IDS_TIP_SMOOTH_SERIES},
};

}  // namespace

CSeriesOptLineGeneralTab::CSeriesOptLineGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CMarkerAppearanceTab(host, env, graph, selection) {
  Create(IDD_SERIES_LINE_GENERAL, host);
}

std::span<const ToolTip> CSeriesOptLineGeneralTab::ToolTips() const { return kToolTips; }

BOOL CSeriesOptLineGeneralTab::OnInitDialog() {
  CMarkerAppearanceTab::OnInitDialog();
  InitLineMarkers();
  InitShowSeriesAsCombo(IDC_SHOW_SERIES_AS);

  const bool scatter = Family() == ChartFamily::Scatter;
  // A scatter chart loses the "show series as" combo and its label; any other family loses the
  // connect check, so smoothing is enabled here by itself.
  if (scatter) {
    Hide({IDC_SHOW_SERIES_AS_LABEL, IDC_SHOW_SERIES_AS});
  } else {
    Hide(IDC_CONNECT_LINES);
    Enable(IDC_SMOOTH_LINES);
  }
  InitConnectSmoothChecks(scatter, TRUE);
  return TRUE;
}
