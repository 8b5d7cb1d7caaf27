/*
 * Ticks one check from the axis's label flag when the page opens, and on each click writes the
 * check back to that flag and then refreshes the preview.
 */
#include "gridscale/GridScaleGeneralMinimalTab.h"

#include "resources/gridscale/GridScaleIds.h"

namespace {

constexpr ToolTip kToolTips[] = {{IDC_AXIS_LINE_SHOWN, IDS_TIP_GROUP_AXIS_LINE}};

}  // namespace

CGridScaleGeneralMinimalTab::CGridScaleGeneralMinimalTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CAxisTab(host, env, graph) {
  // Create runs in this constructor's body, where virtual calls already reach this class's
  // overrides; from the base constructor they would not.
  Create(IDD_MINIMAL_AXIS_LAYOUT, host);
}

const MessageMap& CGridScaleGeneralMinimalTab::GetMessageMap() const {
  static const MessageMap map{CAxisTab::GetMessageMap(),
                              {on::Clicked(IDC_AXIS_LABELS_SHOWN, &CGridScaleGeneralMinimalTab::OnShowLabels)}};
  return map;
}

std::span<const ToolTip> CGridScaleGeneralMinimalTab::ToolTips() const { return kToolTips; }

BOOL CGridScaleGeneralMinimalTab::OnInitDialog() {
  CAxisTab::OnInitDialog();
  Tick(IDC_AXIS_LABELS_SHOWN, HasDisplayFlag(AXIS_SHOW_LABELS));
  return TRUE;
}

void CGridScaleGeneralMinimalTab::OnShowLabels() {
  SetDisplayFlags(AXIS_SHOW_LABELS, IsTicked(IDC_AXIS_LABELS_SHOWN));
  UpdatePreview(FALSE);
}
