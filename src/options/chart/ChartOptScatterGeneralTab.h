/*
 * Declares the page that sets a scatter chart's markers, with tooltips and dialog setup of its
 * own.
 */
#pragma once

#include "options/MarkerAppearanceTab.h"

/// "Appearance" of a scatter chart.
class CChartOptScatterGeneralTab final : public CMarkerAppearanceTab {
 public:
  CChartOptScatterGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};
