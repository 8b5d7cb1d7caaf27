// Clicking in the sample charts as a host does, and asking the library what has been selected.
#include <gtest/gtest.h>
#include <tolva/dialogs.h>
#include <torvane/attributes.h>
#include <torvane/torvane.h>

#include <map>
#include <set>

#include "demo/Canvas.h"
#include "demo/Chart.h"
#include "support/Windows.h"

namespace {

constexpr SIZE kSize{400, 300};

// The classes that GetTolvaSelectedFormattingItem answers.
enum {
  kBackground = 0,
  kTitle = 1,
  kSubtitle = 2,
  kFootnote = 3,
  kLegend = 4,
  kLegendEntry = 5,
  kAxisLine = 6,
  kAxisTitle = 7,
  kAxisLabels = 8,
  kRiser = 10,
  kMarker = 11,
  kGridlines = 12,
  kFrame = 14,
  kDataLabels = 22,
  kLine = 23,
  kSlice = 24,
  kOther = 50,
};

// The answers of GetTolvaSelectedAxis. kNoAxis is what it gives for an element that belongs to no
// axis, and also when it can't answer.
enum { kNoAxis = -1, kY1 = 0, kY2 = 1, kX = 2, kGroup = 3, kSeries = 4 };

// A sample chart drawn into a canvas of its own, so that a test can compare what is painted at a
// point with what the library finds there. After a change of attributes, call Redraw before
// ColorAt or NodeAt, or they work on the earlier drawing.
class DrawnChart : public demo::Chart {
 public:
  explicit DrawnChart(std::wstring_view name) : Chart(*demo::FindSampleChart(name)) { Redraw(); }

  void Redraw() { Draw(m_canvas.Dc(), m_canvas.Area()); }
  // Outside the canvas GetPixel answers CLR_INVALID, which equals no real colour.
  COLORREF ColorAt(POINT point) const { return GetPixel(m_canvas.Dc(), point.x, point.y); }

  DetNode NodeAt(POINT point) {
    // Converts the point in place. It was passed by value, so the caller keeps the device
    // coordinates.
    dvPoint(env, &point);
    DetNodeRef ref{};
    EXPECT_TRUE(FindDetNode(graph, point, &ref));
    return ref.node;
  }

  int Item() {
    // Starts at 0, which is a valid class, so a -1 in the tests must have been written by the
    // library.
    int item = 0;
    GetTolvaSelectedFormattingItem(&graph, &selection, &item);
    return item;
  }

  int Axis() {
    int axis = 0;
    GetTolvaSelectedAxis(&graph, &selection, &axis);
    return axis;
  }

