#pragma once

#include "framework/BasePageTab.h"

/// What the two "Appearance" pages of a 3D scatter share: the size of the markers, which is one for all series.
class CScatter3DGeneralTab : public CBasePageTab {
 protected:
  using CBasePageTab::CBasePageTab;

  void InitMarkerSize(int sliderId, int editId, int spinId);
  int GetSliderValue(int sliderId) override;
  void OnSliderChanged(int sliderId, int value) override;
};

/// "Appearance" of a 3D scatter: its markers and tie lines.
class CChartOpt3DScatterGeneralTab final : public CScatter3DGeneralTab {
 public:
  CChartOpt3DScatterGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};

/// "Appearance" of the selected series of a 3D scatter.
class CSeriesOpt3DScatterGeneralTab final : public CScatter3DGeneralTab {
 public:
  CSeriesOpt3DScatterGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 protected:
  BOOL OnInitDialog() override;
};
