// Pages with the label controls alone. No dialog lists them and their controls change nothing: the "Layout" pages do
// that work.
#pragma once

#include "gridscale/AxisTab.h"

/// Of a numeric axis.
class CGridScaleNumLabelTab final : public CAxisTab {
 public:
  CGridScaleNumLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  std::span<const ToolTip> ToolTips() const override;
};

/// Of a group or series axis.
class CGridScaleOrdLabelTab final : public CAxisTab {
 public:
  CGridScaleOrdLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph, UINT helpId);

 private:
  std::span<const ToolTip> ToolTips() const override;
};
