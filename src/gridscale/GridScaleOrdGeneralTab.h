#pragma once

#include "framework/NumberEdit.h"
#include "gridscale/AxisLayoutTab.h"

/// "Layout" of a group, series or ordinal X axis: its line, labels and side, and how many labels are skipped.
class CGridScaleOrdGeneralTab final : public CAxisLayoutTab {
 public:
  CGridScaleOrdGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  PlacementFlags GetLabelPlacementFlags() const override;
  void EnableLabelControls(bool labelsShown) override;

  void SetSideCaptions();
  void WriteSkip();

  void OnStaggerKeepingSkip();
  void OnSkipLabels();
  void OnSkipChange();

  /// The labels left out between two that are shown. The graph counts one more: every n-th label.
  CNumberEdit m_skip;
};
