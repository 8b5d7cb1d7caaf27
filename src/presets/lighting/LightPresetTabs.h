// The pages of the lighting browser.
#pragma once

#include "controls/ColorWellButton.h"
#include "framework/BasePageTab.h"
#include "presets/DragDelta.h"

class CLightingPresetDialog;
class LightingSettings;

/// A page that writes into the browser's settings, and tells it after each change.
class CLightPresetBaseTab : public CBasePageTab {
 protected:
  CLightPresetBaseTab(CLightingPresetDialog* browser, LightingSettings* settings);

  const MessageMap& GetMessageMap() const override;

  CLightingPresetDialog* m_browser;
  LightingSettings* m_settings;

 private:
  void OnSlide(UINT code, UINT position, CWnd* sender);
};

/// "General": what does not belong to one light.
class CLightPresetGeneralTab final : public CLightPresetBaseTab {
 public:
  CLightPresetGeneralTab(CLightingPresetDialog* browser, LightingSettings* settings);

 private:
  BOOL OnInitDialog() override;
  std::span<const ToolTip> ToolTips() const override;
  int GetSliderValue(int sliderId) override;
  void OnSliderChanged(int sliderId, int value) override;
};

/// "1", "2" and "3": the switch, colour and position of one light.
class CLightPresetLightTab final : public CLightPresetBaseTab {
 public:
  CLightPresetLightTab(CLightingPresetDialog* browser, LightingSettings* settings, int light);

  /// Moves the light by one step of its sliders for each pixel; one move may take it past their ends.
  void OnDrag(DragDelta delta);

 private:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  std::span<const ToolTip> ToolTips() const override;
  int GetSliderValue(int sliderId) override;
  void OnSliderChanged(int sliderId, int value) override;

  void EnableLightControls();
  void MoveLight(int sliderId, int steps);
  void OnLightOn();
  LRESULT OnColorChange(WPARAM, LPARAM);

  int m_light;
  CColorWellButton m_colorWell;
};