 private:
  demo::Canvas m_canvas{kSize.cx, kSize.cy};
};

// Points in device coordinates, row by row, that leave out the outermost pixels. A step of 3 gives
// x = 1, 4, ... 397 and y = 1, 4, ... 298, which is 133 times 100 points.
std::vector<POINT> Raster(int step) {
  std::vector<POINT> points;
  for (int y = 1; y < kSize.cy - 1; y += step) {
    for (int x = 1; x < kSize.cx - 1; x += step) points.push_back({x, y});
  }
  return points;
}

// For each chart, the items are a minimum, as further classes may turn up, but the axes must match
// exactly. Background and title are expected of every chart and therefore not listed.
TEST(Selection, EveryDrawnElementCanBeClickedAndIsClassified) {
  const struct {
    const wchar_t* chart;
    std::set<int> items;
    std::set<int> axes;
  } kCases[] = {
      {L"column",
       {kSubtitle, kFootnote, kLegend, kLegendEntry, kMarker, kAxisLine, kAxisTitle, kAxisLabels, kGridlines, kFrame,
        kRiser, kDataLabels},
       {kY1, kGroup}},
      {L"bar", {kRiser, kDataLabels}, {kY1, kGroup}},
      {L"dual-axes", {kRiser}, {kY1, kY2, kGroup}},
      {L"line", {kLine, kMarker, kDataLabels}, {kY1, kGroup}},
      {L"area", {kRiser}, {kY1, kGroup}},
      {L"pie", {kSlice, kDataLabels}, {}},
      {L"ring", {kSlice}, {}},
      {L"scatter", {kMarker, kAxisTitle}, {kY1, kX}},
      {L"bubble", {kMarker}, {kY1, kX}},
      {L"radar", {kLine, kGridlines}, {kY1, kGroup}},
      {L"stock", {kLine}, {kY1, kGroup}},
      {L"candle", {kRiser, kLine}, {kY1, kGroup}},
      {L"histogram", {kRiser}, {kY1, kX}},
      {L"waterfall", {kRiser}, {kY1, kGroup}},
      {L"gantt", {kRiser}, {kY1, kGroup}},
      {L"gauge", {kRiser, kFrame}, {kY1}},
      {L"funnel", {kRiser, kDataLabels}, {}},
      {L"3d-bar", {kRiser, kFrame, kGridlines, kDataLabels}, {kY1, kGroup, kSeries}},
      {L"3d-line", {kRiser}, {kY1, kGroup, kSeries}},
      {L"3d-area", {kRiser}, {kY1, kGroup, kSeries}},
      {L"surface", {kRiser}, {kY1, kGroup, kSeries}},
      {L"3d-scatter", {kRiser, kLine}, {kY1, kGroup, kSeries}},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(test::Narrow(expected.chart));
    DrawnChart chart(expected.chart);
    const SeriesValue shown{SERIES_EVERY, LABEL_VALUE};
    SetGraphAttrSI(chart.graph, 0, ATTR_DATA_LABELS_SHOWN, &shown);
    SetGraphAttrSI(chart.graph, 0, ATTR_SLICE_LABEL_CONTENT, &shown);
    // The constructor has already drawn the chart without these labels, and they can't be hit
    // until it is drawn again.
    chart.Redraw();

    std::map<short, POINT> places;
    // One point for each kind of object: emplace keeps the first point found and ignores later
    // ones with the same object.
    for (const POINT point : Raster(3)) places.emplace(chart.NodeAt(point).object, point);

    std::set<int> items;
    std::set<int> axes;
    for (const auto& [object, point] : places) {
      // Replaces the selection of the previous round, because the second argument does not ask to
      // extend it.
      chart.Click(point, false);
      // The queries classify the first element, so it has to be the one clicked.
      const SelItem* first = Select_GetFirstItem(chart.selection, 0);
      ASSERT_NE(first, nullptr) << "object " << object;
      EXPECT_EQ(first->object, object);
      // An element that falls into the catch-all class points to a gap in the classification; the
      // value of a gauge is the one exception.
      EXPECT_TRUE(chart.Item() != kOther || object == OBJ_GAUGE_VALUE) << "object " << object;
      items.insert(chart.Item());
      axes.insert(chart.Axis());
    }
    // Titles, legends and the like answer kNoAxis. Without this line, the empty set expected for a
    // pie could never match.
    axes.erase(kNoAxis);
    EXPECT_EQ(axes, expected.axes);
    EXPECT_TRUE(items.contains(kBackground) && items.contains(kTitle));
    for (const int item : expected.items) EXPECT_TRUE(items.contains(item)) << "class " << item;
  }
}

TEST(Selection, WhatIsPaintedInTheColourOfASeriesBelongsToIt) {
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  // The engine's channels have 16 bits, so 0xFFFF here is the 255 of kMagenta.
  constexpr EngineColor kEngineMagenta{0xFFFF, 0, 0xFFFF};
  for (const wchar_t* name : {L"column", L"bar", L"stacked", L"area", L"pie", L"ring", L"bubble"}) {
    SCOPED_TRACE(test::Narrow(name));
    DrawnChart chart(name);
    SetGraphAttr(chart.graph, TV_CHART_LAYER, OBJ_SERIES_RISER, 1, TV_ALL, ATTR_FILL_COLOR, &kEngineMagenta);
    chart.Redraw();

    // Near its edges, a line beside or on top of an area takes the click.
    constexpr int kInset = 4;
    int hits = 0;
    for (const auto [x, y] : Raster(4)) {
      // The point and its four neighbours at a distance of 4 must all be magenta. For x = 1 the
      // left neighbour is at -3, outside the canvas, so such a point is skipped.
      const POINT around[] = {{x, y}, {x - kInset, y}, {x + kInset, y}, {x, y - kInset}, {x, y + kInset}};
      if (!std::ranges::all_of(around, [&](POINT point) { return chart.ColorAt(point) == kMagenta; })) continue;
      ASSERT_EQ(chart.NodeAt({x, y}).series, 1) << "at " << x << ", " << y;
      ++hits;
    }
    // Guards against a test that passes because no point was magenta at all.
    EXPECT_GT(hits, 0);
  }
}

TEST(Selection, TheQueriesAnswerMinusOneWithoutASelection) {
  DrawnChart chart(L"column");
  EXPECT_EQ(chart.Item(), -1);
  EXPECT_EQ(chart.Axis(), -1);

  // A selection that does have an axis, so that the -1 below is due to the null argument alone.
  chart.Select(OBJ_Y1_TITLE);
  EXPECT_EQ(chart.Axis(), kY1);
  int axis = 0;
  int item = 0;
  GetTolvaSelectedAxis(&chart.graph, nullptr, &axis);
  GetTolvaSelectedFormattingItem(nullptr, &chart.selection, &item);
  EXPECT_EQ(axis, -1);
  EXPECT_EQ(item, -1);
}

TEST(Selection, TheQueriesAnswerMinusOneWithoutAPlaceForTheAnswer) {
  DrawnChart chart(L"column");
  chart.Select(OBJ_Y1_TITLE);
  EXPECT_EQ(GetTolvaSelectedAxis(&chart.graph, &chart.selection, nullptr), -1);
  EXPECT_EQ(GetTolvaSelectedFormattingItem(&chart.graph, &chart.selection, nullptr), -1);

  // The same selection with a place for the answer: the axis is both returned and written.
  int axis = 0;
  EXPECT_EQ(GetTolvaSelectedAxis(&chart.graph, &chart.selection, &axis), kY1);
  EXPECT_EQ(axis, kY1);
}

}  // namespace
