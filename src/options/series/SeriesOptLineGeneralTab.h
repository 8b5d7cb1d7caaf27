#pragma once

#include "options/MarkerAppearanceTab.h"

/// "Appearance" of the selected series of a line or scatter chart.
class CSeriesOptLineGeneralTab final : public CMarkerAppearanceTab {
 public:
  CSeriesOptLineGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};
