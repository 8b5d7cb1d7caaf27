/*
 * Sets up the appearance page for bars and columns and hides the rows that do not fit the graph at
 * hand. The small predicates at the top decide from family, dimension, stacking and axis kind, and
 * OnInitDialog binds the controls first and then asks them what to show. The controls write
 * through the bindings that the base class sets up.
 */
#include "options/chart/ChartOptBarGeneralTab.h"

#include "resources/options/AppearanceIds.h"

namespace {

constexpr SliderTriple kOverlap{IDC_OVERLAP_SLIDER, IDC_OVERLAP_EDIT, IDC_OVERLAP_SPIN, -100, 100};

bool HasFlatBars(const CGraph& graph) { return IsBarFamily(GetChartFamily(&graph)) && !graph.Is3D(); }

bool HasStacks(const CGraph& graph) { return graph.IsStackedChart() || graph.IsPercentChart(); }

/// Whether the risers of a group stand side by side.
bool HasClusters(const CGraph& graph) {
  // Stacked and percent charts put the risers of a group on top of one another, so an overlap
  // between neighbours has nothing to act on.
  return HasFlatBars(graph) && !HasStacks(graph) && !graph.IsNumericAxis(AxisKind::Group) &&
         !graph.IsDateAxis(AxisKind::Group);
}

/// The lines would run through the stacks of a second axis, unless that has a half of the plot to itself.
bool CanConnectStacks(const CGraph& graph) {
  // A stacked chart with one Y axis passes; with dual axes it passes only if it is also bipolar.
  return HasFlatBars(graph) && HasStacks(graph) && (!graph.IsDualYAxes() || graph.IsBipolar());
}

constexpr ToolTip kToolTips[] = {
    {IDC_SHAPE, IDS_TIP_RISER_SHAPE},
    {IDC_CONNECT_LINES, IDS_TIP_CONNECT_STACKS},
    {IDC_OVERLAP_SLIDER, IDS_TIP_OVERLAP_SLIDER},
    {IDC_OVERLAP_EDIT, IDS_TIP_OVERLAP_EDIT},
    {IDC_OVERLAP_SPIN, IDS_TIP_OVERLAP_SPIN},
    {IDC_SQUARE_BASE, IDS_TIP_SQUARE_BASE},
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},
};

}  // namespace

CChartOptBarGeneralTab::CChartOptBarGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CAppearanceTab(host, env, graph, nullptr) {
  Create(IDD_BAR_GENERAL, host);
}

const MessageMap& CChartOptBarGeneralTab::GetMessageMap() const {
  static const MessageMap map{CAppearanceTab::GetMessageMap(),
                              {on::Clicked(IDC_SQUARE_BASE, &CChartOptBarGeneralTab::OnSquareBase)}};
  return map;
}

std::span<const ToolTip> CChartOptBarGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOptBarGeneralTab::OnInitDialog() {
  CAppearanceTab::OnInitDialog();
  InitGapWidth();
  BindSlider(kOverlap, ATTR_RISER_OVERLAP);
  InitShapeCombo(IDC_SHAPE);
  InitDepthControls();
  LinkRenderDepth();
  InitConnectSmoothChecks(TRUE, FALSE);
  InitWalls();

  if (Family() == ChartFamily::Histogram) SetHelpID(HID_HISTOGRAM_GENERAL);
  if (Family() == ChartFamily::Waterfall) Hide({IDC_SHAPE_LABEL, IDC_SHAPE});
  // The slider is bound above in either case; here its row is only taken out of sight.
  if (!HasClusters(Graph())) {
    Hide(IDC_OVERLAP_LABEL);
    Hide(kOverlap);
  }
  Show(IDC_SQUARE_BASE, Graph().Is3D());
  if (CanConnectStacks(Graph())) {
    Show(IDC_SERIES_LINES);
    BindCheck(IDC_SERIES_LINES, ATTR_SERIES_LINES_SHOWN);
  }
  return TRUE;
}

void CChartOptBarGeneralTab::EnableDepthControls(BOOL depthUsed) {
  CAppearanceTab::EnableDepthControls(depthUsed);
  // Comes after the base call, so the direction controls end disabled under advanced drawing,
  // whatever depthUsed was.
  if (Graph().IsAdvancedDrawing()) EnableDirectionControls(false);
}

/// The engine has no attribute for it.
void CChartOptBarGeneralTab::OnSquareBase() { UpdatePreview(FALSE); }
