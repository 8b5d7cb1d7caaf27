/*
 * Sets up the pages on which a chart's subtype is chosen, one class per family or group of
 * families. Each constructor creates its dialog from a template, and OnInitDialog, where a page
 * has one, runs the base setup first and then has helpers inherited from the base page put the
 * controls in step with the graph. The tables pair control ids with tooltip strings and are handed
 * out through ToolTips. No page here handles a message of its own, so the response to a click is
 * left to the base.
 */
#include "options/chart/LayoutTabs.h"

#include "resources/options/ChartLayoutIds.h"

namespace {

// Also the fallback of the bar page: any family other than line and area gets these texts.
constexpr ToolTip kBarTips[] = {
    {IDC_LAYOUT_CLUSTERED, IDS_TIP_CLUSTERED}, {IDC_LAYOUT_3D, IDS_TIP_3D_RISER},
    {IDC_LAYOUT_STACKED, IDS_TIP_STACKED},     {IDC_LAYOUT_PERCENT, IDS_TIP_PERCENT_CHART},
    {IDC_DUAL_AXES, IDS_TIP_DUAL_AXES},        {IDC_SPLIT_DUAL_AXES, IDS_TIP_SPLIT_AXES},
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},
};

// Covers the same controls as the bar table, with other texts for the absolute and the 3D layout.
constexpr ToolTip kLineTips[] = {
    {IDC_LAYOUT_CLUSTERED, IDS_TIP_ABSOLUTE_LINE},
    {IDC_LAYOUT_3D, IDS_TIP_3D_LINE},
    {IDC_LAYOUT_STACKED, IDS_TIP_STACKED},
    {IDC_LAYOUT_PERCENT, IDS_TIP_PERCENT_CHART},
    {IDC_DUAL_AXES, IDS_TIP_DUAL_AXES},
    {IDC_SPLIT_DUAL_AXES, IDS_TIP_SPLIT_AXES},
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},
};

// Unlike the bar and line tables, this one has no entry for IDC_USE_DEPTH.
constexpr ToolTip kAreaTips[] = {
    {IDC_LAYOUT_CLUSTERED, IDS_TIP_ABSOLUTE_AREA}, {IDC_LAYOUT_3D, IDS_TIP_3D_AREA},
    {IDC_LAYOUT_STACKED, IDS_TIP_STACKED_AREA},    {IDC_LAYOUT_PERCENT, IDS_TIP_PERCENT_AREA},
    {IDC_DUAL_AXES, IDS_TIP_AREA_DUAL_AXES},       {IDC_SPLIT_DUAL_AXES, IDS_TIP_AREA_SPLIT_AXES},
};

constexpr ToolTip kBubbleTips[] = {
    {IDC_BUBBLE_TRIPLES, IDS_TIP_BUBBLE_TRIPLES},
    {IDC_BUBBLE_LABELLED, IDS_TIP_BUBBLE_LABELLED},
    {IDC_DUAL_AXES, IDS_TIP_BUBBLE_DUAL_AXES},
    {IDC_USE_DEPTH, IDS_TIP_BUBBLE_DEPTH},
};

constexpr ToolTip kScatterTips[] = {
    {IDC_SCATTER_PAIRS, IDS_TIP_SCATTER_PAIRS},
    {IDC_SCATTER_LABELLED, IDS_TIP_SCATTER_LABELLED},
    {IDC_DUAL_AXES, IDS_TIP_SCATTER_DUAL_AXES},
    {IDC_USE_DEPTH, IDS_TIP_SCATTER_DEPTH},
};

// Lists two sets of controls, the plain ids and those ending in ALTERNATE. The flat pie check has
// the same text in both.
constexpr ToolTip kPieTips[] = {
    {IDC_PIE, IDS_TIP_PIE},
    {IDC_RING_PIE, IDS_TIP_RING_PIE},
    {IDC_PROPORTIONAL_PIES, IDS_TIP_PIE_SIZE},
    {IDC_FLAT_PIE, IDS_TIP_FLAT_PIE},
    {IDC_PIE_TYPE_ALTERNATE, IDS_TIP_PIE_TYPE},
    {IDC_PROPORTIONAL_PIES_ALTERNATE, IDS_TIP_PROPORTIONAL_PIES},
    {IDC_FLAT_PIE_ALTERNATE, IDS_TIP_FLAT_PIE},
};

constexpr ToolTip kSurfaceTips[] = {
    {IDC_SURFACE_PLAIN, IDS_TIP_SURFACE_PLAIN},
    {IDC_SURFACE_WITH_SIDES, IDS_TIP_SURFACE_WITH_SIDES},
    {IDC_SURFACE_HONEYCOMB, IDS_TIP_SURFACE_HONEYCOMB},
    {IDC_SURFACE_CONTOUR, IDS_TIP_SURFACE_CONTOUR},
};

constexpr ToolTip kHistogramTips[] = {
    {IDC_HORIZONTAL, IDS_TIP_HORIZONTAL_HISTOGRAM},
    {IDC_VERTICAL, IDS_TIP_VERTICAL_HISTOGRAM},
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},
};

constexpr ToolTip k3DScatterTips[] = {
    {IDC_3D_SCATTER_PLAIN, IDS_TIP_3D_SCATTER_PLAIN},
    {IDC_3D_SCATTER_LABELLED, IDS_TIP_3D_SCATTER_LABELLED},
};

