/*
 * Turns a page kind into a new page of the options dialog. A constant table pairs kinds with
 * function pointers; CreateOptionsPage searches it for the kind and calls the function it finds
 * with the caller's context. Those functions come from two templates, one for pages that edit the
 * whole chart and one for pages that edit a selection, and from two small functions for number
 * formats. Nothing is kept between calls, and the caller owns the page it gets.
 */
#include "options/OptionsPages.h"

#include <algorithm>
#include <new>

#include "format/number/NumberFormatDlgTab.h"
#include "options/Scatter3DGeneralTabs.h"
#include "options/chart/ChartOpt3DScatterDisplayStatusTab.h"
#include "options/chart/ChartOpt3DScatterLookTab.h"
#include "options/chart/ChartOptAreaGeneralTab.h"
#include "options/chart/ChartOptBarGeneralTab.h"
#include "options/chart/ChartOptBubbleGeneralTab.h"
#include "options/chart/ChartOptDisplayStatusTab.h"
#include "options/chart/ChartOptDualYTab.h"
#include "options/chart/ChartOptFunnelGeneralTab.h"
#include "options/chart/ChartOptGridlineTab.h"
#include "options/chart/ChartOptLabelTab.h"
#include "options/chart/ChartOptLegendTab.h"
#include "options/chart/ChartOptLineGeneralTab.h"
#include "options/chart/ChartOptLookTab.h"
#include "options/chart/ChartOptPieGeneralTab.h"
#include "options/chart/ChartOptRadarGeneralTab.h"
#include "options/chart/ChartOptScatterGeneralTab.h"
#include "options/chart/ChartOptSurfaceGeneralTab.h"
#include "options/chart/ChartOptTitleTab.h"
#include "options/chart/GaugeTabs.h"
#include "options/chart/LayoutTabs.h"
#include "options/chart/SliceDisplayTabs.h"
#include "options/chart/SliceLabelTabs.h"
#include "options/chart/StockTabs.h"
#include "options/effects/VisualizeGlowingTab.h"
#include "options/effects/VisualizeMoveSeriesTab.h"
#include "options/effects/VisualizeSuppressionTab.h"
#include "options/effects/VisualizeTransparencyTab.h"
#include "options/series/SeriesOptBarGeneralTab.h"
#include "options/series/SeriesOptLabelTab.h"
#include "options/series/SeriesOptLineGeneralTab.h"
#include "options/series/SeriesOptTrendlineTab.h"
#include "options/series/SeriesSliceTabs.h"
#include "resources/options/OptionsIds.h"

