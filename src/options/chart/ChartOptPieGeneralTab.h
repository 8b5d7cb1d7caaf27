/*
 * Adds the hole size, the edge style and the restoring of slices to the shared slice page, and
 * overrides OnSliderChanged to keep the flat check in step with the depth.
 */
#pragma once

#include "options/chart/SliceAppearanceTab.h"

/// "Appearance" of a pie chart.
class CChartOptPieGeneralTab final : public CSliceAppearanceTab {
 public:
  CChartOptPieGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
  void OnSliderChanged(int sliderId, int value) override;

 private:
  void InitHoleSize();
  void InitEdgeStyle();
  void RefreshTiltAndDepth();
  void OnRestoreAllSlices();
  void OnEdgeStyle();
};
