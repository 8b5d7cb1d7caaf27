/*
 * Adapts the shared marker page to line charts, adding a handler that stores whether missing data
 * breaks the lines.
 */
#pragma once

#include "options/MarkerAppearanceTab.h"

/// "Appearance" of a line chart.
class CChartOptLineGeneralTab final : public CMarkerAppearanceTab {
 public:
  CChartOptLineGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;

 private:
  void OnBreakLines();
};
