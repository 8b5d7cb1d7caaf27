#include "options/chart/ChartOptSurfaceGeneralTab.h"

#include <algorithm>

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
  const auto type = std::ranges::find(kSurfaceTypes, Graph().GetChartType().minor);
  m_surfaceType.SetCurSel(type == std::end(kSurfaceTypes) ? 0 : static_cast<int>(type - kSurfaceTypes));
  InitWalls();
  return TRUE;
}

void CChartOptSurfaceGeneralTab::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_SURFACE_TYPE, m_surfaceType);
}

void CChartOptSurfaceGeneralTab::OnSurfaceType() {
  const std::size_t index = m_surfaceType.GetCurSel();
  if (index >= std::size(kSurfaceTypes)) return;
  Graph().SetChartType(MAJOR_3D, kSurfaceTypes[index]);
  UpdatePreview(FALSE);
}
