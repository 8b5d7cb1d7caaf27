/*
 * Builds the gallery pages for pies, funnels, radar charts and gauges. The pie page first brings
 * the graph's type into line with its groups, and only then sets up its controls. The radar page
 * handles its two radios itself, through a message map that extends the base one. The gauge page
 * supplies a template and takes its behaviour from CGaugeDialPage.
 */
#include "charttype/GalleryRoundPages.h"

#include "framework/PieType.h"
#include "resources/charttype/FamilyPageIds.h"

namespace {

constexpr ToolTip kPieTips[] = {
    {IDC_PIE, IDS_TIP_PIE},
    {IDC_RING_PIE, IDS_TIP_RING_PIE},
    {IDC_PROPORTIONAL_PIES, IDS_TIP_PROPORTIONAL_PIES},
    {IDC_FLAT_PIE, IDS_TIP_FLAT_PIE},
    {IDC_ADVANCED_DRAWING, IDS_TIP_RENDERED_CHART},
    {IDC_CREATE_CHART, IDS_TIP_CREATE_CHART},
};

constexpr ToolTip kFunnelTips[] = {
    {IDC_FLAT_FUNNEL, IDS_TIP_FLAT_FUNNEL},
    {IDC_ADVANCED_DRAWING, IDS_TIP_RENDERED_CHART},
    {IDC_CREATE_CHART, IDS_TIP_CREATE_CHART},
};

}  // namespace

CGalleryPieTab::CGalleryPieTab(CWnd* gallery, CGraph* graph) : CGalleryPage(gallery, graph, kPieTips) {
  Create(IDD_GALLERY_PIE, gallery);
}

BOOL CGalleryPieTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  // Comes before the pie controls are set up, so that whatever they read from the graph is the
  // fitted type.
  FitTypeToGroups();
  InitAdvancedDrawingCheck();
  InitPieKindRadios();
  InitCircularPie2DCheck();
  return TRUE;
}

// Keeps the kind of pie and recomputes the minor type from that kind and the present number of
// groups. A graph that is no pie is left alone, because its minor type has no pie kind to read.
void CGalleryPieTab::FitTypeToGroups() {
  CGraph& graph = Graph();
  if (!graph.IsPieChart()) return;
  graph.SetChartType(MAJOR_PIE, PieMinor(PieKindOf(graph.GetChartType().minor), graph.GetSGCount().groups));
}

CGalleryFunnelTab::CGalleryFunnelTab(CWnd* gallery, CGraph* graph) : CGalleryPage(gallery, graph, kFunnelTips) {
  Create(IDD_GALLERY_FUNNEL, gallery);
}

BOOL CGalleryFunnelTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  InitFunnel2DCheck();
  return TRUE;
}

CGalleryRadarTab::CGalleryRadarTab(CWnd* gallery, CGraph* graph) : CGalleryPage(gallery, graph) {
  Create(IDD_GALLERY_RADAR, gallery);
}

BOOL CGalleryRadarTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  // Any minor type other than the stacked one ticks the line radio.
  Tick(Graph().GetChartType().minor == MINOR_RADAR_STACKED ? IDC_RADAR_STACKED : IDC_RADAR_LINE);
  return TRUE;
}

const MessageMap& CGalleryRadarTab::GetMessageMap() const {
  static const MessageMap map{CGalleryPage::GetMessageMap(),
                              {
                                  on::Clicked(IDC_RADAR_LINE, &CGalleryRadarTab::OnLayout),
                                  on::Clicked(IDC_RADAR_STACKED, &CGalleryRadarTab::OnLayout),
                              }};
  return map;
}

// Serves both radios, and `id` tells them apart. The type is set first, so that the preview shows
// the new layout.
void CGalleryRadarTab::OnLayout(UINT id) {
  Graph().SetChartType(MAJOR_SPECIAL, id == IDC_RADAR_STACKED ? MINOR_RADAR_STACKED : MINOR_RADAR);
  UpdatePreview(FALSE);
}

CGalleryGaugeTab::CGalleryGaugeTab(CWnd* gallery, CGraph* graph) : CGaugeDialPage(gallery, nullptr, graph, nullptr) {
  Create(IDD_GALLERY_GAUGE, gallery);
}
