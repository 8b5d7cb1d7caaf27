#pragma once

#include "framework/NumberEdit.h"
#include "gridscale/AxisTab.h"

/// "Scales" of a numeric axis: its bounds, interval and minor steps, each automatic or not, and the kind of scale.
class CGridScaleNumScaleTab final : public CAxisTab {
 public:
  CGridScaleNumScaleTab(CWnd* host, CDrawEnv* env, CGraph* graph);

  BOOL ValidatePage() override;

 private:
  /// The scale that the axis is drawn with now: what every box of the page shows, and what the chart is to hold.
  struct DrawnScale {
    double low = 0;
    double high = 0;
    double step = 0;
    short minorSteps = 0;

    double Span() const { return high - low; }
  };

  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

  DrawnScale GetDrawnScale() const;
  bool IsPercentScale() const;
  bool AreBothBoundsTyped() const { return m_minimum.IsWindowEnabled() && m_maximum.IsWindowEnabled(); }
  bool IsLogarithmic() const { return Graph().IsLogScale(GetCurrentAxis()); }

  void ShowBounds();
  void ShowSteps();
  void ShowDrawnValues();
  /// Makes the chart hold what the boxes show where it holds a value that the axis cannot be drawn with.
  void KeepDrawnScale();
  void EnableStepControls();
  void EnableIncludeZero();
  void KeepBoundsApart(double low, double high);
  /// From a thirtieth of the span to the span, and wide enough for the interval that is shown.
  void SetIntervalRange(double span, double shown);

  void SetMaxManual(bool manual);
  void SetMinManual(bool manual);
  void SetIntervalAuto(bool automatic, AxisKind axis);
  void SetMinorAuto(bool automatic, AxisKind axis);
  /// Tells the engine that it is no longer to choose the interval, if the user has.
  void AdoptManualInterval(AxisKind axis);
  /// Replaces a manual interval that no longer suits the range.
  void OnRangeChanged(double maximum, double minimum);
  /// The same for the range that the graph holds now.
  void FitIntervalToRange();

  void OnDescending();
  void OnIncludeZero();
  void OnLogarithmic();
  void OnAutoBound(UINT checkId);
  void OnAutoSteps();
  void OnBoundChange(UINT editId);
  void OnMinimumKillFocus();
  void OnMaximumKillFocus();
  void OnStepsChange();
  void OnTabSelChanging(NMHDR*, LRESULT* refuse);

  CNumberEdit m_minimum;
  CNumberEdit m_maximum;
  CNumberEdit m_interval;
  CNumberEdit m_minorSteps;
  /// The edits are being filled from the graph, so their changes are not for it.
  bool m_showing = false;
};
