#include "options/OptionsPages.h"
#include "options/chart/ChartOpt3DScatterDisplayStatusTab.h"
#include "resources/options/Scatter3DIds.h"
#include "resources/options/StockIds.h"
#include "support/PageTest.h"

namespace {

using test::User;
using UnlistedChartPages = test::PageTest;

TEST_F(UnlistedChartPages, TheTicksPageSizesAndHidesTheTicks) {
  m_chart.Load(L"stock");
  const auto make = [](CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection) {
    return CreateOptionsPage(OptionsPageKind::StockTicks, {host, env, graph, selection});
  };
  OpenPage(make, [](User& user) {
    user.Inspect("stock-ticks");
    user.Type(IDC_TICKS_PAGE_LENGTH_EDIT, L"35");
    user.Slide(IDC_TICK_HEIGHT_SLIDER, 80);
    user.Click(IDC_SHOW_CLOSE_TICK);
  });
  EXPECT_EQ(m_chart.Read(ATTR_STOCK_TICK_LENGTH), 35);
  EXPECT_EQ(m_chart.Read(ATTR_STOCK_TICK_HEIGHT), 80);
  EXPECT_EQ(m_chart.Read(ATTR_STOCK_CLOSE_TICK_SHOWN), 0);
}

TEST_F(UnlistedChartPages, TheScatterAxesPageTakesXForTheBaseAxisOfOtherCharts) {
  const Story clickX = [](User& user) {
    user.Click(IDC_3D_X_AXIS);
    user.Click(IDC_3D_X_GRID);
  };
  m_chart.Load(L"3d-bar");
  OpenPage<CChartOpt3DScatterDisplayStatusTab>(clickX);
  EXPECT_EQ(m_chart.Read(ATTR_3D_GROUP_AXIS_SHOWN), 0);
  EXPECT_EQ(m_chart.Read(ATTR_3D_FLOOR_GRID, {GRID_PLANE_GROUP, GRID_3D_ON}).on, GRID_3D_OFF);

  for (const auto& [chart, flags] : {std::pair{L"column", ATTR_GROUP_DISPLAY}, {L"bubble", ATTR_X_DISPLAY}}) {
    m_chart.Load(chart);
    const short before = m_chart.Read(flags);
    OpenPage<CChartOpt3DScatterDisplayStatusTab>(clickX);
    EXPECT_TRUE((m_chart.Read(flags) ^ before) & AXIS_SHOW_MAJOR_GRID);
  }
}

}  // namespace
