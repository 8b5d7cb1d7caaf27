/*
 * Decides which tabs the dialog lists in each of its modes. A constant table describes how the
 * chart families differ, and PagesOf picks the row for a graph. The three public functions lay out
 * a fixed sequence of tabs from that row, put None where the graph or the caller rules a tab out,
 * and let Listed drop those entries. The sequence written in each function is therefore the order
 * of the tabs.
 */
#include "options/OptionsTabs.h"

#include <algorithm>

#include "engine/Graph.h"
#include "framework/ChartFamily.h"
#include "resources/options/OptionsIds.h"

namespace {

using enum OptionsPageKind;

/// The pages that differ between the families; `None` where a family has no such tab.
struct FamilyPages {
  ChartFamily family;
  // The defaults from here on describe a plain bar chart, so a row of the table names only what
  // differs. The Gantt row, for one, takes everything but the trendline from here.
  OptionsPageKind appearance = BarGeneral;
  OptionsPageKind bands = None;
  OptionsPageKind labels = Labels;
  OptionsPageKind numbers = Numbers;
  OptionsPageKind look = Look;
  OptionsPageKind gridlines = Gridlines;
  OptionsPageKind axes = DisplayStatus;
  OptionsPageKind multiAxes = None;
  OptionsPageKind seriesAppearance = SeriesBarGeneral;
  OptionsPageKind seriesLabels = SeriesLabels;
  OptionsPageKind trendline = SeriesTrendline;
  OptionsPageKind moveSeries = None;
};

// Designated initializers must follow the order in which the fields are declared, so a new field
// has to be named in the same position in these rows.
constexpr FamilyPages kFamilies[] = {
    {.family = ChartFamily::HorizontalBar, .multiAxes = DualY, .moveSeries = MoveSeries},
    {.family = ChartFamily::Column, .multiAxes = DualY, .moveSeries = MoveSeries},
    {.family = ChartFamily::Area, .appearance = AreaGeneral, .multiAxes = DualY},
    {.family = ChartFamily::Line, .appearance = LineGeneral, .multiAxes = DualY, .seriesAppearance = SeriesLineGeneral},
    {.family = ChartFamily::Bubble, .appearance = BubbleGeneral, .multiAxes = DualY},
    {.family = ChartFamily::Radar, .appearance = RadarGeneral},
    {.family = ChartFamily::Stock, .appearance = StockGeneral},
    {.family = ChartFamily::Gantt, .trendline = None},
    {.family = ChartFamily::Gauge,
     .appearance = GaugeGeneral,
     .bands = GaugeBands,
     .labels = None,
     .seriesLabels = None},
    {.family = ChartFamily::Scatter,
     .appearance = ScatterGeneral,
     .numbers = None,
     .multiAxes = DualY,
     .seriesAppearance = SeriesLineGeneral},
    {.family = ChartFamily::Surface,
     .appearance = SurfaceGeneral,
     .labels = None,
     .numbers = None,
     .seriesLabels = None},
    {.family = ChartFamily::Scatter3D,
     .appearance = Scatter3DGeneral,
     .labels = None,
     .numbers = None,
     .look = Scatter3DLook,
     .axes = Scatter3DDisplayStatus,
     .seriesAppearance = Series3DScatterGeneral,
     .seriesLabels = None},
    {.family = ChartFamily::Pie,
     .appearance = PieGeneral,
     .labels = PieLabels,
     .gridlines = None,
     .axes = None,
     .seriesAppearance = SeriesPieGeneral,
     .seriesLabels = SeriesPieLabels,
     .trendline = None},
    {.family = ChartFamily::Funnel,
     .appearance = FunnelGeneral,
     .labels = FunnelLabels,
     .gridlines = None,
     .axes = None,
     .seriesAppearance = SeriesFunnelGeneral,
     .seriesLabels = SeriesFunnelLabels,
     .trendline = None},
};

FamilyPages PagesOf(const CGraph& graph) {
  const ChartFamily family = GetChartFamily(&graph);
  const auto found = std::ranges::find(kFamilies, family, &FamilyPages::family);
  // A family without a row, such as Waterfall or Histogram, gets the bar chart's defaults: no
  // quality bands, no multiple axes and no moving of series.
  return found == std::end(kFamilies) ? FamilyPages{family} : *found;
}

OptionsPageKind OnlyIf(bool condition, OptionsPageKind kind) { return condition ? kind : None; }

// Takes the list by value so that it can erase in place; the remaining tabs keep their order.
std::vector<COTabStruct> Listed(std::vector<COTabStruct> tabs) {
  std::erase_if(tabs, [](const COTabStruct& tab) { return tab.kind == None; });
  return tabs;
}

}  // namespace

// A 2D pie without graph data info, with showNumbers false, ends up with four tabs: PieGeneral,
// Titles, PieLabels and Look. Its row has None for bands, gridlines, axes and multiple axes, and
// OnlyIf removes the numbers.
std::vector<COTabStruct> ChartTabs(const CGraph& graph, bool showNumbers) {
  const FamilyPages pages = PagesOf(graph);
  // The caption follows the graph's 3D state while the page follows its family, so the same Look
  // page appears under either name.
  const UINT lookCaption = graph.Is3D() ? IDS_TAB_COLOR_MODE : IDS_TAB_LEGEND;
  return Listed({
      {pages.appearance, IDS_TAB_APPEARANCE},
      {OnlyIf(!graph.HasGraphDataInfo(), Titles), IDS_TAB_TITLES},
      {pages.bands, IDS_TAB_QUALITY_BANDS},
      {pages.labels, IDS_TAB_DATA_LABELS},
      {OnlyIf(showNumbers, pages.numbers), IDS_TAB_NUMBERS},
      {pages.look, lookCaption},
      {pages.gridlines, IDS_TAB_GRIDLINES},
      {pages.axes, IDS_TAB_AXES},
      {OnlyIf(!graph.Is3D(), pages.multiAxes), IDS_TAB_MULTI_AXES},
  });
}

// The family alone does not settle the trendline: a 3D column chart has one in its row, but the 3D
// test removes it here.
std::vector<COTabStruct> SeriesTabs(const CGraph& graph) {
  const FamilyPages pages = PagesOf(graph);
  return Listed({
      {pages.seriesAppearance, IDS_TAB_APPEARANCE},
      {pages.seriesLabels, IDS_TAB_DATA_LABELS},
      {OnlyIf(!graph.Is3D(), pages.trendline), IDS_TAB_TRENDLINE},
  });
}

// The first three effects are listed for every chart. Moving series takes a flat, stacked chart
// whose row has the page, which only HorizontalBar and Column do.
std::vector<COTabStruct> EffectTabs(const CGraph& graph) {
  return Listed({
      {Transparency, IDS_TAB_TRANSPARENCY},
      {Glow, IDS_TAB_GLOW},
      {Suppression, IDS_TAB_SUPPRESS},
      {OnlyIf(!graph.Is3D() && graph.IsStackedChart(), PagesOf(graph).moveSeries), IDS_TAB_MOVE_SERIES},
  });
}
