/*
 * Offers one slider for the opacity of the selected elements, read through GetSliderValue and
 * written through OnSliderChanged.
 */
#pragma once

#include "framework/BasePageTab.h"

/// The opacity of the selected elements.
class CVisualizeTransparencyTab final : public CBasePageTab {
 public:
  CVisualizeTransparencyTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 protected:
  BOOL OnInitDialog() override;
  int GetSliderValue(int sliderId) override;
  void OnSliderChanged(int sliderId, int value) override;
};
