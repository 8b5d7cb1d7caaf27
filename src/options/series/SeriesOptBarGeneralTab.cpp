/*
 * Fits one dialog to many chart families by hiding the controls that do not apply and then filling
 * the rest. The family alone decides what is hidden.
 */
#include "options/series/SeriesOptBarGeneralTab.h"

#include "engine/IsOneOf.h"
#include "options/ControlRows.h"
#include "resources/options/AppearanceIds.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_SHOW_SERIES_AS, IDS_TIP_SHOW_SERIES_AS},
    {IDC_SHAPE, IDS_TIP_RISER_SHAPE},
    {IDC_CONNECT_LINES, IDS_TIP_CONNECT_STACKS},
    {IDC_SMOOTH_LINES, IDS_TIP_SMOOTH_SERIES},
};

}  // namespace

CSeriesOptBarGeneralTab::CSeriesOptBarGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CBasePageTab(host, env, graph, selection) {
  Create(IDD_SERIES_BAR_GENERAL, host);
}

std::span<const ToolTip> CSeriesOptBarGeneralTab::ToolTips() const { return kToolTips; }

BOOL CSeriesOptBarGeneralTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  using enum ChartFamily;
  const ChartFamily family = Family();
  // Also decides below whether the two line checks are set up at all, so hiding and setup cannot
  // disagree.
  const bool connectable = !IsOneOf(family, HorizontalBar, Column, Area, Histogram, Waterfall, Gantt);
  if (IsOneOf(family, Bubble, Histogram, Gantt)) Hide({IDC_SHOW_SERIES_AS_LABEL, IDC_SHOW_SERIES_AS});
  if (family == Area) Hide({IDC_SHAPE_LABEL, IDC_SHAPE});
  if (!connectable) Hide({IDC_CONNECT_LINES, IDC_SMOOTH_LINES});
  // Comes after all the Hide calls, so that every row they empty is closed up.
  CloseHiddenRows(*this);

  InitShapeCombo(IDC_SHAPE);
  InitShowSeriesAsCombo(IDC_SHOW_SERIES_AS);
  if (connectable) InitConnectSmoothChecks(TRUE, TRUE);
  return TRUE;
}
