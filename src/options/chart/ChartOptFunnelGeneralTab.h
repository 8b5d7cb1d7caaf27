#pragma once

#include <map>

#include "options/chart/SliceAppearanceTab.h"

/// "Appearance" of a funnel chart.
class CChartOptFunnelGeneralTab final : public CSliceAppearanceTab {
 public:
  CChartOptFunnelGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
  void OnSliderChanged(int sliderId, int value) override;

 private:
  void OnFlatFunnel();
  void OnRestoreFunnel();

  std::map<int, int> m_openingValues;  ///< by slider: what "Restore Funnel" goes back to
};
