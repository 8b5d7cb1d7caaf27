#pragma once

#include "framework/BasePageTab.h"

/// What "Axes" and "Gridlines" share: their tooltips, and how they name and offer the axes of a chart.
class CAxesPage : public CBasePageTab {
 protected:
  CAxesPage(CWnd* host, CDrawEnv* env, CGraph* graph) : CBasePageTab(host, env, graph, nullptr) {}

  std::span<const ToolTip> ToolTips() const override;

  /// Calls the group axis "X-Axis" in the charts that always have numbers there.
  void NameGroupAxis(int labelId);
  /// The controls of the second data axis, the first of which names it. A 3D chart has its series axis there.
  void InitThirdAxis(const ControlIds& ids);
};
