#pragma once

#include "framework/BasePageTab.h"
#include "framework/NumberEdit.h"

enum class TrendType : int {
  None = 0,
  Linear = 1,
  Logarithmic = 2,
  Polynomial = 3,
  Exponential = 5,
  MovingAverage = 6
};

/// "Trendline" of the selected series. It shows the settings of the first of them, and a change goes to all.
class CSeriesOptTrendlineTab final : public CBasePageTab {
 public:
  CSeriesOptTrendlineTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

 private:
  TrendType GetType() const;
  /// Also writes the order or the period, for the types that have one.
  void SetType(TrendType type);
  void ShowType(TrendType type);
  CString GetLineName(TrendType type) const;

  void InitTypes(bool offerMovingAverage);
  void InitNumber(CNumberEdit& edit, Attr<short> attribute);
  void WriteNumber(const CNumberEdit& edit, Attr<short> attribute);

  void OnShowTrendlines();
  void OnType();
  void OnOrderChange();
  void OnPeriodChange();

  CComboBox m_types;  ///< each entry carries its TrendType
  CString m_customName;
  CNumberEdit m_order;
  CNumberEdit m_period;
  bool m_filling = false;
};
