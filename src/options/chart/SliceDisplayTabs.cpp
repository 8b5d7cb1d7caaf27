/*
 * Offers the switches for the parts shown around a pie or funnel: total, legend, data labels and
 * shadow. The shared base sets them up from the graph and hides those that do not apply; the two
 * final classes supply the dialog template and tooltips, and the pie page adds a check for the
 * names. Simple settings are bound to an attribute, but the legend goes through calls of its own
 * and so has a click handler.
 */
#include "options/chart/SliceDisplayTabs.h"

#include "framework/PieType.h"
#include "options/ControlRows.h"
#include "resources/options/AxesIds.h"
#include "resources/options/LabelIds.h"
#include "resources/options/LegendIds.h"

namespace {

constexpr ToolTip kPieToolTips[] = {
    {IDC_SHOW_PIE_TOTAL, IDS_TIP_SHOW_PIE_TOTAL},   {IDC_SHOW_PIE_NAME, IDS_TIP_SHOW_PIE_NAME},
    {IDC_SHOW_LEGEND, IDS_TIP_SHOW_LEGEND},         {IDC_SHOW_DATA_LABELS, IDS_TIP_SHOW_DATA_LABELS},
    {IDC_SHOW_DATA_TABLE, IDS_TIP_SHOW_DATA_TABLE}, {IDC_PIE_SHADOW, IDS_TIP_PIE_SHADOW},
};

// There is no entry for IDC_SHOW_PIE_NAME, which the pie page alone binds.
constexpr ToolTip kFunnelToolTips[] = {
    {IDC_SHOW_PIE_TOTAL, IDS_TIP_SHOW_FUNNEL_TOTAL},  {IDC_SHOW_LEGEND, IDS_TIP_SHOW_LEGEND},
    {IDC_SHOW_DATA_LABELS, IDS_TIP_SHOW_DATA_LABELS}, {IDC_SHOW_DATA_TABLE, IDS_TIP_SHOW_DATA_TABLE},
    {IDC_PIE_SHADOW, IDS_TIP_FUNNEL_SHADOW},
};

}  // namespace

const MessageMap& CSliceDisplayTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {on::Clicked(IDC_SHOW_LEGEND, &CSliceDisplayTab::OnShowLegend)}};
  return map;
}

BOOL CSliceDisplayTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  BindCheck(IDC_SHOW_PIE_TOTAL, ATTR_PIE_TOTAL_SHOWN);
  // The total is written in the hole, so a type without one does not offer it.
  Show(IDC_SHOW_PIE_TOTAL, HasHoleForTotal(Graph().GetChartType().minor));
  Tick(IDC_SHOW_LEGEND, IsLegendShown());
  InitDataLabelsCheck();
  BindCheck(IDC_PIE_SHADOW, ATTR_RENDER_PIE_SHADOW);
  // The shadow check appears just when the graph uses advanced drawing.
  Show(IDC_PIE_SHADOW, Graph().IsAdvancedDrawing());
  Tick(IDC_SHOW_DATA_TABLE, false);
  // Has to follow the Show calls above, since it closes the gaps left by what they hid.
  CloseHiddenRows(*this);
  return TRUE;
}

void CSliceDisplayTab::OnShowLegend() {
  ShowLegend(IsTicked(IDC_SHOW_LEGEND));
  UpdatePreview(FALSE);
}

CChartOptPieDisplayStatusTab::CChartOptPieDisplayStatusTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CSliceDisplayTab(host, env, graph) {
  Create(IDD_PIE_DISPLAY, host);
}

std::span<const ToolTip> CChartOptPieDisplayStatusTab::ToolTips() const { return kPieToolTips; }

BOOL CChartOptPieDisplayStatusTab::OnInitDialog() {
  CSliceDisplayTab::OnInitDialog();
  // Bound here and not in the base, because the funnel page does not use this check.
  BindCheck(IDC_SHOW_PIE_NAME, ATTR_PIE_NAME_SHOWN);
  return TRUE;
}

CChartOptFunnelDisplayStatusTab::CChartOptFunnelDisplayStatusTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CSliceDisplayTab(host, env, graph) {
  Create(IDD_FUNNEL_DISPLAY, host);
}

std::span<const ToolTip> CChartOptFunnelDisplayStatusTab::ToolTips() const { return kFunnelToolTips; }
