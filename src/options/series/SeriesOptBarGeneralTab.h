#pragma once

#include "framework/BasePageTab.h"

/// "Appearance" of selected risers, and of the series of every family that has no page of its own.
class CSeriesOptBarGeneralTab final : public CBasePageTab {
 public:
  CSeriesOptBarGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};
