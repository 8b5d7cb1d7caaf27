// The pages that choose a chart's subtype within its family. No mode of the options dialog lists them.
#pragma once

#include "framework/BasePageTab.h"

/// Clustered, stacked, percent or true 3D, and dual axes, for bars, lines and areas.
class CChartOptBarLayoutTab final : public CBasePageTab {
 public:
  CChartOptBarLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};

/// Dual axes for a bubble chart.
class CChartOptBubbleLayoutTab final : public CBasePageTab {
 public:
  CChartOptBubbleLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};

/// Dual axes for a scatter chart.
class CChartOptScatterLayoutTab final : public CBasePageTab {
 public:
  CChartOptScatterLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};

/// Pie or ring, flat or solid.
class CChartOptPieLayoutTab final : public CBasePageTab {
 public:
  CChartOptPieLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};

/// The kind of a 3D surface.
class CChartOptSurfaceLayoutTab final : public CBasePageTab {
 public:
  CChartOptSurfaceLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};

/// The orientation of a histogram.
class CChartOptHistogramLayoutTab final : public CBasePageTab {
 public:
  CChartOptHistogramLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};

/// Shows the kinds of stock chart. Its radios change nothing.
class CChartOptStockLayoutTab final : public CBasePageTab {
 public:
  CChartOptStockLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph);
};

/// Whether the points of a 3D scatter have labels.
class CChartOpt3DScatterLayoutTab final : public CBasePageTab {
 public:
  CChartOpt3DScatterLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};

/// A flat or a solid funnel.
class CChartOptFunnelLayoutTab final : public CBasePageTab {
 public:
  CChartOptFunnelLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 protected:
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
};
