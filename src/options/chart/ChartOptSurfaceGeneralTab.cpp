/*
 * Lets the user switch a 3D chart between kinds of surface. A combo index and a row of one table
 * stand for each other: opening the page looks up the graph's minor type to select an entry, and a
 * new choice takes the row back to the graph and redraws the preview.
 */
#include "options/chart/ChartOptSurfaceGeneralTab.h"

#include <algorithm>

#include "options/ComboRows.h"
#include "resources/options/AppearanceIds.h"

namespace {

/// In the order of the list.
constexpr short kSurfaceTypes[] = {MINOR_3D_SURFACE, MINOR_3D_SURFACE_WITH_SIDES, MINOR_3D_HONEYCOMB};

constexpr ToolTip kToolTips[] = {
    {IDC_WIREFRAME, IDS_TIP_WIREFRAME},
};

}  // namespace

CChartOptSurfaceGeneralTab::CChartOptSurfaceGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CAppearanceTab(host, env, graph, nullptr) {
  Create(IDD_SURFACE_GENERAL, host);
}

const MessageMap& CChartOptSurfaceGeneralTab::GetMessageMap() const {
  static const MessageMap map{CAppearanceTab::GetMessageMap(),
                              {on::SelChange(IDC_SURFACE_TYPE, &CChartOptSurfaceGeneralTab::OnSurfaceType)}};
  return map;
}

std::span<const ToolTip> CChartOptSurfaceGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOptSurfaceGeneralTab::OnInitDialog() {
  CAppearanceTab::OnInitDialog();
  // A minor type outside the table gives a negative index, which becomes 0, so the first entry is
  // selected while the graph keeps its own type.
  m_surfaceType.SetCurSel(std::max(IndexOf(kSurfaceTypes, Graph().GetChartType().minor), 0));
  InitWalls();
  return TRUE;
}

void CChartOptSurfaceGeneralTab::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_SURFACE_TYPE, m_surfaceType);
}

void CChartOptSurfaceGeneralTab::OnSurfaceType() {
  const short* minor = RowAt(kSurfaceTypes, m_surfaceType.GetCurSel());
  // With no entry selected the index is -1 and there is no row to write.
  if (!minor) return;
  Graph().SetChartType(MAJOR_3D, *minor);
  UpdatePreview(FALSE);
}
