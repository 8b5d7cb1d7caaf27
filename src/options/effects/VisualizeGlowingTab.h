/*
 * Offers the glow settings of the selected elements; clicks and list choices arrive through the
 * message map, slider moves through OnSliderChanged.
 */
#pragma once

#include "framework/BasePageTab.h"

/// The glow around the selected elements.
class CVisualizeGlowingTab final : public CBasePageTab {
 public:
  CVisualizeGlowingTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 protected:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;
  int GetSliderValue(int sliderId) override;
  void OnSliderChanged(int sliderId, int value) override;

 private:
  void EnableSettings();
  void OnGlow();
  void OnColor();
  void OnMode();
  void OnMeasureItem(int id, MEASUREITEMSTRUCT* item);
  void OnDrawItem(int id, DRAWITEMSTRUCT* item);

  // Owner-drawn, without strings; the data of each item is its COLORREF.
  CComboBox m_colors;
  CComboBox m_modes;
};
