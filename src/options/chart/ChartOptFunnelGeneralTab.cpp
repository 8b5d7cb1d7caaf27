/*
 * Runs the appearance page of a funnel chart on top of the shared slice page. The base class
 * handles the sliders; this class ties the tilt to the flat funnel check in both directions. It
 * also records the slider values when the page opens, so that the restore button can move the
 * sliders back to them.
 */
#include "options/chart/ChartOptFunnelGeneralTab.h"

#include "options/ControlRows.h"
#include "resources/options/SliceIds.h"

namespace {

// The sliders that OnRestoreFunnel resets. One added here is recorded and restored with no further
// change.
constexpr int kSliders[] = {IDC_TILT_SLIDER, IDC_EXPLODE_SLIDER, IDC_PIE_ROTATION_SLIDER, IDC_PIE_DEPTH_SLIDER,
                            IDC_PER_ROW_SLIDER};

// The page reuses the control ids of the pie: by these texts, the depth row sets the funnel's
// width and the rotation row its height. The slider, edit and spin of a row share one text.
constexpr ToolTip kToolTips[] = {
    {IDC_TILT_SLIDER, IDS_TIP_FUNNEL_TILT},
    {IDC_TILT_EDIT, IDS_TIP_FUNNEL_TILT},
    {IDC_TILT_SPIN, IDS_TIP_FUNNEL_TILT},
    {IDC_PIE_DEPTH_SLIDER, IDS_TIP_FUNNEL_WIDTH},
    {IDC_PIE_DEPTH_EDIT, IDS_TIP_FUNNEL_WIDTH},
    {IDC_PIE_DEPTH_SPIN, IDS_TIP_FUNNEL_WIDTH},
    {IDC_PIE_ROTATION_SLIDER, IDS_TIP_FUNNEL_HEIGHT},
    {IDC_PIE_ROTATION_EDIT, IDS_TIP_FUNNEL_HEIGHT},
    {IDC_PIE_ROTATION_SPIN, IDS_TIP_FUNNEL_HEIGHT},
    {IDC_EXPLODE_SLIDER, IDS_TIP_FUNNEL_EXPLODE},
    {IDC_EXPLODE_EDIT, IDS_TIP_FUNNEL_EXPLODE},
    {IDC_EXPLODE_SPIN, IDS_TIP_FUNNEL_EXPLODE},
    {IDC_HOLE_SIZE_SLIDER, IDS_TIP_FUNNEL_HOLE_SIZE},
    {IDC_HOLE_SIZE_EDIT, IDS_TIP_FUNNEL_HOLE_SIZE},
    {IDC_HOLE_SIZE_SPIN, IDS_TIP_FUNNEL_HOLE_SIZE},
    {IDC_PER_ROW_SLIDER, IDS_TIP_FUNNELS_PER_ROW},
    {IDC_PER_ROW_EDIT, IDS_TIP_FUNNELS_PER_ROW},
    {IDC_PER_ROW_SPIN, IDS_TIP_FUNNELS_PER_ROW},
    {IDC_EDGE_STYLE, IDS_TIP_FUNNEL_EDGE_STYLE},
    {IDC_RENDERED_SHADOW, IDS_TIP_FUNNEL_RENDERED_SHADOW},
    {IDC_FLAT_FUNNEL, IDS_TIP_FLAT_FUNNEL},
    {IDC_RESTORE_FUNNEL, IDS_TIP_RESTORE_FUNNEL},
};

}  // namespace

CChartOptFunnelGeneralTab::CChartOptFunnelGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CSliceAppearanceTab(host, env, graph) {
  Create(IDD_FUNNEL_GENERAL, host);
}

const MessageMap& CChartOptFunnelGeneralTab::GetMessageMap() const {
  static const MessageMap map{CSliceAppearanceTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_FLAT_FUNNEL, &CChartOptFunnelGeneralTab::OnFlatFunnel),
                                  on::Clicked(IDC_RESTORE_FUNNEL, &CChartOptFunnelGeneralTab::OnRestoreFunnel),
                              }};
  return map;
}

std::span<const ToolTip> CChartOptFunnelGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOptFunnelGeneralTab::OnInitDialog() {
  CSliceAppearanceTab::OnInitDialog();
  InitFunnel2DCheck();
  CloseHiddenRows(*this);
  // Must follow the base set-up, which gives the sliders their values; read earlier, they would
  // not be the ones the page opens with.
  for (const int slider : kSliders) m_openingValues[slider] = GetSliderValue(slider);
  return TRUE;
}

void CChartOptFunnelGeneralTab::OnSliderChanged(int sliderId, int value) {
  CSliceAppearanceTab::OnSliderChanged(sliderId, value);
  // Zero tilt is what counts as flat. Dragging from 10 to 0 ticks the check, and going back up to
  // 1 clears it again.
  if (sliderId == IDC_TILT_SLIDER) Tick(IDC_FLAT_FUNNEL, value == 0);
}

/// The option group has set the tilt by now.
void CChartOptFunnelGeneralTab::OnFlatFunnel() { RefreshSlider(IDC_TILT_SLIDER); }

/// "2D Funnel" follows the tilt, and so is ticked again for a funnel that was flat at first.
void CChartOptFunnelGeneralTab::OnRestoreFunnel() {
  // std::map yields the sliders in ascending order of id, not in the order of kSliders.
  for (const auto& [slider, value] : m_openingValues) MoveSlider(slider, value);
}
