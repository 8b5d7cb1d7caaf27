#pragma once

#include "framework/BasePageTab.h"

/// What the "Appearance" pages of pies and funnels share. The engine keeps a funnel's width as the depth of a pie, and
/// its height as the rotation.
class CSliceAppearanceTab : public CBasePageTab {
 protected:
  CSliceAppearanceTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CBasePageTab(host, env, graph, nullptr) {}

  /// Adds the sliders that both have: tilt, explosion, rotation, depth and figures per row.
  BOOL OnInitDialog() override;
  int GetSliderValue(int sliderId) override;
  void OnSliderChanged(int sliderId, int value) override;

  /// Shows the value and writes it, as if the user had chosen it.
  void MoveSlider(int sliderId, int value);
  /// Shows what the graph holds now.
  void RefreshSlider(int sliderId);

 private:
  void SwitchTiltOn();
  void InitPerRow();
};
