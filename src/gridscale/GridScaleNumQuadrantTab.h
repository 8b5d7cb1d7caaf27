#pragma once

#include "framework/NumberEdit.h"
#include "gridscale/AxisTab.h"

/// The quadrant lines, and the value at which one of them crosses the axis.
class CGridScaleNumQuadrantTab final : public CAxisTab {
 public:
  CGridScaleNumQuadrantTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

  /// The low and the high end of the axis.
  std::pair<double, double> GetBoundaries() const;
  Attr<short> PercentAttribute() const;
  void EnableCrossControls();
  void OnCrossingChange();

  CNumberEdit m_crossing;
};
