/*
 * Handles the line, label and side controls of an axis for the layout pages derived from it.
 * Clicks arrive through the message map, change the graph for the axis that the host names, and
 * end in a new preview. Changes that move things about have elements placed again before that
 * preview. State is read back from the graph rather than kept here, so a handler must write to the
 * graph before it refreshes the controls.
 */
#include "gridscale/AxisLayoutTab.h"

#include <algorithm>

#include "mfc/DC.h"

namespace {

// Pairs a radio with the side it stands for, for lookup in both directions: ShowSide goes from
// side to radio, OnSide from radio to side.
constexpr std::pair<int, AxisSide> kSides[] = {
    {IDC_AXIS_ON_LEFT, AxisSide::Left},
    {IDC_AXIS_ON_RIGHT, AxisSide::Right},
    {IDC_AXIS_ON_BOTH_SIDES, AxisSide::Both},
};

}  // namespace

const MessageMap& CAxisLayoutTab::GetMessageMap() const {
  // Built on the first call and then shared by the instances, chained to the map of the base
  // class.
  static const MessageMap map{CAxisTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_AXIS_LINE_SHOWN, &CAxisLayoutTab::OnShowLine),
                                  on::Clicked(IDC_AXIS_LABELS_SHOWN, &CAxisLayoutTab::OnShowLabels),
                                  on::Clicked(IDC_STAGGER_LABELS, &CAxisLayoutTab::OnStagger),
                                  on::Clicked(IDC_AXIS_ON_LEFT, &CAxisLayoutTab::OnSide),
                                  on::Clicked(IDC_AXIS_ON_RIGHT, &CAxisLayoutTab::OnSide),
                                  on::Clicked(IDC_AXIS_ON_BOTH_SIDES, &CAxisLayoutTab::OnSide),
                                  on::Clicked(IDC_SHOW_ZERO_LINE, &CAxisLayoutTab::OnShowZeroLine),
                              }};
  return map;
}

// Leaves the check of the labels to ShowLabelState, which also calls into the derived page.
BOOL CAxisLayoutTab::OnInitDialog() {
  CAxisTab::OnInitDialog();
  const AxisKind axis = GetCurrentAxis();
  ShowSide();
  Tick(IDC_AXIS_LINE_SHOWN, HasDisplayFlag(AXIS_SHOW_LINE));
  Tick(IDC_STAGGER_LABELS, Graph().IsLabelStaggered(axis));
  Tick(IDC_SHOW_ZERO_LINE, Graph().IsZeroLineShown(axis) > 0);
  // In a chart with depth, zero is a plane and not a line, so the check is named accordingly.
  if (Graph().HasDepth()) SetLabel(IDC_SHOW_ZERO_LINE, IDS_SHOW_ZERO_PLANE);
  return TRUE;
}

bool CAxisLayoutTab::IsAxisVertical(bool verticalOnColumns) const {
  return Graph().GetGraphOrientation() == (verticalOnColumns ? ORIENTATION_VERTICAL : ORIENTATION_HORIZONTAL);
}

void CAxisLayoutTab::NameSides(bool vertical) {
  SetLabel(IDC_AXIS_ON_LEFT, vertical ? IDS_AXIS_ON_LEFT : IDS_AXIS_ON_BOTTOM);
  SetLabel(IDC_AXIS_ON_RIGHT, vertical ? IDS_AXIS_ON_RIGHT : IDS_AXIS_ON_TOP);
}

void CAxisLayoutTab::ShowSide() {
  const AxisSide present = Graph().GetAxisSide(GetCurrentAxis());
  for (const auto& [radio, side] : kSides) Tick(radio, side == present);
}

void CAxisLayoutTab::ShowLabelState() {
  const bool shown = HasDisplayFlag(AXIS_SHOW_LABELS);
  const auto [object, series, group] = FirstSelected();
  Tick(IDC_AXIS_LABELS_SHOWN, shown);
  // Staggering is offered just for labels that are shown and not rotated.
  Enable(IDC_STAGGER_LABELS, shown && Graph().GetTextOrientation(object, series, group) == TEXT_ROTATION_NORMAL);
  EnableLabelControls(shown);
}

void CAxisLayoutTab::RefitLabels() {
  CClientDC dc(this);
  Graph().DisableTextAutoFit(CGraph::GetAxisLabelObjectId(GetCurrentAxis()), TRUE);
  Graph().AutoPlaceElements(&dc, Env(), Selection());
  UpdatePreview(FALSE);
}

// On the data axis of a 3D chart, the side and the labels are one setting: each of these two shows the other anew.

void CAxisLayoutTab::OnSide(UINT radioId) {
  // The result is used without a test for the end. That holds because the three radios mapped to
  // this handler are the three rows of kSides; another radio needs a row there as well.
  const auto chosen = std::ranges::find(kSides, static_cast<int>(radioId), &std::pair<int, AxisSide>::first);
  TickOnly(chosen->first, kSideRadios);
  Graph().SetAxisSide(GetCurrentAxis(), chosen->second);
  // In the chart's own mode, or the legend would jump to the right along with the axis.
  PlaceDefaultElements(Graph().GetPlacementFlags(FALSE, FALSE), Graph().GetPlacementMode());
  ShowLabelState();
  UpdatePreview(FALSE);
}

void CAxisLayoutTab::OnShowLabels() {
  // Comes before the placement and the two refreshes, which work from the flags and the side that
  // the graph then has.
  SetDisplayFlags(AXIS_SHOW_LABELS, IsTicked(IDC_AXIS_LABELS_SHOWN));
  PlaceDefaultElements(GetLabelPlacementFlags(), PLACEMENT_LEGEND_RIGHT);
  ShowLabelState();
  ShowSide();
  UpdatePreview(FALSE);
}

void CAxisLayoutTab::OnShowLine() {
  SetDisplayFlags(AXIS_SHOW_LINE, IsTicked(IDC_AXIS_LINE_SHOWN));
  UpdatePreview(FALSE);
}

void CAxisLayoutTab::OnStagger() {
  Graph().SetLabelStaggered(GetCurrentAxis(), IsTicked(IDC_STAGGER_LABELS));
  // Staggered labels take a different amount of room, so a new preview alone would not do.
  RefitLabels();
}
