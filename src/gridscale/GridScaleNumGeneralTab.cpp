/*
 * Fits the layout page to a numeric axis. On opening, the base page is set up first; this code
 * then disables or hides what the chart type has no use for, and ticks its own controls from the
 * graph. A click on a data base radio or an end label check is written to the graph at once, after
 * which the preview is refreshed. The class holds no state of its own, so axis and chart type are
 * asked for anew in each method.
 */
#include "gridscale/GridScaleNumGeneralTab.h"

#include "engine/IsOneOf.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_AXIS_ON_LEFT, IDS_TIP_AXIS_ON_LEFT},
    {IDC_AXIS_ON_RIGHT, IDS_TIP_AXIS_ON_RIGHT},
    {IDC_AXIS_ON_BOTH_SIDES, IDS_TIP_AXIS_ON_BOTH_SIDES},
    {IDC_DESCENDING_AXIS, IDS_TIP_DESCENDING_AXIS},
    {IDC_NUMERIC_LAYOUT_SPARE, IDS_TIP_NUMERIC_LAYOUT_SPARE},
    {IDC_DATA_FROM_ZERO, IDS_TIP_DATA_FROM_ZERO},
    {IDC_DATA_FROM_MINIMUM, IDS_TIP_DATA_FROM_MINIMUM},
    {IDC_SHOW_ZERO_LINE, IDS_TIP_ZERO_LINE},
    {IDC_OUT_OF_SCALE_HIDE, IDS_TIP_OUT_OF_SCALE_HIDE},
    {IDC_AXIS_LINE_SHOWN, IDS_TIP_AXIS_LINE},
};

}  // namespace

CGridScaleNumGeneralTab::CGridScaleNumGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CAxisLayoutTab(host, env, graph, selection) {
  Create(IDD_AXIS_LAYOUT, host);
}

const MessageMap& CGridScaleNumGeneralTab::GetMessageMap() const {
  static const MessageMap map{CAxisLayoutTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_HIDE_MAXIMUM_LABEL, &CGridScaleNumGeneralTab::OnHideEndLabel),
                                  on::Clicked(IDC_HIDE_MINIMUM_LABEL, &CGridScaleNumGeneralTab::OnHideEndLabel),
                                  on::Clicked(IDC_DATA_FROM_ZERO, &CGridScaleNumGeneralTab::OnDataBase),
                                  on::Clicked(IDC_DATA_FROM_MINIMUM, &CGridScaleNumGeneralTab::OnDataBase),
                              }};
  return map;
}

std::span<const ToolTip> CGridScaleNumGeneralTab::ToolTips() const { return kToolTips; }

BOOL CGridScaleNumGeneralTab::OnInitDialog() {
  CAxisLayoutTab::OnInitDialog();
  const CGraph& graph = Graph();
  const AxisKind axis = GetCurrentAxis();

  SetSideCaptions();
  // These axes still show which side they are on, but the choice is disabled rather than hidden.
  if (axis == AxisKind::X || (axis == AxisKind::Z && Family() == ChartFamily::Scatter3D)) Disable(kSideRadios);
  if (graph.Is3D() || (graph.HasDepth() && !IsScatterOrBubble(Family()))) Hide(IDC_AXIS_LINE_SHOWN);
  if (graph.Is3D() || graph.IsRadarChart()) Hide(IDC_STAGGER_LABELS);
  Show(IDC_SHOW_ZERO_LINE, !graph.Is3D() && !graph.IsGanttChart() && !graph.IsRadarChart());
  Hide({IDC_SKIP_LABELS, IDC_LABEL_SKIP});

  Show(kDataBaseRadios, OffersDataBase());
  // Any stored value other than DATA_FROM_ZERO ticks the minimum radio, and the tick is set even
  // when the radios are hidden.
  TickOnly(graph.Read(DataBaseAttribute()) == DATA_FROM_ZERO ? IDC_DATA_FROM_ZERO : IDC_DATA_FROM_MINIMUM,
           kDataBaseRadios);

  const short hidden = graph.GetHideMinMaxLabels(axis);
  Tick(IDC_HIDE_MAXIMUM_LABEL, hidden & HIDE_MAXIMUM_LABEL);
  Tick(IDC_HIDE_MINIMUM_LABEL, hidden & HIDE_MINIMUM_LABEL);
  ShowLabelState();
  return TRUE;
}

