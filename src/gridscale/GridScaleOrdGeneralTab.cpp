#include "gridscale/GridScaleOrdGeneralTab.h"

#include <algorithm>

#include "engine/IsOneOf.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_AXIS_ON_LEFT, IDS_TIP_AXIS_ON_BOTTOM},
    {IDC_AXIS_ON_RIGHT, IDS_TIP_AXIS_ON_TOP},
    {IDC_AXIS_ON_BOTH_SIDES, IDS_TIP_AXIS_ON_TOP_AND_BOTTOM},
    {IDC_AXIS_LABELS_SHOWN, IDS_TIP_AXIS_LABELS},
    {IDC_CROSS_BETWEEN_GROUPS, IDS_TIP_CROSS_BETWEEN_GROUPS},
    {IDC_STAGGER_LABELS, IDS_TIP_STAGGER_LABELS},
    {IDC_REVERSE_AXIS_ORDER, IDS_TIP_REVERSE_AXIS_ORDER},
    {IDC_SKIP_LABELS, IDS_TIP_SKIP_LABELS},
    {IDC_AXIS_LINE_SHOWN, IDS_TIP_GROUP_AXIS_LINE},
    {IDC_ORDINAL_LAYOUT_SPARE_1, IDS_TIP_ORDINAL_LAYOUT_SPARE_1},
    {IDC_ORDINAL_LAYOUT_SPARE_2, IDS_TIP_ORDINAL_LAYOUT_SPARE_2},
    {IDC_ORDINAL_LAYOUT_SPARE_3, IDS_TIP_ORDINAL_LAYOUT_SPARE_3},
};

}  // namespace

CGridScaleOrdGeneralTab::CGridScaleOrdGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CAxisLayoutTab(host, env, graph, selection) {
  Create(IDD_AXIS_LAYOUT, host);
}

const MessageMap& CGridScaleOrdGeneralTab::GetMessageMap() const {
  static const MessageMap map{CAxisLayoutTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_STAGGER_LABELS, &CGridScaleOrdGeneralTab::OnStaggerKeepingSkip),
                                  on::Clicked(IDC_SKIP_LABELS, &CGridScaleOrdGeneralTab::OnSkipLabels),
                                  on::EditChange(IDC_LABEL_SKIP, &CGridScaleOrdGeneralTab::OnSkipChange),
                              }};
  return map;
}

std::span<const ToolTip> CGridScaleOrdGeneralTab::ToolTips() const { return kToolTips; }

void CGridScaleOrdGeneralTab::DoDataExchange(CDataExchange* exchange) { DDX_Control(exchange, IDC_LABEL_SKIP, m_skip); }

BOOL CGridScaleOrdGeneralTab::OnInitDialog() {
  CAxisLayoutTab::OnInitDialog();
  const CGraph& graph = Graph();
  const AxisKind axis = GetCurrentAxis();

  SetSideCaptions();
  if (graph.Is3D() && IsOneOf(axis, AxisKind::Group, AxisKind::Series)) {
    Hide(IDC_AXIS_LOCATION_LABEL);
    Hide(kSideRadios);
  }
  if (graph.Is3D() || graph.HasDepth()) Hide(IDC_AXIS_LINE_SHOWN);
  if (graph.Is3D() || axis == AxisKind::Series) Hide(IDC_STAGGER_LABELS);
  if (axis == AxisKind::X) Show(IDC_SHOW_ZERO_LINE);
  if (axis == AxisKind::Series) SetLabel(IDC_SKIP_LABELS, IDS_SKIP_SERIES_LABELS);
  Hide(kEndLabelChecks);
  Hide(kDataBaseRadios);

  const int skipped = graph.GetLabelSkip(axis) - 1;
  Tick(IDC_SKIP_LABELS, skipped > 0);
  ShowLabelState();
  m_skip.SetRealMode(FALSE);
  m_skip.SetRange(0, std::max(graph.GetSGCount().groups - 1, 1));
  m_skip.SetValue(std::max(skipped, 1));
  return TRUE;
}

void CGridScaleOrdGeneralTab::SetSideCaptions() { NameSides(IsAxisVertical(GetCurrentAxis() == AxisKind::X)); }

PlacementFlags CGridScaleOrdGeneralTab::GetLabelPlacementFlags() const {
  return (Graph().GetPlacementFlags(FALSE, FALSE) & TV_PLACE_X_TITLE) | TV_PLACE_X_LABELS | kPlacementRequest;
}

void CGridScaleOrdGeneralTab::EnableLabelControls(bool labelsShown) {
  const bool canSkip = labelsShown && !Graph().IsTimeChart();
  Enable(IDC_SKIP_LABELS, canSkip);
  Enable(IDC_LABEL_SKIP, canSkip && IsTicked(IDC_SKIP_LABELS));
}

void CGridScaleOrdGeneralTab::WriteSkip() {
  Graph().SetLabelSkip(GetCurrentAxis(), IsTicked(IDC_SKIP_LABELS) ? static_cast<short>(m_skip.GetValue() + 1) : 0);
  RefitLabels();
}

// An engine may choose a skip of its own as it places staggered labels.
void CGridScaleOrdGeneralTab::OnStaggerKeepingSkip() {
  const short skip = Graph().GetLabelSkip(GetCurrentAxis());
  OnStagger();
  Graph().SetLabelSkip(GetCurrentAxis(), skip);
}

void CGridScaleOrdGeneralTab::OnSkipLabels() {
  Enable(IDC_LABEL_SKIP, IsTicked(IDC_SKIP_LABELS));
  WriteSkip();
}

void CGridScaleOrdGeneralTab::OnSkipChange() {
  if (m_skip.IsWindowEnabled()) WriteSkip();
}
