#pragma once

#include "framework/BasePageTab.h"

/// A page for the legend alone, with radios for its markers. No mode of the options dialog lists it.
class CChartOptLegendTab final : public CBasePageTab {
 public:
  CChartOptLegendTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  std::span<const ToolTip> ToolTips() const override;

  void EnableLegendControls();
  void OnShowLegend();
  void OnLayout(UINT id);
  void OnFrame();
  void OnPlacement();
};
