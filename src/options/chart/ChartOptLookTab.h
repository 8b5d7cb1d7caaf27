#pragma once

#include "controls/ColorWellButton.h"
#include "engine/Sfx.h"
#include "framework/BasePageTab.h"

/// "Legend" of a 2D chart and "Color Mode" of a 3D chart. Its three templates each have some of the controls.
class CChartOptLookTab final : public CBasePageTab {
 public:
  CChartOptLookTab(CWnd* host, CDrawEnv* env, CGraph* graph);

  void RefreshFromGraph() override;

 protected:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  std::span<const ToolTip> ToolTips() const override;
  int GetSliderValue(int sliderId) override;
  void OnSliderChanged(int sliderId, int value) override;

 private:
  void HideUnusedControls();

  // The legend (ChartOptLookTabLegend.cpp).

  void InitLegend();
  void RefreshLegend();
  void SelectLegendCombos();
  void PlaceLegend(int mode);
  void SetSeriesLabels(int place);
  void OnShowLegend();
  void OnLegendPlacement();
  void OnLegendLayout();
  void OnLegendFrame();
  void OnLegendNumbers(UINT id);
  void OnLegendOrSeriesLabels(UINT id);
  void OnSeriesLabelPlace();

  // The colours.

  bool IsColoredByHeight() const;
  void RefreshHeightColors();
  void BlendHeightColors();
  void OnColorMode();
  LRESULT OnHeightColor(WPARAM wellId, LPARAM color);
  void OnPaint();

  CRect m_gradientRect;
  CSfx m_gradient;
  CBackBuffer m_gradientBuffer;
  CColorWellButton m_startWell;
  CColorWellButton m_endWell;
  // A legend below the chart has no room for numbers. These bring them back when it returns to a side.
  BOOL m_legendValues = FALSE;
  BOOL m_legendPercents = FALSE;
};
