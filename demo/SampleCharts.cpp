/*
 * Builds the sample charts from a table that pairs each name and menu text with a function to fill
 * a graph. SampleChart::Make allocates a graph and runs that function on it. A function that sets
 * a chart type does so before its data, because SetData writes group labels whose cells depend on
 * the type. SetData also clears the engine's own sample data first. Charts that need several
 * numbers for a point keep them side by side in one row, so a row can have more cells than there
 * are groups.
 */
#include "demo/SampleCharts.h"

#include <torvane/format.h>
#include <torvane/torvane.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "demo/Attributes.h"

namespace demo {
namespace {

/// One row of the data sheet. Where a point takes several cells (X and Y, say), they follow each other.
struct Series {
  std::wstring name;
  // Each row needs at least as many cells as the first one, which sets the width for all.
  std::vector<double> cells;
};

/// A new graph comes with the engine's sample data.
void ClearSheet(TvGraph* graph) {
  short lastRow = 0;
  short lastColumn = 0;
  GetVDMHighWaterMark(graph, &lastRow, &lastColumn);
  // Starts at the label row and column, so that the old names go along with the old numbers. Both
  // marks name the last cell in use, hence the inclusive ends.
  for (short row = TV_LABEL_ROW; row <= lastRow; ++row) {
    for (short column = TV_LABEL_COLUMN; column <= lastColumn; ++column) SetVDMEmptyCell(graph, row, column);
  }
}

// Replaces the whole sheet. There must be at least one row, since the first gives the number of
// columns; `groups` may be empty, and then no group labels are written.
void SetData(TvGraph* graph, const std::vector<std::wstring>& groups, const std::vector<Series>& rows) {
  ClearSheet(graph);
  const short firstRow = TV_FIRST_DATA_ROW;
  const short firstColumn = TV_FIRST_DATA_COLUMN;
  const auto lastRow = static_cast<short>(firstRow + rows.size() - 1);
  const auto columns = static_cast<short>(rows.front().cells.size());
  const auto lastColumn = static_cast<short>(firstColumn + columns - 1);
  // The range is in sheet coordinates, both ends included: three rows of four cells end two rows
  // and three columns after the first cell. The loops below count series and cells from 0 instead.
  SetDataRange(graph, &firstRow, &firstColumn, &lastRow, &lastColumn);

  for (short row = 0; row < std::ssize(rows); ++row) {
    SetGraphSeriesLabel(graph, row, rows[row].name.c_str());
    for (short column = 0; column < columns; ++column)
      _SetGraphRowColData(graph, row, column, &rows[row].cells[column]);
  }
  // The engine finds the cells of a group from the chart type, which is set by now.
  for (size_t group = 0; group < groups.size(); ++group) {
    // Counts groups, not cells: the share prices have 20 cells in their row but only five labels.
    SetGraphGroupsLabel(graph, static_cast<short>(group), groups[group].c_str());
  }
}

void SetAxisTitles(TvGraph* graph, const wchar_t* across, const wchar_t* up) {
  SetGraphGroupsTitle(graph, across);
  SetGraphY1AxisTitle(graph, up);
}

// ---- Data ----

void QuarterlySales(TvGraph* graph) {
  SetGraphTitle(graph, L"Sales by Region");
  SetData(graph, {L"Q1", L"Q2", L"Q3", L"Q4"},
          {{L"North", {42, 48, 55, 61}}, {L"South", {35, 31, 40, 47}}, {L"West", {22, 29, 27, 36}}});
}

void MonthlyVisitors(TvGraph* graph) {
  SetGraphTitle(graph, L"Visitors by Channel");
  SetData(graph, {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun"},
          {{L"Search", {52, 58, 55, 67, 74, 81}},
           {L"Direct", {34, 31, 39, 43, 41, 49}},
           {L"Referral", {12, 17, 21, 19, 26, 30}}});
}

void MarketShares(TvGraph* graph) {
  SetGraphTitle(graph, L"Revenue by Product");
  // Each product is a series with a single cell, so the whole pie is one group.
  SetData(graph, {L"This Year"},
          {{L"Bicycles", {38}}, {L"Clothing", {24}}, {L"Helmets", {17}}, {L"Parts", {13}}, {L"Service", {8}}});
}

// ---- Charts ----

/// A chart that needs no more than its type and its data.
template <ChartMajor major, ChartMinor minor, void (*data)(TvGraph*)>
void Plain(TvGraph* graph) {
  // The type must come before the data, whose group labels depend on it. Type and data are
  // template arguments, so each instance is a plain function that fits the table.
  Set(graph, ATTR_CHART_TYPE, {major, minor});
  data(graph);
}

// Sets no type, because a new graph already is a column chart.
void Column(TvGraph* graph) {
  QuarterlySales(graph);
  SetGraphSubTitle(graph, L"Four quarters to date");
  SetGraphFootNote(graph, L"Source: order book");
  SetAxisTitles(graph, L"Quarter", L"Units (thousands)");
}

void Bar(TvGraph* graph) {
  QuarterlySales(graph);
  // The same column chart, turned on its side.
  Set(graph, ATTR_ORIENTATION, ORIENTATION_HORIZONTAL);
}

void DualAxes(TvGraph* graph) {
  Set(graph, ATTR_CHART_TYPE, {MAJOR_BAR, MINOR_CLUSTERED_DUAL});
  SetGraphTitle(graph, L"Revenue and Orders");
  SetData(graph, {L"Q1", L"Q2", L"Q3", L"Q4"}, {{L"Revenue", {4.2, 4.9, 5.6, 6.8}}, {L"Orders", {310, 290, 405, 440}}});
  // Series count from 0, so this is Orders. Its values of 290 to 440 would flatten the revenue of
  // 4.2 to 6.8 on a shared axis.
  Set(graph, ATTR_SERIES_ON_Y2, {.series = 1, .value = TRUE});
  SetGraphY1AxisTitle(graph, L"Revenue (millions)");
  SetGraphY2AxisTitle(graph, L"Orders");
}

void Scatter(TvGraph* graph) {
  Set(graph, ATTR_CHART_TYPE, {MAJOR_SPECIAL, MINOR_SCATTER});
  SetGraphTitle(graph, L"Price and Demand");
  // The cells alternate between X and Y: the first online point has price 10 and 82 units sold.
  // Twelve cells make six points, and there are no groups to label.
  SetData(graph, {},
          {{L"Online", {10, 82, 18, 74, 27, 61, 35, 55, 46, 38, 55, 31}},
           {L"Stores", {12, 56, 21, 52, 30, 41, 39, 37, 48, 22, 58, 14}}});
  Set(graph, ATTR_SERIES_LINE_FLAGS, {SERIES_EVERY, SERIES_SHOW_MARKERS});
  SetAxisTitles(graph, L"Price", L"Units sold");
}

void Bubble(TvGraph* graph) {
  Set(graph, ATTR_CHART_TYPE, {MAJOR_SPECIAL, MINOR_BUBBLE});
  SetGraphTitle(graph, L"Growth, Margin and Size");
  // Three cells make a bubble: growth 12, margin 24 and size 40 for the first. Nine cells give
  // three bubbles to a series.
  SetData(graph, {},
          {{L"Hardware", {12, 24, 40, 31, 18, 65, 52, 33, 30}}, {L"Software", {20, 47, 25, 42, 58, 50, 66, 45, 80}}});
  Set(graph, ATTR_SERIES_LINE_FLAGS, {SERIES_EVERY, SERIES_SHOW_MARKERS});
  SetAxisTitles(graph, L"Growth (%)", L"Margin (%)");
}

void Skills(TvGraph* graph) {
  SetGraphTitle(graph, L"Product Ratings");
  SetData(graph, {L"Price", L"Quality", L"Service", L"Design", L"Delivery"},
          {{L"Ours", {7, 9, 8, 6, 9}}, {L"Theirs", {9, 6, 5, 8, 6}}});
}

void SharePrices(TvGraph* graph) {
  // Tells the engine to read four cells as one day, in the order open, high, low, close. Monday is
  // 44, 49, 42, 48, and 20 cells fill five days.
  Set(graph, ATTR_DATA_VARIANT, VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE);
  // The prices lie between 42 and 57, so an axis forced to start at zero would squeeze them into
  // its upper part.
  Set(graph, ATTR_Y1_ZERO_OPTIONAL, TRUE);
  SetGraphTitle(graph, L"Share Price");
  SetData(graph, {L"Mon", L"Tue", L"Wed", L"Thu", L"Fri"},
          {{L"Shares", {44, 49, 42, 48, 48, 53, 46, 51, 51, 52, 44, 45, 45, 50, 43, 49, 49, 57, 48, 55}}});
}

void PriceRanges(TvGraph* graph) {
  // Two cells to a month here, the high before the low: January is 49 and 42.
  Set(graph, ATTR_DATA_VARIANT, VARIANT_STOCK_HIGH_LOW);
  Set(graph, ATTR_Y1_ZERO_OPTIONAL, TRUE);
  SetGraphTitle(graph, L"Monthly Price Range");
  SetData(graph, {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun"},
          {{L"Shares", {49, 42, 53, 46, 52, 44, 50, 43, 57, 48, 60, 53}}});
}

void DeliveryTimes(TvGraph* graph) {
  SetGraphTitle(graph, L"Delivery Times");
  // These are 30 single measurements, not counts; the histogram does the counting, so there are no
  // groups to name.
  SetData(graph, {}, {{L"Parcels", {8,  14, 17, 21, 23, 24, 26, 28, 29, 31, 32, 33, 34, 35, 35,
                                    36, 38, 39, 41, 42, 44, 45, 47, 49, 52, 54, 57, 61, 66, 73}}});
  SetAxisTitles(graph, L"Hours", L"Parcels");
}

void CashFlow(TvGraph* graph) {
  SetGraphTitle(graph, L"Cash Flow");
  // After the opening 40, the cells are changes and not totals. The running sum goes 95, 63, 49,
  // 67 and ends at 56.
  SetData(graph, {L"Opening", L"Sales", L"Wages", L"Rent", L"Grants", L"Tax"},
          {{L"Cash", {40, 55, -32, -14, 18, -11}}});
}

void UseTimeScale(TvGraph* graph) {
  TimeAxisInfo dates{};
  // The record is read first and written back whole, so the fields not set here keep the values
  // that the graph had.
  GetGraphAttrSI(graph, 0, ATTR_TIME_AXIS, &dates);
  dates.on = TRUE;
  dates.groupAxisNumeric = TRUE;
  Set(graph, ATTR_TIME_AXIS, dates);
}

void Gantt(TvGraph* graph) {
  constexpr int kYear = 2025;
  // The first day of a month as the engine's date number. Each task takes two of them, its start
  // and its end: Design runs from 1 February to 1 May, overlapping Study, which ends on 1 March.
  const auto first = [](int month) { return Make1900Date(1, month, kYear); };
  Set(graph, ATTR_CHART_TYPE, {MAJOR_SPECIAL, MINOR_GANTT});
  Set(graph, ATTR_ORIENTATION, ORIENTATION_HORIZONTAL);
  SetGraphTitle(graph, L"Project Plan");
  SetData(graph, {L"Study", L"Design", L"Build", L"Test"},
          {{L"Planned", {first(1), first(3), first(2), first(5), first(4), first(9), first(8), first(11)}}});
  UseTimeScale(graph);
}

void WaterLevel(TvGraph* graph) {
  Set(graph, ATTR_CHART_TYPE, {MAJOR_LINE, MINOR_OVERLAID});
  SetGraphTitle(graph, L"Reservoir Level");
  // The dates are unevenly spaced: 40 days lie between the first two and 19 between the next. The
  // time scale shows these distances, which evenly spaced groups would hide.
  SetData(graph,
          {L"2025-01-01", L"2025-02-10", L"2025-03-01", L"2025-05-15", L"2025-06-20", L"2025-09-05", L"2025-10-30",
           L"2025-12-31"},
          {{L"Upper Lake", {62, 71, 83, 88, 74, 41, 48, 66}}});
  UseTimeScale(graph);
}

void Utilisation(TvGraph* graph) {
  SetGraphTitle(graph, L"Plant Utilisation");
  SetData(graph, {L"Day Shift", L"Night Shift"}, {{L"Load", {82, 47}}});
}

void Pipeline(TvGraph* graph) {
  SetGraphTitle(graph, L"Sales Pipeline");
  SetData(graph, {L"This Quarter"}, {{L"Leads", {120}}, {L"Qualified", {75}}, {L"Offers", {42}}, {L"Orders", {26}}});
}

void Hill(TvGraph* graph) {
  constexpr int kSteps = 7;
  constexpr double kPeak = 90;
  constexpr double kSpread = 8;
  // The integer division puts the centre at step 3, so the seven steps give 9, 4, 1, 0, 1, 4, 9.
  const auto offCentre = [](int step) { return std::pow(step - kSteps / 2, 2); };

  std::vector<std::wstring> groups;
  std::vector<Series> rows;
  for (int row = 0; row < kSteps; ++row) {
    groups.push_back(std::to_wstring(row + 1));
    // The rows are named A to G. The reference holds for this round only, since adding the next
    // row may move the vector's contents.
    Series& series = rows.emplace_back(std::wstring(1, static_cast<wchar_t>(L'A' + row)));
    for (int column = 0; column < kSteps; ++column) {
      // The centre cell is 90 * exp(0) = 90; a corner has 9 + 9 = 18, so 90 * exp(-18 / 8) rounds
      // to 9.
      series.cells.push_back(std::round(kPeak * std::exp(-(offCentre(row) + offCentre(column)) / kSpread)));
    }
  }
  SetGraphTitle(graph, L"Signal Strength");
  SetData(graph, groups, rows);
  // With this mode, selecting a series element in Chart takes the branch for related heights.
  Set(graph, ATTR_COLOR_MODE, COLOR_BY_HEIGHT);
}

void Samples(TvGraph* graph) {
  SetGraphTitle(graph, L"Soil Samples");
  // Each sample takes three cells, so twelve cells place four points per series.
  SetData(graph, {},
          {{L"East", {1, 20, 2, 3, 35, 5, 5, 48, 3, 8, 62, 7}}, {L"West", {2, 55, 8, 4, 18, 1, 7, 30, 4, 9, 41, 9}}});
}

// The order is that of the menu, and the first entry is what the window starts with. The dialog
// table refers to these names, so a renamed chart has to be renamed there too; otherwise Start
// finds nothing and shows the first chart.
constexpr SampleChart kSampleCharts[] = {
    {L"column", L"&Column", Column},
    {L"bar", L"&Bar", Bar},
    {L"stacked", L"Stacked Column", Plain<MAJOR_BAR, MINOR_STACKED, QuarterlySales>},
    {L"percent", L"Percent Column", Plain<MAJOR_BAR, MINOR_PERCENT, QuarterlySales>},
    {L"dual-axes", L"&Dual Axes", DualAxes},
    {L"line", L"&Line", Plain<MAJOR_LINE, MINOR_OVERLAID, MonthlyVisitors>},
    {L"time", L"&Time Axis", WaterLevel},
    {L"area", L"&Area", Plain<MAJOR_AREA, MINOR_STACKED, MonthlyVisitors>},
    {L"pie", L"&Pie", Plain<MAJOR_PIE, MINOR_PIE, MarketShares>},
    {L"ring", L"Ring", Plain<MAJOR_PIE, MINOR_RING, MarketShares>},
    {L"scatter", L"&Scatter", Scatter},
    {L"bubble", L"Bubble", Bubble},
    {L"radar", L"&Radar", Plain<MAJOR_SPECIAL, MINOR_RADAR, Skills>},
    {L"stock", L"Stock", Plain<MAJOR_SPECIAL, MINOR_STOCK, SharePrices>},
    {L"price-range", L"Price Range", Plain<MAJOR_SPECIAL, MINOR_STOCK, PriceRanges>},
    {L"candle", L"Candle", Plain<MAJOR_SPECIAL, MINOR_STOCK_CANDLE, SharePrices>},
    {L"histogram", L"&Histogram", Plain<MAJOR_SPECIAL, MINOR_HISTOGRAM, DeliveryTimes>},
    {L"waterfall", L"&Waterfall", Plain<MAJOR_SPECIAL, MINOR_WATERFALL, CashFlow>},
    {L"gantt", L"Gantt", Gantt},
    {L"gauge", L"&Gauge", Plain<MAJOR_SPECIAL, MINOR_GAUGE, Utilisation>},
    {L"funnel", L"&Funnel", Plain<MAJOR_SPECIAL, MINOR_FUNNEL, Pipeline>},
    {L"3d-bar", L"&3D Bar", Plain<MAJOR_3D, MINOR_3D_BAR, QuarterlySales>},
    {L"3d-line", L"3D Line", Plain<MAJOR_3D, MINOR_3D_SERIES_LINE, MonthlyVisitors>},
    {L"3d-area", L"3D Area", Plain<MAJOR_3D, MINOR_3D_SERIES_AREA, MonthlyVisitors>},
    {L"surface", L"3D Surface", Plain<MAJOR_3D, MINOR_3D_SURFACE, Hill>},
    {L"3d-scatter", L"3D Scatter", Plain<MAJOR_3D, MINOR_3D_SCATTER, Samples>},
};

}  // namespace

// Every call builds a new graph, so edits to an earlier one do not carry over. The caller owns it
// and releases it with FreeGraphPtr, as Chart does.
TvGraph* SampleChart::Make() const {
  TvGraph* graph = AllocGraphPtr();
  fill(graph);
  DirtyOffscreenFlag(graph);
  return graph;
}

std::span<const SampleChart> SampleCharts() { return kSampleCharts; }

// The result points into the table itself, which MainWindow::Show needs to work out the index. An
// unknown name gives null.
const SampleChart* FindSampleChart(std::wstring_view name) {
  const auto found = std::ranges::find(kSampleCharts, name, &SampleChart::name);
  return found == std::end(kSampleCharts) ? nullptr : found;
}

}  // namespace demo
