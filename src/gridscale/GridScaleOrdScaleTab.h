#pragma once

#include "gridscale/AxisTab.h"

/// "Scales" of a group or series axis: the order along it, and where the data axis crosses it.
class CGridScaleOrdScaleTab final : public CAxisTab {
 public:
  CGridScaleOrdScaleTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;

  void OnCrossBetweenGroups();
};
