#pragma once

#include <optional>

#include "framework/BasePageTab.h"

/// "Axes" of a 3D scatter: which axes, major gridlines and walls it shows, and whether it has a legend.
class CChartOpt3DScatterDisplayStatusTab final : public CBasePageTab {
 public:
  CChartOpt3DScatterDisplayStatusTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;

 private:
  /// The axis whose gridlines a check stands for; none when the chart has no such gridlines.
  std::optional<AxisKind> AxisOfGridCheck(int id) const;

  void OnYAxis();
  void OnGrid(UINT id);
  void OnLegend();
};
