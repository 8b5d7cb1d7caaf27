#pragma once

#include "framework/BasePageTab.h"

/// "Titles": the texts of the chart's titles and of its axes'.
class CChartOptTitleTab final : public CBasePageTab {
 public:
  static constexpr int kNoFocus = -1;

  /// The edit `focusId` starts with the focus and with its text selected.
  CChartOptTitleTab(CWnd* host, CDrawEnv* env, CGraph* graph, int focusId = kNoFocus);

 private:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;

  void OnTitleChange(UINT editId);

  bool m_initialising = false;
  int m_focusId;
};
