/*
 * Sets up the appearance page of a line chart on top of the shared marker page, whose Init methods
 * do most of the work. What this class handles itself is the check for breaking lines at missing
 * data, which is one part of an attribute that also holds other bits.
 */
#include "options/chart/ChartOptLineGeneralTab.h"

#include "resources/options/AppearanceIds.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_SHAPE, IDS_TIP_LINE_SHAPE},
    {IDC_MARKER_SIZE_SLIDER, IDS_TIP_LINE_SIZE_SLIDER},
    {IDC_MARKER_SIZE_EDIT, IDS_TIP_LINE_SIZE_EDIT},
    {IDC_MARKER_SIZE_SPIN, IDS_TIP_LINE_SIZE_SPIN},
    {IDC_BREAK_LINES, IDS_TIP_BREAK_LINES},
    {IDC_SMOOTH_LINES, IDS_TIP_SMOOTH_LINES},
    {IDC_HIGH_LOW_LINES, IDS_TIP_HIGH_LOW_LINES},
    {IDC_UP_DOWN_BARS, IDS_TIP_UP_DOWN_BARS},
    {IDC_LINE_SPARE, IDS_TIP_LINE_SPARE},
};

}  // namespace

CChartOptLineGeneralTab::CChartOptLineGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CMarkerAppearanceTab(host, env, graph, nullptr) {
  // 2D and 3D lines use different templates, so a control may be absent; OnInitDialog therefore
  // looks for IDC_CONNECT_LINES before it sets up the connecting and smoothing checks.
  Create(graph->Is3D() ? IDD_RIBBON_GENERAL : IDD_LINE_GENERAL, host);
}

const MessageMap& CChartOptLineGeneralTab::GetMessageMap() const {
  static const MessageMap map{CMarkerAppearanceTab::GetMessageMap(),
                              {on::Clicked(IDC_BREAK_LINES, &CChartOptLineGeneralTab::OnBreakLines)}};
  return map;
}

std::span<const ToolTip> CChartOptLineGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOptLineGeneralTab::OnInitDialog() {
  CMarkerAppearanceTab::OnInitDialog();
  InitLineMarkers();
  if (HasControl(IDC_CONNECT_LINES)) InitConnectSmoothChecks(FALSE, TRUE);
  InitDepthControls();
  InitGapWidth();

  // Both need at least two series to compare: they are disabled with one series and enabled from
  // two on.
  Enable({IDC_HIGH_LOW_LINES, IDC_UP_DOWN_BARS}, Graph().GetSGCount().series > 1);
  // Compares with the whole mask, so the check is ticked only if every bit of it is set.
  Tick(IDC_BREAK_LINES, (Graph().Read(ATTR_MISSING_DATA) & MISSING_DATA_BREAKS_LINES) == MISSING_DATA_BREAKS_LINES);
  return TRUE;
}

void CChartOptLineGeneralTab::OnBreakLines() {
  // Keeps the bits outside the mask, so that ticking or clearing this check does not disturb the
  // other missing data settings.
  const int32_t others = Graph().Read(ATTR_MISSING_DATA) & ~MISSING_DATA_BREAKS_LINES;
  Graph().SetAttrSI(ATTR_MISSING_DATA, IsTicked(IDC_BREAK_LINES) ? others | MISSING_DATA_BREAKS_LINES : others);
  UpdatePreview(FALSE);
}
