#pragma once

#include "framework/BasePageTab.h"

/// "Data Labels" of every chart that is neither a pie nor a funnel.
class CChartOptLabelTab final : public CBasePageTab {
 public:
  CChartOptLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection = nullptr);

 protected:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  std::span<const ToolTip> ToolTips() const override;
  void OnShowDataLabels(BOOL shown) override;

 private:
  void FillCombos();
  void HideUnusedControls();
  void SelectCombos();
  void RefreshStackControls();
  void DropPercentage();
  void ChangeContent(int cleared, int set);

  void OnFormat();
  void OnLocation();
  void OnJustification();
  void OnPercentage();
  void OnCumulative();
  void OnAbsolute();
  void OnTotal();

  bool m_opened = false;  ///< from then on `OnShowDataLabels` reports the user's choice
};
