#pragma once

#include "gridscale/AxisLayoutTab.h"

/// "Layout" of a numeric axis: its line, labels and side, the zero line, and where the risers start.
class CGridScaleNumGeneralTab final : public CAxisLayoutTab {
 public:
  CGridScaleNumGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;
  PlacementFlags GetLabelPlacementFlags() const override;
  void EnableLabelControls(bool labelsShown) override;

  void SetSideCaptions();
  /// Whether the chart has risers or areas on this axis, and the scale runs through zero.
  bool OffersDataBase() const;
  bool HasSeriesOfAnotherKind() const;
  Attr<short> DataBaseAttribute() const;

  void OnDataBase(UINT radioId);
  void OnHideEndLabel();
};
