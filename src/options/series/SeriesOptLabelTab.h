#pragma once

#include "framework/BasePageTab.h"

/// "Data Labels" of the selected series: one check that shows them.
class CSeriesOptLabelTab final : public CBasePageTab {
 public:
  CSeriesOptLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 private:
  BOOL OnInitDialog() override;
  std::span<const ToolTip> ToolTips() const override;
  void OnShowDataLabels(BOOL shown) override { Tick(IDC_SHOW_DATA_LABELS, shown); }
};
