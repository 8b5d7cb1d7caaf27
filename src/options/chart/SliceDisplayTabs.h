// What a pie or a funnel shows beside its slices. No mode of the options dialog lists these pages.
#pragma once

#include "framework/BasePageTab.h"

/// What the two pages share.
class CSliceDisplayTab : public CBasePageTab {
 protected:
  CSliceDisplayTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CBasePageTab(host, env, graph, nullptr) {}

  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  void OnShowDataLabels(BOOL shown) override { Tick(IDC_SHOW_DATA_LABELS, shown); }

 private:
  void OnShowLegend();
};

class CChartOptPieDisplayStatusTab final : public CSliceDisplayTab {
 public:
  CChartOptPieDisplayStatusTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  BOOL OnInitDialog() override;
  std::span<const ToolTip> ToolTips() const override;
};

/// Its "Show Funnel Name" does nothing; the funnel's label page has the one that does.
class CChartOptFunnelDisplayStatusTab final : public CSliceDisplayTab {
 public:
  CChartOptFunnelDisplayStatusTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  std::span<const ToolTip> ToolTips() const override;
};
