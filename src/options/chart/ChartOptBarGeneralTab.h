#pragma once

#include "options/AppearanceTab.h"

/// "Appearance" of bars and columns, and of every family that has no page of its own.
class CChartOptBarGeneralTab final : public CAppearanceTab {
 public:
  CChartOptBarGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
  void EnableDepthControls(BOOL depthUsed) override;

 private:
  void OnSquareBase();
};
