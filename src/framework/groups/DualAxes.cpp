// The checks for a second data axis, and for giving each axis its own half of the plot.

#include "framework/BasePageTab.h"

namespace {

bool AllowsDualAxes(const CGraph& graph) { return !graph.Is3D() && !graph.IsPercentChart(); }

}  // namespace

void CBasePageTab::InitDualAxesChecks(BOOL allowSplit) {
  const bool dual = Graph().IsDualYAxes() && AllowsDualAxes(Graph());
  // A chart that cannot split its axes loses both checks, unless it already has two axes.
  if (!Graph().CanSplitDualAxes()) {
    if (!dual) Hide({IDC_DUAL_AXES, IDC_SPLIT_DUAL_AXES});
  } else if (allowSplit) {
    Enable(IDC_SPLIT_DUAL_AXES, dual);
  } else {
    Hide(IDC_SPLIT_DUAL_AXES);
  }
  Tick(IDC_SPLIT_DUAL_AXES, Graph().IsBipolar());
  Tick(IDC_DUAL_AXES, dual);
  m_armed.set(kDualAxes);
  // Armed only when the page offers the split; OnDualAxesClick leaves the split check alone
  // otherwise.
  m_armed.set(kSplitAxes, allowSplit);
}

void CBasePageTab::OnDualAxesClick(int id) {
  if (id != IDC_DUAL_AXES) return;
  const bool dual = IsTicked(id);
  if (m_armed[kSplitAxes]) {
    if (!dual) Tick(IDC_SPLIT_DUAL_AXES, false);
    Enable(IDC_SPLIT_DUAL_AXES, dual);
  }
  EnableTab(OptionsPageKind::DualY, dual);
  Enable(IDC_SHOW_Y2_AXIS, dual);
  Tick(IDC_SHOW_Y2_AXIS, Graph().Read(ATTR_Y2_DISPLAY) & AXIS_SHOW_LABELS);

  // The chart type changes first, because the IsBipolar test below must see the new type.
  ApplyLayout(dual ? LayoutChange::DualAxesOn : LayoutChange::DualAxesOff);
  if (dual) {
    Graph().Modify(ATTR_Y2_RANGE, [](ScaleRange& range) { range.mode = RANGE_AUTOMATIC; });
    SplitSeriesAcrossAxes();
    if (!Graph().IsBipolar()) Graph().SetAttrSI(ATTR_SERIES_LINES_SHOWN, false);
  }
  UpdatePreview(FALSE);
}

void CBasePageTab::OnSplitAxesClick(int id) {
  if (id != IDC_SPLIT_DUAL_AXES) return;
  const bool split = IsTicked(id);
  ApplyLayout(split ? LayoutChange::SplitOn : LayoutChange::SplitOff);
  // Asked after ApplyLayout, so it concerns the chart as it is without the split.
  if (Graph().IsDualYAxes() && !split) Graph().SetAttrSI(ATTR_SERIES_LINES_SHOWN, false);
  UpdatePreview(FALSE);
}

void CBasePageTab::SplitSeriesAcrossAxes() {
  const short count = Graph().GetSGCount().series;
  short onSecondAxis = 0;
  for (short series = 0; series < count; ++series) {
    if (Graph().Read(ATTR_SERIES_ON_Y2, {series, 0}).value) ++onSecondAxis;
  }
  // A division that already puts series on both axes is kept. Only when all are on one axis, or
  // there are none, does the code below run.
  if (onSecondAxis > 0 && onSecondAxis < count) return;

  for (short series = 0; series < count; ++series) {
    // The upper half goes to the second axis, and an odd count gives it the extra one: of 5
    // series, 0 and 1 stay and 2 to 4 move. A lone series moves as well, since 1 / 2 is 0.
    Graph().SetAttrSI(ATTR_SERIES_ON_Y2, SeriesValue{series, series >= count / 2});
  }
}

void CBasePageTab::RefreshDualAxesChecks() {
  if (!HasControl(IDC_DUAL_AXES) && !HasControl(IDC_SPLIT_DUAL_AXES)) return;
  const bool dual = Graph().IsDualYAxes();
  // Turning on a second axis takes more than one series, but a chart that already has two axes may
  // keep the check with just one.
  const bool allowed = AllowsDualAxes(Graph()) && (dual || Graph().GetSGCount().series > 1);
  if (!allowed) Tick({IDC_DUAL_AXES, IDC_SPLIT_DUAL_AXES}, false);
  Enable(IDC_DUAL_AXES, allowed);
  Enable(IDC_SPLIT_DUAL_AXES, allowed && dual);
}
