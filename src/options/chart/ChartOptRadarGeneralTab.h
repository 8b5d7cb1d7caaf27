/*
 * Adapts the shared marker page to radar charts by overriding only its tooltips and its
 * initialisation.
 */
#pragma once

#include "options/MarkerAppearanceTab.h"

/// "Appearance" of a radar chart.
class CChartOptRadarGeneralTab final : public CMarkerAppearanceTab {
 public:
  CChartOptRadarGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};
