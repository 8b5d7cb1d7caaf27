/*
 * Creates a page with a single check from its dialog template, and sets that check up through the
 * base class once the base has initialised the dialog.
 */
#include "options/series/SeriesOptLabelTab.h"

#include "resources/options/LabelIds.h"

CSeriesOptLabelTab::CSeriesOptLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CBasePageTab(host, env, graph, selection) {
  Create(IDD_SERIES_LABELS, host);
}

std::span<const ToolTip> CSeriesOptLabelTab::ToolTips() const {
  static constexpr ToolTip kToolTips[] = {{IDC_SHOW_DATA_LABELS, IDS_TIP_SHOW_DATA_LABELS}};
  return kToolTips;
}

BOOL CSeriesOptLabelTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  InitDataLabelsCheck();
  return TRUE;
}
