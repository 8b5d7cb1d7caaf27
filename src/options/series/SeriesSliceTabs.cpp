/*
 * Lets the user pull out, delete and restore the selected slices, with one implementation for pies
 * and funnels, whose classes differ only in their dialog template. The slider reads and writes the
 * graph directly. Deleting keeps a copy of the selection, which restoring puts back before it
 * resets the slider.
 */
#include "options/series/SeriesSliceTabs.h"

#include "resources/options/SliceIds.h"

namespace {

constexpr SliderTriple kDetach{IDC_DETACH_SLIDER, IDC_DETACH_EDIT, IDC_DETACH_SPIN, 0, 100};

constexpr ToolTip kToolTips[] = {
    {IDC_DETACH_SLIDER, IDS_TIP_DETACH_SLIDER}, {IDC_DETACH_EDIT, IDS_TIP_DETACH_EDIT},
    {IDC_DETACH_SPIN, IDS_TIP_DETACH_SPIN},     {IDC_DELETE_SLICE, IDS_TIP_DELETE_SLICE},
    {IDC_RESTORE_PIE, IDS_TIP_RESTORE_PIE},
};

}  // namespace

const MessageMap& CSeriesSliceTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_DELETE_SLICE, &CSeriesSliceTab::OnDeleteSlice),
                                  on::Clicked(IDC_RESTORE_PIE, &CSeriesSliceTab::OnRestorePie),
                              }};
  return map;
}

std::span<const ToolTip> CSeriesSliceTab::ToolTips() const { return kToolTips; }

BOOL CSeriesSliceTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  AddSliderTriple(kDetach);
  return TRUE;
}

int CSeriesSliceTab::GetSliderValue(int) {
  // SERIES_SELECTED makes the record stand for the selected slices rather than for a numbered
  // series.
  return Graph().Read(Selection(), ATTR_SLICE_DETACH, {SERIES_SELECTED, 0}).value;
}

void CSeriesSliceTab::OnSliderChanged(int, int value) {
  Graph().SetAttrSL(Selection(), ATTR_SLICE_DETACH, SeriesValue{SERIES_SELECTED, static_cast<short>(value)});
}

void CSeriesSliceTab::OnDeleteSlice() {
  // A second press would keep what the first has left of the selection, and an empty one stands for every slice.
  if (m_deletedSelection || !Selection()->HasSeriesItem(FALSE)) return;
  // The copy has to come before the deletion, which shrinks the selection.
  m_deletedSelection = Selection()->CloneForGraph(&Graph());
  Graph().SetAttrSL(Selection(), ATTR_SLICE_DELETED, SeriesValue{SERIES_SELECTED, true});
  UpdatePreview(FALSE);
}

void CSeriesSliceTab::OnRestorePie() {
  RestoreSlices();
  // The selection goes back before the detachment is reset below, so that the reset reaches the
  // slices that had been deleted too.
  if (m_deletedSelection) Selection()->CopyFrom(m_deletedSelection.get(), &Graph());
  // Dropping the copy lets OnDeleteSlice work again.
  m_deletedSelection.reset();
  ShowSliderValue(IDC_DETACH_SLIDER, 0);
  OnSliderChanged(IDC_DETACH_SLIDER, 0);
  UpdatePreview(FALSE);
}

CSeriesOptPieGeneralTab::CSeriesOptPieGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CSeriesSliceTab(host, env, graph, selection) {
  Create(IDD_SERIES_PIE_GENERAL, host);
}

CSeriesOptFunnelGeneralTab::CSeriesOptFunnelGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CSeriesSliceTab(host, env, graph, selection) {
  Create(IDD_SERIES_FUNNEL_GENERAL, host);
}
