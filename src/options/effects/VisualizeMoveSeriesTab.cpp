/*
 * Shows where the selected series stand in their stacks and writes a new position when a radio is
 * clicked. The table of radios translates both ways, from position to radio on opening and from
 * radio to position on a click.
 */
#include "options/effects/VisualizeMoveSeriesTab.h"

#include "options/ComboRows.h"
#include "resources/options/EffectIds.h"

namespace {

/// Indexed by SeriesPosition.
constexpr int kRadios[] = {IDC_SERIES_IN_PLACE, IDC_SERIES_ON_TOP, IDC_SERIES_ON_BOTTOM};

constexpr ToolTip kToolTips[] = {
    {IDC_SERIES_ON_TOP, IDS_TIP_SERIES_ON_TOP},
    {IDC_SERIES_IN_PLACE, IDS_TIP_SERIES_IN_PLACE},
    {IDC_SERIES_ON_BOTTOM, IDS_TIP_SERIES_ON_BOTTOM},
};

}  // namespace

CVisualizeMoveSeriesTab::CVisualizeMoveSeriesTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CBasePageTab(host, env, graph, selection) {
  Create(IDD_MOVE_SERIES, host);
}

const MessageMap& CVisualizeMoveSeriesTab::GetMessageMap() const {
  static const MessageMap map{
      CBasePageTab::GetMessageMap(),
      {on::ClickedRange(IDC_SERIES_ON_TOP, IDC_SERIES_ON_BOTTOM, &CVisualizeMoveSeriesTab::OnPosition)}};
  return map;
}

std::span<const ToolTip> CVisualizeMoveSeriesTab::ToolTips() const { return kToolTips; }

BOOL CVisualizeMoveSeriesTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  // Stands if the call below leaves the position unset. The result indexes kRadios and so must be
  // 0, 1 or 2.
  int position = SERIES_AT_INITIAL_POSITION;
  Graph().GetMoveSeriesPosition(Selection(), &position);
  TickOnly(kRadios[position], kRadios);
  return TRUE;
}

void CVisualizeMoveSeriesTab::OnPosition(UINT id) {
  Graph().SetMoveSeriesPosition(Selection(), IndexOf(kRadios, static_cast<int>(id)));
  UpdatePreview(FALSE);
}
