#pragma once

#include "gridscale/AxisTab.h"

/// "Layout" of an axis that has nothing but its labels to show or hide: those of a gauge, and the spokes of a radar.
class CGridScaleGeneralMinimalTab final : public CAxisTab {
 public:
  CGridScaleGeneralMinimalTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;

  void OnShowLabels();
};
