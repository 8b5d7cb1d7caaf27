/*
 * Opens single option pages without the dialog around them, works their controls, and reads the
 * chart's attributes to see what was written. A page comes either from a factory lambda given to
 * OpenPage or from its class as a template argument. The chart is read after OpenPage has
 * returned.
 */
#include "options/OptionsPages.h"
#include "options/chart/ChartOpt3DScatterDisplayStatusTab.h"
#include "resources/common/ComboIds.h"
#include "resources/options/OptionsIds.h"
#include "resources/options/Scatter3DIds.h"
#include "resources/options/StockIds.h"
#include "support/PageTest.h"
#include "support/Windows.h"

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
  // The same two clicks serve every chart below; what differs is the attribute that they reach.
  const Story clickX = [](User& user) {
    user.Click(IDC_3D_X_AXIS);
    user.Click(IDC_3D_X_GRID);
  };
  m_chart.Load(L"3d-bar");
  OpenPage<CChartOpt3DScatterDisplayStatusTab>(clickX);
  EXPECT_EQ(m_chart.Read(ATTR_3D_GROUP_AXIS_SHOWN), 0);
  // The record goes in holding GRID_3D_ON, so a read that left it alone would fail.
  EXPECT_EQ(m_chart.Read(ATTR_3D_FLOOR_GRID, {GRID_PLANE_GROUP, GRID_3D_ON}).on, GRID_3D_OFF);

  for (const auto& [chart, flags] : {std::pair{L"column", ATTR_GROUP_DISPLAY}, {L"bubble", ATTR_X_DISPLAY}}) {
    m_chart.Load(chart);
    const short before = m_chart.Read(flags);
    OpenPage<CChartOpt3DScatterDisplayStatusTab>(clickX);
    // The exclusive or keeps the bits that changed, so the check holds whether the grid was on or
    // off at first.
    EXPECT_TRUE((m_chart.Read(flags) ^ before) & AXIS_SHOW_MAJOR_GRID);
  }
}

TEST_F(UnlistedChartPages, TheNumbersOfASelectionFormatTheLabelsOfItsFamily) {
  for (const auto& [chart, format, other] :
       {std::tuple{L"column", ATTR_DATA_FORMAT, ATTR_SLICE_FORMAT}, {L"pie", ATTR_SLICE_FORMAT, ATTR_DATA_FORMAT}}) {
    SCOPED_TRACE(test::Narrow(chart));
    m_chart.Load(chart);
    m_chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
    // Both kinds of label are switched on for both charts, so that only the family decides which
    // format is written.
    m_chart.Write(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, LABEL_VALUE});
    // `chart` is a bare pointer, so one side is made a std::wstring to compare the characters and
    // not the addresses.
    m_chart.Select(chart == std::wstring(L"pie") ? OBJ_PIE_SLICE : OBJ_SERIES_RISER);
    // A borrowed pointer: the page's ownership passes on with `made`, so it is used only inside
    // the story, while the page is open.
    const CBasePageTab* page = nullptr;
    const auto make = [&page](CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection) {
      auto made = CreateOptionsPage(OptionsPageKind::SeriesNumbers, {host, env, graph, selection});
      page = made.get();
      return made;
    };
    OpenPage(make, [&page](User& user) {
      EXPECT_EQ(page->GetHelpID(), HID_SERIES_NUMBERS);
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_NUMBER_CATEGORY, L"Currency"); }));
    });
    EXPECT_EQ(m_chart.Read(format).kind, NUMFMT_CURRENCY);
    // The other family's format must stay unset, which shows that the change went to one place
    // only.
    EXPECT_EQ(m_chart.Read(other).kind, NUMFMT_UNSET);
  }
}

}  // namespace
