#pragma once

#include "framework/BasePageTab.h"

/// Moves the selected series to the top or the bottom of their stacks.
class CVisualizeMoveSeriesTab final : public CBasePageTab {
 public:
  CVisualizeMoveSeriesTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;

 private:
  void OnPosition(UINT id);
};
