/*
 * Declares the area page, which adds its own tooltips and control set-up to CAppearanceTab.
 */
#pragma once

#include "options/AppearanceTab.h"

/// "Appearance" of an area chart.
class CChartOptAreaGeneralTab final : public CAppearanceTab {
 public:
  CChartOptAreaGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};
