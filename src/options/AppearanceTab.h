#pragma once

#include "framework/BasePageTab.h"
#include "resources/options/AppearanceIds.h"

/// What the "Appearance" pages of charts with axes share: the depth effect, the gap between groups, the size of the
/// markers and the walls of a 3D chart.
class CAppearanceTab : public CBasePageTab {
 public:
  using CBasePageTab::CBasePageTab;

  /// The page's own tooltip, else that of a shared control.
  int GetToolTipStringID(int controlId) const override;

 protected:
  static constexpr SliderTriple kMarkerSize{IDC_MARKER_SIZE_SLIDER, IDC_MARKER_SIZE_EDIT, IDC_MARKER_SIZE_SPIN, 5, 100};

  const MessageMap& GetMessageMap() const override;
  void OnSliderChanged(int sliderId, int value) override;
  void EnableDepthControls(BOOL depthUsed) override;

  /// Scatter, bubble and 3D charts have no depth effect, and show none of its controls.
  void InitDepthControls();
  void EnableDirectionControls(bool enable);
  /// Rendered drawing keeps a depth of its own. From now on the slider sets that too.
  void LinkRenderDepth() { m_renderDepthLinked = true; }
  void InitGapWidth();
  void InitMarkerSize();
  void InitWalls();

 private:
  bool m_renderDepthLinked = false;
};