namespace {

using enum OptionsPageKind;
using PagePtr = std::unique_ptr<CBasePageTab>;

// Passes the selection through as it is, so a class used here needs a constructor that takes all
// four values. A class may serve both modes: CChartOptPieLabelTab is listed under this template
// for SeriesPieLabels and under OnChart for PieLabels.
template <class Page>
PagePtr OnSelection(const OptionsPageContext& context) {
  return std::make_unique<Page>(context.host, context.env, context.graph, context.selection);
}

// Makes a page for the whole chart from a class with either form of constructor.
// CChartOpt3DScatterGeneralTab takes host, environment and graph, so it gets just these; a class
// that cannot be built from three values gets a null selection as the fourth.
template <class Page>
PagePtr OnChart(const OptionsPageContext& context) {
  // The choice is made at compile time and the other branch is not instantiated, so a page class
  // needs only one of the two constructors to compile.
  if constexpr (std::is_constructible_v<Page, CWnd*, CDrawEnv*, CGraph*>) {
    return std::make_unique<Page>(context.host, context.env, context.graph);
  } else {
    // The context is rebuilt with a null selection, so that a selection held by the caller's
    // context never reaches a page meant for the whole chart.
    return OnSelection<Page>({context.host, context.env, context.graph, nullptr});
  }
}

// Both number pages are the same class and differ in the selection and the help id. The family
// picks the attribute to edit: a pie edits ATTR_SLICE_FORMAT, and every other family, funnels
// included, edits ATTR_DATA_FORMAT.
PagePtr NumberPage(const OptionsPageContext& context, CSelList* selection, UINT helpId) {
  const auto format = GetChartFamily(context.graph) == ChartFamily::Pie ? ATTR_SLICE_FORMAT : ATTR_DATA_FORMAT;
  return std::make_unique<CNumberFormatDlgTab>(context.host, context.env, format, context.graph, selection, helpId);
}

// Passes null even when the context has a selection, as OnChart does.
PagePtr ChartNumbers(const OptionsPageContext& context) { return NumberPage(context, nullptr, HID_CHART_NUMBERS); }

PagePtr SelectionNumbers(const OptionsPageContext& context) {
  return NumberPage(context, context.selection, HID_SERIES_NUMBERS);
}

// A plain function pointer is enough because the makers capture nothing, and it lets the whole
// table be a compile-time constant.
struct PageFactory {
  OptionsPageKind kind;
  PagePtr (*make)(const OptionsPageContext&);
};

// The search stops at the first match, so a second row for the same kind would never be used. A
// new kind needs a row here, or CreateOptionsPage returns null for it. The order of the rows does
// not affect the order of the tabs, which comes from the lists in OptionsTabs.
constexpr PageFactory kFactories[] = {
    // Appearance
    {AreaGeneral, OnChart<CChartOptAreaGeneralTab>},
    {BarGeneral, OnChart<CChartOptBarGeneralTab>},
    {BubbleGeneral, OnChart<CChartOptBubbleGeneralTab>},
    {LineGeneral, OnChart<CChartOptLineGeneralTab>},
    {RadarGeneral, OnChart<CChartOptRadarGeneralTab>},
    {ScatterGeneral, OnChart<CChartOptScatterGeneralTab>},
    {SurfaceGeneral, OnChart<CChartOptSurfaceGeneralTab>},
    {SeriesBarGeneral, OnSelection<CSeriesOptBarGeneralTab>},
    {SeriesLineGeneral, OnSelection<CSeriesOptLineGeneralTab>},

    // Layout
    {BarLayout, OnChart<CChartOptBarLayoutTab>},
    {BubbleLayout, OnChart<CChartOptBubbleLayoutTab>},
    {FunnelLayout, OnChart<CChartOptFunnelLayoutTab>},
    {HistogramLayout, OnChart<CChartOptHistogramLayoutTab>},
    {PieLayout, OnChart<CChartOptPieLayoutTab>},
    {ScatterLayout, OnChart<CChartOptScatterLayoutTab>},
    {Scatter3DLayout, OnChart<CChartOpt3DScatterLayoutTab>},
    {StockLayout, OnChart<CChartOptStockLayoutTab>},
    {SurfaceLayout, OnChart<CChartOptSurfaceLayoutTab>},

    // Data labels, legend, titles, gridlines and axes
    {Labels, OnChart<CChartOptLabelTab>},
    {PieLabels, OnChart<CChartOptPieLabelTab>},
    {FunnelLabels, OnChart<CChartOptFunnelLabelTab>},
    {SeriesLabels, OnSelection<CSeriesOptLabelTab>},
    {SeriesPieLabels, OnSelection<CChartOptPieLabelTab>},
    {SeriesFunnelLabels, OnSelection<CChartOptFunnelLabelTab>},
    {Look, OnChart<CChartOptLookTab>},
    {Legend, OnChart<CChartOptLegendTab>},
    {Titles, OnChart<CChartOptTitleTab>},
    {Gridlines, OnChart<CChartOptGridlineTab>},
    {DisplayStatus, OnChart<CChartOptDisplayStatusTab>},
    {PieDisplayStatus, OnChart<CChartOptPieDisplayStatusTab>},
    {FunnelDisplayStatus, OnChart<CChartOptFunnelDisplayStatusTab>},
    {DualY, OnChart<CChartOptDualYTab>},

    // Number formats
    {Numbers, ChartNumbers},
    {SeriesNumbers, SelectionNumbers},

    // Pies, funnels, gauges, stocks, 3D scatters and trendlines
    {PieGeneral, OnChart<CChartOptPieGeneralTab>},
    {FunnelGeneral, OnChart<CChartOptFunnelGeneralTab>},
    {GaugeGeneral, OnChart<CChartOptGeneralGaugeTab>},
    {GaugeBands, OnChart<CChartOptBandGaugeTab>},
    {StockGeneral, OnChart<CChartOptStockGeneralTab>},
    {StockTicks, OnChart<CChartOptStockTicksTab>},
    {Scatter3DGeneral, OnChart<CChartOpt3DScatterGeneralTab>},
    {Scatter3DLook, OnChart<CChartOpt3DScatterLookTab>},
    {Scatter3DDisplayStatus, OnChart<CChartOpt3DScatterDisplayStatusTab>},
    {SeriesPieGeneral, OnSelection<CSeriesOptPieGeneralTab>},
    {SeriesFunnelGeneral, OnSelection<CSeriesOptFunnelGeneralTab>},
    {Series3DScatterGeneral, OnSelection<CSeriesOpt3DScatterGeneralTab>},
    {SeriesTrendline, OnSelection<CSeriesOptTrendlineTab>},

    // Visual effects
    {Transparency, OnSelection<CVisualizeTransparencyTab>},
    {Glow, OnSelection<CVisualizeGlowingTab>},
    {Suppression, OnSelection<CVisualizeSuppressionTab>},
    {MoveSeries, OnSelection<CVisualizeMoveSeriesTab>},
};

}  // namespace

// The try block spans the whole body, so it also covers memory that runs out inside a page's
// constructor; make_unique has then already released the page's storage. Exceptions other than
// bad_alloc still reach the caller.
std::unique_ptr<CBasePageTab> CreateOptionsPage(OptionsPageKind kind, const OptionsPageContext& context) try {
  const auto factory = std::ranges::find(kFactories, kind, &PageFactory::kind);
  // A kind without a row, such as None, ends the search at the end of the table, which must be
  // tested before the pointer is used.
  return factory == std::end(kFactories) ? nullptr : factory->make(context);
} catch (const std::bad_alloc&) {
  return nullptr;
}
