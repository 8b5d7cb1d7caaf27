#pragma once

#include "framework/BasePageTab.h"

/// What the two pages of a stock chart share: the ticks that mark the opening and closing prices.
class CStockTab : public CBasePageTab {
 protected:
  CStockTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CBasePageTab(host, env, graph, nullptr) {}

  /// The slider runs to 100, or to the stored value when that is larger.
  void BindPercentage(int sliderId, int editId, int spinId, Attr<short> attribute);
  void InitTicks(int lengthEditId);
  /// Enables "Show Close Tick" when the chart has closing prices.
  void EnableCloseTick();
};

/// "Appearance" of a stock chart.
class CChartOptStockGeneralTab final : public CStockTab {
 public:
  CChartOptStockGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};

/// The ticks by themselves. No mode of the options dialog lists this page.
class CChartOptStockTicksTab final : public CStockTab {
 public:
  CChartOptStockTicksTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  BOOL OnInitDialog() override;
};
