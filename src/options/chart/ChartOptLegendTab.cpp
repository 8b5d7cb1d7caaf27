/*
 * Shows and edits the legend of a graph: whether it is drawn, on which side of the text its
 * markers stand, its frame and its placement. Opening the page copies the graph's state into the
 * controls without changing the graph; after that each handler writes one choice to the graph and
 * asks for a new preview. Radios and combos are matched to the graph by position, so the order of
 * their rows has to agree with the values the graph stores.
 */
#include "options/chart/ChartOptLegendTab.h"

#include "options/ComboRows.h"
#include "options/chart/LegendStyle.h"
#include "resources/options/LegendIds.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_SHOW_LEGEND, IDS_TIP_SHOW_LEGEND},     {IDC_MARKERS_LEFT, IDS_TIP_MARKERS_LEFT},
    {IDC_MARKERS_RIGHT, IDS_TIP_MARKERS_RIGHT}, {IDC_TEXT_ON_MARKERS, IDS_TIP_TEXT_ON_MARKERS},
    {IDC_MARKERS_ABOVE, IDS_TIP_MARKERS_ABOVE}, {IDC_MARKERS_BELOW, IDS_TIP_MARKERS_BELOW},
    {IDC_LEGEND_FRAME, IDS_TIP_LEGEND_FRAME},   {IDC_LEGEND_PLACEMENT, IDS_TIP_LEGEND_PLACEMENT},
};

/// In the order of LegendLayout.
constexpr int kLayoutRadios[] = {IDC_MARKERS_LEFT, IDC_MARKERS_RIGHT, IDC_TEXT_ON_MARKERS, IDC_MARKERS_ABOVE,
                                 IDC_MARKERS_BELOW};

}  // namespace

CChartOptLegendTab::CChartOptLegendTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  // Creates the window here and not in the base constructor, because a virtual call made while the
  // base is being constructed would not reach this class's overrides.
  Create(IDD_LEGEND, host);
}

const MessageMap& CChartOptLegendTab::GetMessageMap() const {
  // The base's map comes first, so its handlers stay in force. The range has to enclose the ids of
  // all five layout radios, as a single handler serves them.
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_SHOW_LEGEND, &CChartOptLegendTab::OnShowLegend),
                                  on::ClickedRange(IDC_MARKERS_LEFT, IDC_MARKERS_BELOW, &CChartOptLegendTab::OnLayout),
                                  on::SelChange(IDC_LEGEND_FRAME, &CChartOptLegendTab::OnFrame),
                                  on::SelChange(IDC_LEGEND_PLACEMENT, &CChartOptLegendTab::OnPlacement),
                              }};
  return map;
}

std::span<const ToolTip> CChartOptLegendTab::ToolTips() const { return kToolTips; }

BOOL CChartOptLegendTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  InitComboStrings(IDD_LOOK);  // the same combos under the same ids
  if (Graph().IsAdvancedDrawing()) Hide({IDC_LEGEND_FRAME_LABEL, IDC_LEGEND_FRAME});

  // Not `OnShowLegend`, which would move the legend to the right just because the page opens.
  Tick(IDC_SHOW_LEGEND, IsLegendShown());
  // Also selects the placement entry, which is why only the layout and the frame are selected
  // below.
  EnableLegendControls();
  // A layout index without a row gives null, and then no radio is ticked. Index 2, for example,
  // ticks IDC_TEXT_ON_MARKERS.
  if (const int* radio = RowAt(kLayoutRadios, LegendLayoutIndex(Graph()))) TickOnly(*radio, kLayoutRadios);
  Combo(IDC_LEGEND_FRAME).SetCurSel(LegendFrameIndex(Graph()));
  return TRUE;
}

void CChartOptLegendTab::EnableLegendControls() {
  const bool shown = IsTicked(IDC_SHOW_LEGEND);
  Enable(kLayoutRadios, shown);
  Enable(
      {IDC_LEGEND_LAYOUT_GROUP, IDC_LEGEND_FRAME_LABEL, IDC_LEGEND_FRAME, IDC_LEGEND_SIDE_LABEL, IDC_LEGEND_PLACEMENT},
      shown);
  // Read from the graph on each call, since switching the legend on may have moved it.
  Combo(IDC_LEGEND_PLACEMENT).SetCurSel(LegendPlacementIndex(Graph()));
}

void CChartOptLegendTab::OnShowLegend() {
  // Has to come before EnableLegendControls, which reads the resulting placement back from the
  // graph.
  ShowLegend(IsTicked(IDC_SHOW_LEGEND));
  EnableLegendControls();
  UpdatePreview(FALSE);
}

void CChartOptLegendTab::OnLayout(UINT id) {
  // The graph stores the radio's position and not its id: IDC_MARKERS_ABOVE is the fourth row, so
  // 3 is written.
  Graph().SetAttrSI(ATTR_LEGEND_LAYOUT, IndexOf(kLayoutRadios, static_cast<int>(id)));
  UpdatePreview(FALSE);
}

void CChartOptLegendTab::OnFrame() {
  SetLegendFrame(Graph(), Combo(IDC_LEGEND_FRAME).GetCurSel());
  UpdatePreview(FALSE);
}

/// The entries are in the order of PlacementMode.
void CChartOptLegendTab::OnPlacement() {
  PlaceDefaultElements(Graph().GetPlacementFlags(FALSE, FALSE), Combo(IDC_LEGEND_PLACEMENT).GetCurSel());
  UpdatePreview(FALSE);
}
