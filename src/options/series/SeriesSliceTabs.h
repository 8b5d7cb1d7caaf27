#pragma once

#include <memory>

#include "framework/BasePageTab.h"

/// Detaches, deletes and restores the selected slices of a pie or a funnel.
class CSeriesSliceTab : public CBasePageTab {
 protected:
  using CBasePageTab::CBasePageTab;

  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
  int GetSliderValue(int sliderId) override;
  void OnSliderChanged(int sliderId, int value) override;

 private:
  void OnDeleteSlice();
  void OnRestorePie();

  /// What was selected before "Delete Slice": slices that are no longer drawn drop out of the selection.
  std::unique_ptr<CSelList> m_deletedSelection;
};

/// "Appearance" of the selected slices of a pie.
class CSeriesOptPieGeneralTab final : public CSeriesSliceTab {
 public:
  CSeriesOptPieGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);
};

/// "Appearance" of the selected rings of a funnel.
class CSeriesOptFunnelGeneralTab final : public CSeriesSliceTab {
 public:
  CSeriesOptFunnelGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);
};
