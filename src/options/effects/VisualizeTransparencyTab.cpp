/*
 * Shows the opacity of the selected elements as a percentage and converts between that and the
 * graph's own scale.
 */
#include "options/effects/VisualizeTransparencyTab.h"

#include "resources/options/EffectIds.h"

namespace {

constexpr int kPercent = 100;
// Starts at 1, so the slider cannot make an element vanish.
constexpr SliderTriple kOpacity{IDC_OPACITY_SLIDER, IDC_OPACITY_EDIT, IDC_OPACITY_SPIN, 1, kPercent};

}  // namespace

CVisualizeTransparencyTab::CVisualizeTransparencyTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CBasePageTab(host, env, graph, selection) {
  Create(IDD_TRANSPARENCY, host);
}

BOOL CVisualizeTransparencyTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  AddSliderTriple(kOpacity);
  return TRUE;
}

/// Rounded, so that the percentage that was written is the one that comes back.
int CVisualizeTransparencyTab::GetSliderValue(int sliderId) {
  return sliderId == kOpacity.slider ? MulDiv(Graph().GetOpacity(Selection()), kPercent, OPACITY_FULL) : 0;
}

void CVisualizeTransparencyTab::OnSliderChanged(int sliderId, int value) {
  // Multiplies first, as value / kPercent would be 0 below 100. Were OPACITY_FULL 255, 50 would be
  // stored as 127 and read back as 49.8, rounded to 50.
  if (sliderId == kOpacity.slider) Graph().SetOpacity(Selection(), value * OPACITY_FULL / kPercent);
}
