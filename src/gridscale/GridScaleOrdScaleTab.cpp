#include "gridscale/GridScaleOrdScaleTab.h"

#include "resources/gridscale/GridScaleIds.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_CROSS_BETWEEN_GROUPS, IDS_TIP_CROSS_BETWEEN_GROUPS},
    {IDC_REVERSE_AXIS_ORDER, IDS_TIP_REVERSE_AXIS_ORDER},
    {IDC_SKIP_LABELS, IDS_TIP_SKIP_LABELS},
    {IDC_OUT_OF_SCALE_HIDE, IDS_TIP_OUT_OF_SCALE_HIDE},
    {IDC_AXIS_LINE_SHOWN, IDS_TIP_GROUP_AXIS_LINE},
};

}  // namespace

CGridScaleOrdScaleTab::CGridScaleOrdScaleTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CAxisTab(host, env, graph) {
  Create(IDD_ORDINAL_SCALE, host);
}

const MessageMap& CGridScaleOrdScaleTab::GetMessageMap() const {
  static const MessageMap map{CAxisTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_CROSS_BETWEEN_GROUPS, &CGridScaleOrdScaleTab::OnCrossBetweenGroups),
                                  on::Clicked(IDC_OUT_OF_SCALE_HIDE, &CGridScaleOrdScaleTab::OnOutOfScale),
                              }};
  return map;
}

std::span<const ToolTip> CGridScaleOrdScaleTab::ToolTips() const { return kToolTips; }

BOOL CGridScaleOrdScaleTab::OnInitDialog() {
  CAxisTab::OnInitDialog();
  InitOutOfScaleCheck();

  Show(IDC_CROSS_BETWEEN_GROUPS, Graph().CanUseEntireOrdAxis() && !Graph().IsRadarChart());
  Tick(IDC_CROSS_BETWEEN_GROUPS, !Graph().Read(ATTR_USE_ENTIRE_GROUP_AXIS));

  const bool isSeriesAxis = GetCurrentAxis() == AxisKind::Series;
  if (isSeriesAxis) SetLabel(IDC_REVERSE_AXIS_ORDER, IDS_REVERSE_SERIES_ORDER);
  BindCheck(IDC_REVERSE_AXIS_ORDER, isSeriesAxis ? ATTR_REVERSE_SERIES : ATTR_REVERSE_GROUPS);
  return TRUE;
}

void CGridScaleOrdScaleTab::OnCrossBetweenGroups() {
  Graph().SetAttrSI(ATTR_USE_ENTIRE_GROUP_AXIS, !IsTicked(IDC_CROSS_BETWEEN_GROUPS));
  UpdatePreview(FALSE);
}
