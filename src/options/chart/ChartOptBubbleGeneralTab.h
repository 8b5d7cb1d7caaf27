/*
 * Declares the bubble page, which adds its own tooltips and control set-up to CAppearanceTab.
 */
#pragma once

#include "options/AppearanceTab.h"

/// "Appearance" of a bubble chart.
class CChartOptBubbleGeneralTab final : public CAppearanceTab {
 public:
  CChartOptBubbleGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};
