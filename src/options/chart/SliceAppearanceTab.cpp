/*
 * Runs the sliders common to pies and funnels. Tilt, rotation, depth and figures per row are each
 * bound to an attribute of the graph, while explosion is kept per series and so takes its own
 * branch when read and when written. Derived pages can move a slider, which writes and redraws, or
 * refresh it, which just shows the graph's value.
 */
#include "options/chart/SliceAppearanceTab.h"

#include <algorithm>

#include "resources/options/SliceIds.h"

namespace {

// The last two numbers are the slider's minimum and maximum.
constexpr SliderTriple kTilt{IDC_TILT_SLIDER, IDC_TILT_EDIT, IDC_TILT_SPIN, 0, 80};
constexpr SliderTriple kDepth{IDC_PIE_DEPTH_SLIDER, IDC_PIE_DEPTH_EDIT, IDC_PIE_DEPTH_SPIN, 0, 300};
constexpr SliderTriple kRotation{IDC_PIE_ROTATION_SLIDER, IDC_PIE_ROTATION_EDIT, IDC_PIE_ROTATION_SPIN, 0, 359};
constexpr SliderTriple kExplode{IDC_EXPLODE_SLIDER, IDC_EXPLODE_EDIT, IDC_EXPLODE_SPIN, 0, 100};

/// Each group is drawn as a figure of its own.
int MostPerRow(const CGraph& graph) { return std::max<int>(graph.GetSGCount().groups, 1); }

}  // namespace

BOOL CSliceAppearanceTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  // Must come before the tilt slider is bound, so that the slider starts from the value set here.
  SwitchTiltOn();
  BindSlider(kTilt, ATTR_PIE_TILT);
  // Added without an attribute, because the value is a SeriesValue and not a plain number.
  AddSliderTriple(kExplode);
  BindSlider(kRotation, ATTR_PIE_ROTATION);
  BindSlider(kDepth, ATTR_PIE_DEPTH);
  InitPerRow();
  return TRUE;
}

/// The slider has no effect while the tilt is off. Starting it from 0 keeps the look of the chart.
void CSliceAppearanceTab::SwitchTiltOn() {
  if (Graph().Read(ATTR_PIE_TILTED)) return;
  Graph().SetAttrSI(ATTR_PIE_TILTED, true);
  Graph().SetAttrSI(ATTR_PIE_TILT, 0);
}

void CSliceAppearanceTab::InitPerRow() {
  const SliderTriple perRow{IDC_PER_ROW_SLIDER, IDC_PER_ROW_EDIT, IDC_PER_ROW_SPIN, 1, MostPerRow(Graph())};
  BindSlider(perRow, ATTR_CHARTS_PER_ROW);
  // With one group, or none, the range is 1 to 1 and there is nothing to choose.
  if (perRow.maximum == perRow.minimum) {
    Hide(IDC_PER_ROW_LABEL);
    Hide(perRow);
  }
}

// Series 0 speaks for all when the explosion is read. A stored count of 5 figures per row shows as
// 3 when the chart has 3 groups, but the graph keeps the 5. MostPerRow is at least 1, which keeps
// the clamp's bounds in order for a chart without groups.
int CSliceAppearanceTab::GetSliderValue(int sliderId) {
  if (sliderId == IDC_EXPLODE_SLIDER) return Graph().Read(ATTR_SLICE_DETACH, {.series = 0, .value = 0}).value;
  const int value = CBasePageTab::GetSliderValue(sliderId);
  // The chart may have had more groups when the count was chosen.
  return sliderId == IDC_PER_ROW_SLIDER ? std::clamp(value, 1, MostPerRow(Graph())) : value;
}

void CSliceAppearanceTab::OnSliderChanged(int sliderId, int value) {
  if (sliderId == IDC_EXPLODE_SLIDER) {
    // SERIES_EVERY gives all series the same explosion, which is why reading a single one is
    // enough.
    Graph().SetAttrSI(ATTR_SLICE_DETACH, SeriesValue{SERIES_EVERY, static_cast<short>(value)});
  } else {
    CBasePageTab::OnSliderChanged(sliderId, value);
  }
}

void CSliceAppearanceTab::MoveSlider(int sliderId, int value) {
  ShowSliderValue(sliderId, value);
  OnSliderChanged(sliderId, value);
  UpdatePreview(FALSE);
}

void CSliceAppearanceTab::RefreshSlider(int sliderId) { ShowSliderValue(sliderId, GetSliderValue(sliderId)); }
