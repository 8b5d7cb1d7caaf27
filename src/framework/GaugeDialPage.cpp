/*
 * Binds four sliders to gauge settings of the graph through one table of control ids and member
 * pointers. OnInitDialog registers each row with the base class, and the two slider overrides find
 * the row again by its slider id to read or write the graph. The page holds no values of its own,
 * so the graph is the only state.
 */
#include "framework/GaugeDialPage.h"

#include "resources/common/GaugeDialIds.h"

namespace {

// Angles run from 0 to 359, as 360 would repeat 0.
constexpr int kLastDegree = 359;
constexpr int kMaxThickness = 100;
constexpr int kMaxGaugesPerRow = 10;

// Pairs a slider, its edit box, its spin button and its range with the graph's getter and setter
// for the same setting.
struct GaugeSlider {
  SliderTriple triple;
  int (CGraph::*get)() const;
  void (CGraph::*set)(int);
};

// A further slider needs only a row here, because setup, reading and writing all loop over this
// table.
constexpr GaugeSlider kSliders[] = {
    {{IDC_START_ANGLE_SLIDER, IDC_START_ANGLE_EDIT, IDC_START_ANGLE_SPIN, 0, kLastDegree},
     &CGraph::GetGaugeStartAngle,
     &CGraph::SetGaugeStartAngle},
    {{IDC_STOP_ANGLE_SLIDER, IDC_STOP_ANGLE_EDIT, IDC_STOP_ANGLE_SPIN, 0, kLastDegree},
     &CGraph::GetGaugeStopAngle,
     &CGraph::SetGaugeStopAngle},
    {{IDC_DIAL_THICKNESS_SLIDER, IDC_DIAL_THICKNESS_EDIT, IDC_DIAL_THICKNESS_SPIN, 1, kMaxThickness},
     &CGraph::GetGaugeThickness,
     &CGraph::SetGaugeThickness},
    {{IDC_GAUGES_PER_ROW_SLIDER, IDC_GAUGES_PER_ROW_EDIT, IDC_GAUGES_PER_ROW_SPIN, 1, kMaxGaugesPerRow},
     &CGraph::GetGaugesPerRow,
     &CGraph::SetGaugesPerRow},
};

}  // namespace

const MessageMap& CGaugeDialPage::GetMessageMap() const {
  // Built once and shared by all instances; the base map is passed in so that inherited handlers
  // keep working.
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {on::Clicked(IDC_BEVELED_FRAME, &CGaugeDialPage::OnBeveledFrame)}};
  return map;
}

BOOL CGaugeDialPage::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  for (const GaugeSlider& slider : kSliders) AddSliderTriple(slider.triple);
  Tick(IDC_BEVELED_FRAME, Graph().GetGaugeBeveledFrame());
  return TRUE;
}

int CGaugeDialPage::GetSliderValue(int sliderId) {
  for (const GaugeSlider& slider : kSliders) {
    if (slider.triple.slider == sliderId) return (Graph().*slider.get)();
  }
  // Reached only for a slider id that has no row in the table.
  return 0;
}

// Writes straight to the graph; an id without a row changes nothing.
void CGaugeDialPage::OnSliderChanged(int sliderId, int value) {
  for (const GaugeSlider& slider : kSliders) {
    if (slider.triple.slider == sliderId) (Graph().*slider.set)(value);
  }
}

void CGaugeDialPage::OnBeveledFrame() {
  Graph().SetGaugeBeveledFrame(IsTicked(IDC_BEVELED_FRAME));
  UpdatePreview(FALSE);
}
