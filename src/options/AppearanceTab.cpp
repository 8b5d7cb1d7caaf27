/*
 * Fills and enables the controls that several appearance pages share: depth, direction, gap,
 * marker size and walls. A page calls the Init methods for the controls it has; they tie each
 * slider to a chart attribute, and OnSliderChanged adds the write that the binding does not cover.
 */
#include "options/AppearanceTab.h"

#include <algorithm>

namespace {

constexpr SliderTriple kDepth{IDC_DEPTH_SLIDER, IDC_DEPTH_EDIT, IDC_DEPTH_SPIN, 1, 100};
constexpr SliderTriple kDirection{IDC_DIRECTION_SLIDER, IDC_DIRECTION_EDIT, IDC_DIRECTION_SPIN, 0, 360};
constexpr SliderTriple kGapWidth{IDC_GAP_SLIDER, IDC_GAP_EDIT, IDC_GAP_SPIN, 0, 99};

constexpr ToolTip kSharedTips[] = {
    {IDC_USE_DEPTH, IDS_TIP_USE_DEPTH},
    {IDC_DEPTH_SLIDER, IDS_TIP_DEPTH},
    {IDC_DEPTH_EDIT, IDS_TIP_DEPTH},
    {IDC_DEPTH_SPIN, IDS_TIP_DEPTH},
    {IDC_DIRECTION_SLIDER, IDS_TIP_DEPTH_DIRECTION},
    {IDC_DIRECTION_EDIT, IDS_TIP_DEPTH_DIRECTION},
    {IDC_DIRECTION_SPIN, IDS_TIP_DEPTH_DIRECTION},
    {IDC_GAP_SLIDER, IDS_TIP_GAP_WIDTH},
    {IDC_GAP_EDIT, IDS_TIP_GAP_EDIT},
    {IDC_GAP_SPIN, IDS_TIP_GAP_SPIN},
};

}  // namespace

const MessageMap& CAppearanceTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_LEFT_WALL, &CAppearanceTab::OnLeftWall),
                                  on::Clicked(IDC_RIGHT_WALL, &CAppearanceTab::OnRightWall),
                                  on::Clicked(IDC_FLOOR, &CAppearanceTab::OnFloor),
                              }};
  return map;
}

int CAppearanceTab::GetToolTipStringID(int controlId) const {
  const int own = CBasePageTab::GetToolTipStringID(controlId);
  const auto shared = std::ranges::find(kSharedTips, controlId, &ToolTip::control);
  return own == kNoToolTip && shared != std::end(kSharedTips) ? shared->text : own;
}

void CAppearanceTab::InitDepthControls() {
  // A page may lack this check box, so it is looked for first.
  if (HasControl(IDC_USE_DEPTH)) InitUseDepthCheck(IDC_USE_DEPTH);
  BindSlider(kDepth, ATTR_DEPTH);
  BindSlider(kDirection, ATTR_DEPTH_DIRECTION);
  if (Graph().Is3D() || IsScatterOrBubble(Family())) {
    Hide({IDC_USE_DEPTH, IDC_DEPTH_LABEL, IDC_DIRECTION_LABEL});
    Hide(kDepth);
    Hide(kDirection);
  }
}

void CAppearanceTab::EnableDepthControls(BOOL depthUsed) {
  Enable(IDC_DEPTH_LABEL, depthUsed);
  Enable(kDepth, depthUsed);
  EnableDirectionControls(depthUsed);
}

// Can be called by itself, to switch the direction while the depth controls stay as they are.
void CAppearanceTab::EnableDirectionControls(bool enable) {
  Enable(IDC_DIRECTION_LABEL, enable);
  Enable(kDirection, enable);
}

void CAppearanceTab::OnSliderChanged(int sliderId, int value) {
  CBasePageTab::OnSliderChanged(sliderId, value);
  if (sliderId == kDepth.slider && m_renderDepthLinked) {
    // Scales the slider's 1 to 100 to a fraction: 50 is stored as 0.5. The cast comes first, since
    // integer division would give 0 for every value below 100.
    Graph().SetAttrSI(ATTR_RENDER_DEPTH, static_cast<double>(value) / kDepth.maximum);
  }
}

void CAppearanceTab::InitGapWidth() { BindSlider(kGapWidth, ATTR_GAP_WIDTH); }

// The factor must be the one that CMarkerAppearanceTab multiplies by when it writes the sizes of
// the series, or chart and series would disagree.
void CAppearanceTab::InitMarkerSize() { BindSlider(kMarkerSize, ATTR_MARKER_SIZE, MARKER_SIZE_FACTOR); }

void CAppearanceTab::InitWalls() {
  Tick(IDC_LEFT_WALL, Graph().Read(ATTR_3D_LEFT_WALL_SHOWN));
  Tick(IDC_RIGHT_WALL, Graph().Read(ATTR_3D_RIGHT_WALL_SHOWN));
  Tick(IDC_FLOOR, Graph().Read(ATTR_3D_FLOOR_SHOWN));
  // The ticks are set for every chart, but only a 3D one shows the boxes.
  Show({IDC_LEFT_WALL, IDC_RIGHT_WALL, IDC_FLOOR}, Graph().Is3D());
}
