/*
 * Divides the series of a chart between its two data axes and, for a bipolar chart, sets where the
 * axes meet. The graph's ATTR_SERIES_ON_Y2 is the record of who is where; the two list boxes are
 * only a view of it and are filled anew after a move. Selecting in one list clears the other, so
 * the swap button has one direction at a time.
 */
#include "options/chart/ChartOptDualYTab.h"

#include "mfc/DataExchange.h"
#include "options/SeriesName.h"
#include "resources/options/AxesIds.h"

namespace {

constexpr ToolTip kToolTips[] = {
    {IDC_Y1_SERIES, IDS_TIP_Y1_SERIES},       {IDC_Y2_SERIES, IDS_TIP_Y2_SERIES},
    {IDC_SPLIT_SLIDER, IDS_TIP_SPLIT_SLIDER}, {IDC_SPLIT_EDIT, IDS_TIP_SPLIT_EDIT},
    {IDC_SPLIT_SPIN, IDS_TIP_SPLIT_SPIN},     {IDC_SWAP_AXES, IDS_TIP_SWAP_AXES},
};

constexpr SliderTriple kSplitPosition{IDC_SPLIT_SLIDER, IDC_SPLIT_EDIT, IDC_SPLIT_SPIN, 10, 90};
// A multiple-selection list box takes index -1 in SetSel to mean all of its items.
constexpr int kAllItems = -1;

// An empty list gives 0 < 0, so it counts as having no unselected item.
bool HasUnselectedItem(const CListBox& list) { return list.GetSelCount() < list.GetCount(); }

}  // namespace

CChartOptDualYTab::CChartOptDualYTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_MULTI_AXES, host);
}

const MessageMap& CChartOptDualYTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::SelChange(IDC_Y1_SERIES, &CChartOptDualYTab::OnListSelection),
                                  on::SelChange(IDC_Y2_SERIES, &CChartOptDualYTab::OnListSelection),
                                  on::Clicked(IDC_SWAP_AXES, &CChartOptDualYTab::OnSwap),
                              }};
  return map;
}

void CChartOptDualYTab::DoDataExchange(CDataExchange* exchange) {
  // FillLists and UpdateSwapButton work through these members, so they must be bound before either
  // is called.
  DDX_Control(exchange, IDC_SWAP_AXES, m_swapButton);
  DDX_Control(exchange, IDC_Y2_SERIES, m_y2List);
  DDX_Control(exchange, IDC_Y1_SERIES, m_y1List);
}

std::span<const ToolTip> CChartOptDualYTab::ToolTips() const { return kToolTips; }

BOOL CChartOptDualYTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  if (Graph().IsBipolar()) {
    BindSlider(kSplitPosition, ATTR_AXIS_SPLIT_POSITION);
    BindCheck(IDC_SHOW_AXIS_SPLIT, ATTR_AXIS_SPLIT_SHOWN);
  } else {
    Hide(kSplitPosition);
    Hide({IDC_SPLIT_LABEL, IDC_SHOW_AXIS_SPLIT});
  }
  FillLists();
  UpdateSwapButton();
  return TRUE;
}

void CChartOptDualYTab::FillLists() {
  // Emptying the lists also drops their selections, so callers follow up with UpdateSwapButton.
  m_y1List.ResetContent();
  m_y2List.ResetContent();
  for (short series = 0, count = Graph().GetSGCount().series; series < count; ++series) {
    CListBox& list = Graph().Read(ATTR_SERIES_ON_Y2, {series, 0}).value ? m_y2List : m_y1List;
    list.AddString(SeriesName(Graph(), series), series);
  }
}

/// Neither axis may lose its last series.
void CChartOptDualYTab::UpdateSwapButton() {
  const bool fromY1 = m_y1List.GetSelCount() > 0;
  const bool fromY2 = m_y2List.GetSelCount() > 0;
  // With three series on Y1 and one on Y2, selecting one on Y1 gives 1 < 3 and 0 < 1, and the
  // button is enabled. Selecting the only one on Y2 gives 1 < 1, and it is disabled.
  m_swapButton.EnableWindow((fromY1 || fromY2) && HasUnselectedItem(m_y1List) && HasUnselectedItem(m_y2List));
  m_swapButton.SetWindowText(fromY1 ? L">>" : fromY2 ? L"<<" : L"><");
}

void CChartOptDualYTab::OnListSelection(UINT listId) {
  (listId == IDC_Y1_SERIES ? m_y2List : m_y1List).SetSel(kAllItems, FALSE);
  UpdateSwapButton();
}

void CChartOptDualYTab::MoveSelected(const CListBox& list, bool toY2) {
  for (int item = 0; item < list.GetCount(); ++item) {
    if (!list.GetSel(item)) continue;
    // Changes the graph only. The list keeps its items and selection, so the indices of the loop
    // stay valid.
    Graph().SetAttrSI(ATTR_SERIES_ON_Y2, SeriesValue{static_cast<short>(list.GetItemData(item)), toY2});
  }
}

void CChartOptDualYTab::OnSwap() {
  // The button is about to be disabled, and the keyboard would be lost with it.
  (m_y1List.GetSelCount() > 0 ? m_y1List : m_y2List).SetFocus();

  // Both calls read the selections and so must run before FillLists clears them. The list without
  // a selection moves nothing.
  MoveSelected(m_y1List, true);
  MoveSelected(m_y2List, false);
  FillLists();
  UpdateSwapButton();
  UpdatePreview(FALSE);
}
