#pragma once

#include "options/chart/AxesPage.h"

/// "Axes": which axes a chart shows, and what kind of scale its group axis has.
class CChartOptDisplayStatusTab final : public CAxesPage {
 public:
  CChartOptDisplayStatusTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  enum class ScaleKind { Time = 0, Ordinal = 1, Numeric = 2 };

  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;

  void InitScaleRadios();
  void ShowAxis2D(int checkId, AxisKind axis, PlacementFlags title, PlacementFlags labels);
  void SetScaleKind(ScaleKind kind);

  void OnGroupAxis();
  void OnDataAxis();
  void OnThirdAxis();
  void OnTimeScale() { SetScaleKind(ScaleKind::Time); }
  void OnOrdinalScale() { SetScaleKind(ScaleKind::Ordinal); }
  void OnNumericScale();

  ScaleKind m_scaleKind = ScaleKind::Ordinal;
};
