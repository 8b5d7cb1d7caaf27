/*
 * Opens the layout pages by kind, clicks their controls and checks the chart type, or the chart's
 * bytes, that result. Open passes the kind to CreateOptionsPage, so no test names a page class. A
 * chart stays loaded from one Open to the next, which lets a second opening show whether a choice
 * was stored.
 */
#include "options/OptionsPages.h"
#include "resources/options/ChartLayoutIds.h"
#include "support/PageTest.h"
#include "support/Windows.h"

namespace {

using test::User;
using enum OptionsPageKind;

class LayoutPages : public test::PageTest {
 protected:
  void Open(OptionsPageKind kind, const Story& story) {
    const auto make = [kind](CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection) {
      return CreateOptionsPage(kind, {host, env, graph, selection});
    };
    OpenPage(make, story);
  }
};

TEST_F(LayoutPages, ClicksChooseTheSubtype) {
  // The clicks of a row build on each other: for the column chart, dual axes, split and stacked
  // end in the single type MINOR_STACKED_SPLIT.
  const struct {
    const wchar_t* chart;
    OptionsPageKind page;
    std::vector<int> clicks;
    ChartType result;
  } cases[] = {
      {L"column",
       BarLayout,
       {IDC_DUAL_AXES, IDC_SPLIT_DUAL_AXES, IDC_LAYOUT_STACKED},
       {MAJOR_BAR, MINOR_STACKED_SPLIT}},
      {L"3d-bar", BarLayout, {IDC_LAYOUT_PERCENT}, {MAJOR_BAR, MINOR_PERCENT}},
      {L"area", BarLayout, {IDC_LAYOUT_3D}, {MAJOR_3D, MINOR_3D_SERIES_AREA}},
      {L"bubble", BubbleLayout, {IDC_DUAL_AXES}, {MAJOR_SPECIAL, MINOR_BUBBLE_DUAL}},
      {L"scatter", ScatterLayout, {IDC_DUAL_AXES}, {MAJOR_SPECIAL, MINOR_SCATTER_DUAL}},
      {L"pie", PieLayout, {IDC_FLAT_PIE, IDC_RING_PIE}, {MAJOR_PIE, MINOR_RING}},
      {L"surface", SurfaceLayout, {IDC_SURFACE_HONEYCOMB}, {MAJOR_3D, MINOR_3D_HONEYCOMB}},
      {L"histogram", HistogramLayout, {IDC_HORIZONTAL}, {MAJOR_SPECIAL, MINOR_HISTOGRAM}},
      {L"funnel", FunnelLayout, {IDC_FLAT_FUNNEL}, {MAJOR_SPECIAL, MINOR_FUNNEL}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.chart);
    m_chart.Load(row.chart);
    Open(row.page, [&](User& user) {
      // Every click must alter the preview, so a row cannot list a control that is already chosen.
      ExpectEachChangesPreview(user, row.clicks);
      user.Inspect("layout-" + test::Narrow(row.chart));
    });
    EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE), row.result);
    Open(row.page, [&](User& user) {
      // All the clicks of a row must still be ticked, so a row cannot hold two that exclude each
      // other. For the histogram this is the telling check, as the type says nothing of its
      // orientation.
      for (const int id : row.clicks) EXPECT_TRUE(user.IsTicked(id)) << "control " << id;
    });
  }
}

TEST_F(LayoutPages, TheBarPageSpeaksOfTheFamily) {
  m_chart.Load(L"line");
  Open(BarLayout, [](User& user) {
    EXPECT_EQ(user.Text(IDC_LAYOUT_CLUSTERED), L"Absolute");
    EXPECT_EQ(user.Text(IDC_LAYOUT_3D), L"True 3D Line");
  });
  m_chart.Load(L"bar");
  // A flat bar chart is not offered the 3D layout at all.
  Open(BarLayout, [](User& user) { EXPECT_FALSE(user.IsShown(IDC_LAYOUT_3D)); });
}

TEST_F(LayoutPages, A3DScatterShowsAndWritesWhetherItIsLabelled) {
  m_chart.Load(L"3d-scatter");
  Open(Scatter3DLayout, [](User& user) {
    user.Inspect("layout-3d-scatter");
    EXPECT_TRUE(user.IsTicked(IDC_3D_SCATTER_PLAIN));
    user.Click(IDC_3D_SCATTER_LABELLED);
  });
  EXPECT_TRUE(m_chart.Read(ATTR_3D_SCATTER_LABELLED));
  // Besides the label setting, the tie to the floor must be on once the page has closed.
  EXPECT_TRUE(m_chart.Read(ATTR_3D_TIE_TO_FLOOR));
  Open(Scatter3DLayout, [](User& user) { EXPECT_TRUE(user.IsTicked(IDC_3D_SCATTER_LABELLED)); });
}

TEST_F(LayoutPages, TheStockPageChangesNothing) {
  m_chart.Load(L"stock");
  Open(StockLayout, [](User& user) { user.Inspect("layout-stock"); });
  // Taken after a first opening, so the comparison covers only the second opening and its two
  // clicks.
  const std::string before = m_chart.Bytes();
  Open(StockLayout, [](User& user) {
    user.Click(IDC_STOCK_CANDLE);
    user.Click(IDC_STOCK_HIGH_LOW_OPEN);
  });
  EXPECT_EQ(m_chart.Bytes(), before);
}

}  // namespace
