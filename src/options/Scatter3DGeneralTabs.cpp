/*
 * Implements two pages for the look of a 3D scatter, one for the whole chart and one for a
 * selection. Their common base connects a slider, an edit and a spin button to a single attribute
 * of the graph, whichever page shows them. Each page creates its window from its own template and
 * then sets up its controls in OnInitDialog, after the base class has done its part.
 */
#include "options/Scatter3DGeneralTabs.h"

#include "resources/options/Scatter3DIds.h"

namespace {

constexpr int kMaxMarkerSize = 1500;

// Only the chart page returns this table; the ids in it are those of that page's controls.
constexpr ToolTip kToolTips[] = {
    {IDC_SHAPE, IDS_TIP_SERIES_SHAPE},
    {IDC_MARKER_SIZE_SLIDER, IDS_TIP_3D_MARKER_SIZE_SLIDER},
    {IDC_MARKER_SIZE_EDIT, IDS_TIP_3D_MARKER_SIZE_EDIT},
    {IDC_TIE_TO_FLOOR, IDS_TIP_TIE_TO_FLOOR},
    {IDC_TIE_TO_LEFT_WALL, IDS_TIP_TIE_TO_LEFT_WALL},
    {IDC_3D_TIE_TO_RIGHT_WALL, IDS_TIP_TIE_TO_RIGHT_WALL},
    {IDC_TIE_TO_NEIGHBOR, IDS_TIP_TIE_TO_NEIGHBOR},
};

}  // namespace

// Both pages come through here, so their sliders share the range from 0 to kMaxMarkerSize.
void CScatter3DGeneralTab::InitMarkerSize(int sliderId, int editId, int spinId) {
  AddSliderTriple(sliderId, editId, spinId, 0, kMaxMarkerSize);
}

// The id is ignored because each page has just one slider. With a second one, this method and
// OnSliderChanged would have to tell them apart, or both sliders would move the marker size.
int CScatter3DGeneralTab::GetSliderValue(int) { return Graph().Read(ATTR_3D_MARKER_SIZE); }

void CScatter3DGeneralTab::OnSliderChanged(int, int value) { Graph().SetAttrSI(ATTR_3D_MARKER_SIZE, value); }

CChartOpt3DScatterGeneralTab::CChartOpt3DScatterGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CScatter3DGeneralTab(host, env, graph, nullptr) {
  // Create runs in this constructor rather than in the base's, so virtual calls made during
  // creation reach this class's overrides.
  Create(IDD_3D_SCATTER_GENERAL, host);
}

std::span<const ToolTip> CChartOpt3DScatterGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOpt3DScatterGeneralTab::OnInitDialog() {
  CScatter3DGeneralTab::OnInitDialog();
  InitMarkerSize(IDC_MARKER_SIZE_SLIDER, IDC_MARKER_SIZE_EDIT, IDC_MARKER_SIZE_SPIN);
  Init3DScatterDropLines();
  // The group knows this check by the id that it has in the gallery.
  BindCheck(IDC_3D_TIE_TO_RIGHT_WALL, ATTR_3D_TIE_TO_RIGHT_WALL);
  InitShapeCombo(IDC_SHAPE);
  return TRUE;
}

CSeriesOpt3DScatterGeneralTab::CSeriesOpt3DScatterGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph,
                                                             CSelList* selection)
    : CScatter3DGeneralTab(host, env, graph, selection) {
  Create(IDD_SERIES_3D_SCATTER_GENERAL, host);
}

BOOL CSeriesOpt3DScatterGeneralTab::OnInitDialog() {
  CScatter3DGeneralTab::OnInitDialog();
  Init3DScatterDropLines();
  InitMarkerSize(IDC_3D_SERIES_SIZE_SLIDER, IDC_3D_SERIES_SIZE_EDIT, IDC_3D_SERIES_SIZE_SPIN);
  InitShapeCombo(IDC_3D_SERIES_SHAPE);
  return TRUE;
}
