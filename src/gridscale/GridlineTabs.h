// The "Gridlines" pages.
#pragma once

#include "framework/NumberEdit.h"
#include "gridscale/AxisTab.h"

/// A page with a check and a list of styles for the major gridlines, and perhaps the same for the minor ones.
class CGridStyleTab : public CAxisTab {
 protected:
  using CAxisTab::CAxisTab;

  /// Sets the checks and the lists. A grid of no style shows unticked, in the usual style; nothing is written.
  void ShowStyles(short majorStyle, short minorStyle);
  /// The same for the styles of a numeric axis.
  void ShowNumericStyles();
  void EnableStyles();
  GridStyle ChosenMajorStyle() const;
  GridStyle ChosenMinorStyle() const;
};

/// Of a numeric axis of a 2D chart, with the user's own line across it.
class CGridScaleNumGridTab final : public CGridStyleTab {
 public:
  CGridScaleNumGridTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

  void ShowCustomValue();
  void OnShowGrid();
  void OnStyle();
  void OnCustomLine();
  void OnCustomValue();

  CNumberEdit m_customValue;
};

/// Of the X axis of a histogram, which has no minor gridlines.
class CGridScaleNumGridHistTab final : public CGridStyleTab {
 public:
  CGridScaleNumGridHistTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;

  void OnShowGrid();
  void OnStyle();
};

/// Of a group or series axis of a 2D chart.
class CGridScaleOrdGridTab final : public CGridStyleTab {
 public:
  CGridScaleOrdGridTab(CWnd* host, CDrawEnv* env, CGraph* graph, UINT helpId);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;

  void OnShowGrid();
  void OnStyle();
};

/// Of any axis of a 3D chart: on or off.
class CGridScaleGrid3DTab final : public CAxisTab {
 public:
  CGridScaleGrid3DTab(CWnd* host, CDrawEnv* env, CGraph* graph);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  BOOL OnInitDialog() override;

  void OnShowGrid();
};
