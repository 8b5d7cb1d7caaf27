/*
 * Chooses the options page for a graph by looking up its chart family in a table of factory
 * functions. The table stores plain function pointers, which works because Make gives every page
 * class the same signature and return type.
 */
#include "charttype/GalleryPages.h"

#include "charttype/GalleryAxisPages.h"
#include "charttype/GalleryPointPages.h"
#include "charttype/GalleryRoundPages.h"

namespace {

template <class Page>
std::unique_ptr<CBasePageTab> Make(CWnd* gallery, CGraph* graph) {
  return std::make_unique<Page>(gallery, graph);
}

struct FamilyPage {
  ChartFamily family;
  std::unique_ptr<CBasePageTab> (*make)(CWnd* gallery, CGraph* graph);
};

constexpr FamilyPage kPages[] = {
    {ChartFamily::Pie, Make<CGalleryPieTab>},
    {ChartFamily::Scatter, Make<CGalleryScatterTab>},
    {ChartFamily::Bubble, Make<CGalleryBubbleTab>},
    {ChartFamily::Radar, Make<CGalleryRadarTab>},
    {ChartFamily::Area, Make<CGalleryAreaTab>},
    {ChartFamily::Surface, Make<CGallerySurfaceTab>},
    {ChartFamily::Stock, Make<CGalleryStockTab>},
    {ChartFamily::Line, Make<CGalleryLineTab>},
    {ChartFamily::Histogram, Make<CGalleryHistogramTab>},
    {ChartFamily::Waterfall, Make<CGalleryWaterFallTab>},
    {ChartFamily::Scatter3D, Make<CGallery3DScatterTab>},
    {ChartFamily::Gantt, Make<CGalleryGanttTab>},
    {ChartFamily::Gauge, Make<CGalleryGaugeTab>},
    {ChartFamily::Funnel, Make<CGalleryFunnelTab>},
};

}  // namespace

std::unique_ptr<CBasePageTab> CreateGalleryPage(CWnd* gallery, CGraph* graph) {
  const ChartFamily family = GetChartFamily(graph);
  for (const FamilyPage& page : kPages) {
    if (page.family == family) return page.make(gallery, graph);
  }
  // A family with no row in kPages gets the bar page, so a new family shows bar options until it
  // has a row of its own.
  return Make<CGalleryBarTab>(gallery, graph);
}

// The scatter and bubble pages don't use this; InitPointOptions calls the dual-axes helper with
// FALSE instead.
void CGalleryPage::InitGroupAxisControls() {
  InitLayoutRadios();
  InitDualAxesChecks(TRUE);
  InitUseDepthCheck(IDC_USE_DEPTH);
  InitAdvancedDrawingCheck();
}