constexpr ToolTip kFunnelTips[] = {
    {IDC_FLAT_FUNNEL, IDS_TIP_FLAT_FUNNEL},
};

}  // namespace

CChartOptBarLayoutTab::CChartOptBarLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  // Create has to run in this constructor and not in the base's: it leads to OnInitDialog, and a
  // virtual call made while the base is being constructed would not reach the override of this
  // class. The other pages follow the same pattern.
  Create(IDD_BAR_LAYOUT, host);
}

// One dialog template serves three kinds of chart, so the texts are picked by the family the graph
// has at the time of the call.
std::span<const ToolTip> CChartOptBarLayoutTab::ToolTips() const {
  if (Family() == ChartFamily::Area) return kAreaTips;
  return Family() == ChartFamily::Line ? kLineTips : kBarTips;
}

BOOL CChartOptBarLayoutTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  const ChartFamily family = Family();
  // Horizontal bars are not offered the 3D layout.
  if (family == ChartFamily::HorizontalBar) Hide(IDC_LAYOUT_3D);
  // The template's own labels are worded for bars. Lines and areas are not clustered side by side,
  // so that choice is called absolute for them, and the 3D one is named after the family.
  if (family == ChartFamily::Line || family == ChartFamily::Area) {
    SetLabel(IDC_LAYOUT_CLUSTERED, IDS_LAYOUT_ABSOLUTE);
    SetLabel(IDC_LAYOUT_3D, family == ChartFamily::Line ? IDS_LAYOUT_3D_LINE : IDS_LAYOUT_3D_AREA);
  }
  InitLayoutRadios();
  // The bar page passes TRUE, while the bubble and scatter pages pass FALSE; their tooltip tables
  // have no entry for splitting the axes.
  InitDualAxesChecks(TRUE);
  return TRUE;
}

CChartOptBubbleLayoutTab::CChartOptBubbleLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_BUBBLE_LAYOUT, host);
}

std::span<const ToolTip> CChartOptBubbleLayoutTab::ToolTips() const { return kBubbleTips; }

// The format radios say how the data is laid out, triples or labelled triples, and are set up
// apart from the axes checks, which other pages share.
BOOL CChartOptBubbleLayoutTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  InitBubbleFormatRadios();
  InitDualAxesChecks(FALSE);
  return TRUE;
}

CChartOptScatterLayoutTab::CChartOptScatterLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_SCATTER_LAYOUT, host);
}

std::span<const ToolTip> CChartOptScatterLayoutTab::ToolTips() const { return kScatterTips; }

// Same course as the bubble page, but with the radios for pairs and labelled pairs.
BOOL CChartOptScatterLayoutTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  InitScatterFormatRadios();
  InitDualAxesChecks(FALSE);
  return TRUE;
}

CChartOptPieLayoutTab::CChartOptPieLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_PIE_LAYOUT, host);
}

std::span<const ToolTip> CChartOptPieLayoutTab::ToolTips() const { return kPieTips; }

// The kind, pie or ring, and the flat look are separate settings, so a radio group and a check are
// each set up from the graph.
BOOL CChartOptPieLayoutTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  InitPieKindRadios();
  InitCircularPie2DCheck();
  return TRUE;
}

CChartOptSurfaceLayoutTab::CChartOptSurfaceLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_SURFACE_LAYOUT, host);
}

std::span<const ToolTip> CChartOptSurfaceLayoutTab::ToolTips() const { return kSurfaceTips; }

BOOL CChartOptSurfaceLayoutTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  InitSurfaceKindRadios();
  return TRUE;
}

CChartOptHistogramLayoutTab::CChartOptHistogramLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_HISTOGRAM_LAYOUT, host);
}

std::span<const ToolTip> CChartOptHistogramLayoutTab::ToolTips() const { return kHistogramTips; }

BOOL CChartOptHistogramLayoutTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  InitOrientationRadios();
  return TRUE;
}

CChartOptStockLayoutTab::CChartOptStockLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  // Nothing is overridden for this page, so it opens with the base's setup and the base's
  // tooltips.
  Create(IDD_STOCK_LAYOUT, host);
}

CChartOpt3DScatterLayoutTab::CChartOpt3DScatterLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_3D_SCATTER_LAYOUT, host);
}

std::span<const ToolTip> CChartOpt3DScatterLayoutTab::ToolTips() const { return k3DScatterTips; }

// The choice is a single boolean in the graph. Both radios are set from it with opposite values,
// so exactly one of them is on when the page opens, whatever the template says.
BOOL CChartOpt3DScatterLayoutTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  Init3DScatterDropLines();
  const bool labelled = Graph().Read(ATTR_3D_SCATTER_LABELLED);
  Tick(IDC_3D_SCATTER_LABELLED, labelled);
  Tick(IDC_3D_SCATTER_PLAIN, !labelled);
  return TRUE;
}

CChartOptFunnelLayoutTab::CChartOptFunnelLayoutTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CBasePageTab(host, env, graph, nullptr) {
  Create(IDD_FUNNEL_LAYOUT, host);
}

std::span<const ToolTip> CChartOptFunnelLayoutTab::ToolTips() const { return kFunnelTips; }

// A funnel has just one choice here, so a check takes the place of the radios that other pages
// have.
BOOL CChartOptFunnelLayoutTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  InitFunnel2DCheck();
  return TRUE;
}
