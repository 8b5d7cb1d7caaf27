#pragma once

#include "controls/SListBox.h"
#include "framework/BasePageTab.h"

/// "Multi-Axes": which series are on which data axis, and where split axes meet.
class CChartOptDualYTab final : public CBasePageTab {
 public:
  CChartOptDualYTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  std::span<const ToolTip> ToolTips() const override;

  void FillLists();
  void UpdateSwapButton();
  void MoveSelected(const CListBox& list, bool toY2);

  void OnListSelection(UINT listId);
  void OnSwap();

  CButton m_swapButton;
  // An item's data is its series.
  CSListBox m_y2List;
  CSListBox m_y1List;
};