void CGridScaleNumGeneralTab::SetSideCaptions() {
  if (Graph().Is3D()) {
    SetLabel(IDC_AXIS_ON_LEFT, IDS_AXIS_ON_LEFT_WALL);
    SetLabel(IDC_AXIS_ON_RIGHT, IDS_AXIS_ON_RIGHT_WALL);
  } else {
    // A group axis that carries numbers lies where the X axis does.
    NameSides(IsAxisVertical(!IsOneOf(GetCurrentAxis(), AxisKind::X, AxisKind::Group)));
  }
}

// Both ends are compared strictly: a scale from -20 to 80 offers the choice, one from 0 to 80 does
// not, since zero is then the minimum itself.
bool CGridScaleNumGeneralTab::OffersDataBase() const {
  const AxisKind axis = GetCurrentAxis();
  const bool isPlainSurface = Graph().GetChartType() == ChartType{MAJOR_3D, MINOR_3D_SURFACE};
  if (axis == AxisKind::X || IsScatterOrBubble(Family()) || isPlainSurface) return false;
  // A line chart gets past this test only if at least one series is displayed as something other
  // than the chart's own kind.
  if (Family() == ChartFamily::Line && !HasSeriesOfAnotherKind()) return false;
  const ScaleRange range = Graph().GetScaleRange(axis);
  return range.minimum < 0 && range.maximum > 0;
}

bool CGridScaleNumGeneralTab::HasSeriesOfAnotherKind() const {
  for (int series = 0, count = Graph().GetSGCount().series; series < count; ++series) {
    if (Graph().Read({TV_ALL, series}, ATTR_SERIES_DISPLAY) != SERIES_AS_CHART) return true;
  }
  return false;
}

// 3D charts keep the setting in a separate attribute. Reading and writing both go through here, or
// the radios would show one setting and change another.
Attr<short> CGridScaleNumGeneralTab::DataBaseAttribute() const {
  return Graph().Is3D() ? ATTR_3D_DATA_BASE : ATTR_DATA_BASE;
}

PlacementFlags CGridScaleNumGeneralTab::GetLabelPlacementFlags() const {
  constexpr PlacementFlags kAxisTitles = TV_PLACE_Y1_TITLE | TV_PLACE_Y2_TITLE | TV_PLACE_X_TITLE;
  constexpr PlacementFlags kAxisLabels = TV_PLACE_Y1_LABELS | TV_PLACE_Y2_LABELS | TV_PLACE_X_LABELS;
  // A title counts only if the graph places it now, whereas labels count regardless. The axis's
  // own flags then filter out what belongs to other axes.
  const PlacementFlags ofAllAxes = (Graph().GetPlacementFlags(FALSE, FALSE) & kAxisTitles) | kAxisLabels;
  return (ofAllAxes & Graph().GetAxisPlacementFlags(GetCurrentAxis())) | kPlacementRequest;
}

// Only the checks are disabled; the mask stored in the graph stays as it is.
void CGridScaleNumGeneralTab::EnableLabelControls(bool labelsShown) { Enable(kEndLabelChecks, labelsShown); }

void CGridScaleNumGeneralTab::OnDataBase(UINT radioId) {
  TickOnly(radioId, kDataBaseRadios);
  Graph().SetAttrSI(DataBaseAttribute(), radioId == IDC_DATA_FROM_ZERO ? DATA_FROM_ZERO : DATA_FROM_MINIMUM);
  UpdatePreview(FALSE);
}

// Serves both checks and rebuilds the whole mask from them, so clearing one keeps the other's bit.
// With neither ticked, 0 is stored.
void CGridScaleNumGeneralTab::OnHideEndLabel() {
  short hidden = 0;
  if (IsTicked(IDC_HIDE_MAXIMUM_LABEL)) hidden |= HIDE_MAXIMUM_LABEL;
  if (IsTicked(IDC_HIDE_MINIMUM_LABEL)) hidden |= HIDE_MINIMUM_LABEL;
  Graph().SetHideMinMaxLabels(GetCurrentAxis(), hidden);
  UpdatePreview(FALSE);
}
