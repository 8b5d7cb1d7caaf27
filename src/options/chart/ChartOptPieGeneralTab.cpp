/*
 * Extends the shared slice page with the settings of a whole pie: the size of its hole, its edge
 * style, and the checks for flat and proportional pies. The flat check and the depth slider are
 * kept in step both ways: moving the slider updates the check, and clicking the check reloads the
 * sliders from the graph. Controls that do not suit the pie type or the drawing mode are hidden
 * while the page opens, before the remaining rows are closed up.
 */
#include "options/chart/ChartOptPieGeneralTab.h"

#include "framework/PieType.h"
#include "options/ControlRows.h"
#include "resources/options/SliceIds.h"

namespace {

constexpr SliderTriple kHoleSize{IDC_HOLE_SIZE_SLIDER, IDC_HOLE_SIZE_EDIT, IDC_HOLE_SIZE_SPIN, 0, 99};

/// In the order of the values of ATTR_RENDER_PIE_EDGE.
constexpr UINT kEdgeStyles[] = {IDS_EDGE_SHARP, IDS_EDGE_BEVELED, IDS_EDGE_ROUNDED};

constexpr ToolTip kToolTips[] = {
    {IDC_TILT_SLIDER, IDS_TIP_PIE_TILT},
    {IDC_TILT_EDIT, IDS_TIP_PIE_TILT},
    {IDC_TILT_SPIN, IDS_TIP_PIE_TILT},
    {IDC_PIE_DEPTH_SLIDER, IDS_TIP_PIE_DEPTH},
    {IDC_PIE_DEPTH_EDIT, IDS_TIP_PIE_DEPTH},
    {IDC_PIE_DEPTH_SPIN, IDS_TIP_PIE_DEPTH},
    {IDC_PIE_ROTATION_SLIDER, IDS_TIP_PIE_ROTATION},
    {IDC_PIE_ROTATION_EDIT, IDS_TIP_PIE_ROTATION},
    {IDC_PIE_ROTATION_SPIN, IDS_TIP_PIE_ROTATION},
    {IDC_EXPLODE_SLIDER, IDS_TIP_PIE_EXPLODE},
    {IDC_EXPLODE_EDIT, IDS_TIP_PIE_EXPLODE},
    {IDC_EXPLODE_SPIN, IDS_TIP_PIE_EXPLODE},
    {IDC_HOLE_SIZE_SLIDER, IDS_TIP_PIE_HOLE_SIZE},
    {IDC_HOLE_SIZE_EDIT, IDS_TIP_PIE_HOLE_SIZE},
    {IDC_HOLE_SIZE_SPIN, IDS_TIP_PIE_HOLE_SIZE},
    {IDC_PER_ROW_SLIDER, IDS_TIP_PIES_PER_ROW},
    {IDC_PER_ROW_EDIT, IDS_TIP_PIES_PER_ROW},
    {IDC_PER_ROW_SPIN, IDS_TIP_PIES_PER_ROW},
    {IDC_EDGE_STYLE, IDS_TIP_PIE_EDGE_STYLE},
    {IDC_RENDERED_SHADOW, IDS_TIP_PIE_RENDERED_SHADOW},
    {IDC_FLAT_PIE, IDS_TIP_FLAT_PIE},
    {IDC_RESTORE_ALL_SLICES, IDS_TIP_RESTORE_ALL_SLICES},
};

}  // namespace

CChartOptPieGeneralTab::CChartOptPieGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CSliceAppearanceTab(host, env, graph) {
  // Creating the window in this constructor, after the base is complete, lets virtual calls reach
  // the overrides below.
  Create(IDD_PIE_GENERAL, host);
}

const MessageMap& CChartOptPieGeneralTab::GetMessageMap() const {
  using Page = CChartOptPieGeneralTab;
  // Flat and proportional pies share a handler because it only reloads sliders; the graph has
  // already been changed by then.
  static const MessageMap map{CSliceAppearanceTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_FLAT_PIE, &Page::RefreshTiltAndDepth),
                                  on::Clicked(IDC_PROPORTIONAL_PIES, &Page::RefreshTiltAndDepth),
                                  on::Clicked(IDC_RESTORE_ALL_SLICES, &Page::OnRestoreAllSlices),
                                  on::SelChange(IDC_EDGE_STYLE, &Page::OnEdgeStyle),
                              }};
  return map;
}

std::span<const ToolTip> CChartOptPieGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOptPieGeneralTab::OnInitDialog() {
  CSliceAppearanceTab::OnInitDialog();
  InitHoleSize();
  InitEdgeStyle();
  InitPieKindRadios();
  InitCircularPie2DCheck();
  // Has to stay last, since InitHoleSize and InitEdgeStyle may hide rows before it.
  CloseHiddenRows(*this);
  return TRUE;
}

void CChartOptPieGeneralTab::InitHoleSize() {
  BindSlider(kHoleSize, ATTR_PIE_HOLE_SIZE);
  // Only some minor types have a hole. For the rest the slider is bound all the same, but hidden
  // together with its label.
  if (!HasHoleForTotal(Graph().GetChartType().minor)) {
    Hide(IDC_HOLE_SIZE_LABEL);
    Hide(kHoleSize);
  }
}

void CChartOptPieGeneralTab::InitEdgeStyle() {
  FillCombo(IDC_EDGE_STYLE, kEdgeStyles);
  // The attribute's value is used directly as the combo index, so 1 selects IDS_EDGE_BEVELED. The
  // combo has to be filled first, or there would be nothing to select.
  Combo(IDC_EDGE_STYLE).SetCurSel(Graph().Read(ATTR_RENDER_PIE_EDGE));
  Show({IDC_EDGE_STYLE_LABEL, IDC_EDGE_STYLE}, Graph().IsAdvancedDrawing());
}

// The base handles the new value first. A depth of 0 is a flat pie, so dragging to 0 ticks the
// check and any other depth, such as 5, clears it.
void CChartOptPieGeneralTab::OnSliderChanged(int sliderId, int value) {
  CSliceAppearanceTab::OnSliderChanged(sliderId, value);
  if (sliderId == IDC_PIE_DEPTH_SLIDER) Tick(IDC_FLAT_PIE, value == 0);
}

/// Runs once the option group of the clicked check has changed the graph.
void CChartOptPieGeneralTab::RefreshTiltAndDepth() {
  RefreshSlider(IDC_TILT_SLIDER);
  RefreshSlider(IDC_PIE_DEPTH_SLIDER);
}

void CChartOptPieGeneralTab::OnRestoreAllSlices() {
  RestoreSlices();
  // Restored slices are no longer pulled out, so the explode slider goes back to 0 to match them.
  MoveSlider(IDC_EXPLODE_SLIDER, 0);
}

void CChartOptPieGeneralTab::OnEdgeStyle() {
  Graph().SetAttrSI(ATTR_RENDER_PIE_EDGE, Combo(IDC_EDGE_STYLE).GetCurSel());
  UpdatePreview(FALSE);
}
