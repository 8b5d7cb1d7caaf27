/*
 * Sets up the option groups of a sample page, works them as a user would and checks what they
 * write to the chart. A group can switch other controls and tabs on or off as well as change the
 * graph, so the controls are checked while the dialog is open and the chart attributes after it
 * has closed. Some tests open the page a second time to see that the controls read back what was
 * written.
 */
#include "framework/SamplePage.h"

namespace {

using test::SamplePage;
using test::User;
using OptionGroups = test::SamplePageTest;

TEST_F(OptionGroups, EveryTypeHasItsFamily) {
  const std::pair<ChartType, ChartFamily> cases[] = {
      {{2, 8}, ChartFamily::Column},         {{0, 5}, ChartFamily::Column},
      {{0, 10}, ChartFamily::Area},          {{0, 11}, ChartFamily::Line},
      {{0, 13}, ChartFamily::Surface},       {{0, 16}, ChartFamily::Scatter3D},
      {{1, 12}, ChartFamily::Area},          {{4, 5}, ChartFamily::Pie},
      {{5, 21}, ChartFamily::Stock},         {{5, 25}, ChartFamily::Waterfall},
      {{5, 14}, ChartFamily::HorizontalBar}, {{5, 18}, ChartFamily::Bubble},
  };
  CGraph graph(&m_chart.graph);
  for (const auto& [type, family] : cases) {
    graph.SetChartType(type.major, type.minor);
    EXPECT_EQ(GetChartFamily(&graph), family) << type.major << ", " << type.minor;
  }
  // The type stays a bar here; the orientation alone makes it horizontal, so the family cannot be
  // told from the type numbers only.
  graph.SetChartType(MAJOR_BAR, MINOR_STACKED);
  graph.SetGraphOrientation(ORIENTATION_HORIZONTAL);
  EXPECT_EQ(GetChartFamily(&graph), ChartFamily::HorizontalBar);
}

TEST_F(OptionGroups, LayoutChangesRewriteTheMinorType) {
  // The place in a row is the minor type before the change and the number there the one after:
  // Stacked turns both 0 and 8 into 4, but leaves 2, 6 and 10 as they are. The four changes of
  // axes leave 12 alone, while the first three turn it into 8, 4 and 0.
  const std::pair<LayoutChange, std::array<short, 13>> fromEachMinor[] = {
      {LayoutChange::Clustered, {8, 9, 11, 11, 8, 9, 11, 11, 8, 9, 11, 11, 8}},
      {LayoutChange::Stacked, {4, 5, 2, 7, 4, 5, 6, 7, 4, 5, 10, 7, 4}},
      {LayoutChange::Overlaid, {0, 1, 3, 3, 0, 1, 3, 3, 0, 1, 3, 3, 0}},
      {LayoutChange::DualAxesOn, {1, 0, 3, 0, 5, 4, 7, 4, 9, 8, 11, 8, 12}},
      {LayoutChange::SplitOn, {3, 3, 3, 1, 7, 7, 7, 5, 11, 11, 11, 9, 12}},
      {LayoutChange::DualAxesOff, {0, 0, 2, 0, 4, 4, 4, 4, 8, 8, 10, 8, 12}},
      {LayoutChange::SplitOff, {0, 1, 2, 1, 4, 5, 6, 5, 8, 9, 10, 9, 12}},
  };
  Open([&](SamplePage& page) {
    const auto changed = [&](ChartType type, LayoutChange change) {
      page.Graph().SetChartType(type.major, type.minor);
      page.ApplyLayout(change);
      return page.Graph().GetChartType();
    };
    for (const auto& [change, minors] : fromEachMinor) {
      for (short minor = 0; const short expected : minors) {
        EXPECT_EQ(changed({MAJOR_BAR, minor++}, change).minor, expected) << "change " << static_cast<int>(change);
      }
    }
    EXPECT_EQ(changed({5, 17}, LayoutChange::DualAxesOn), (ChartType{5, 18}));
    EXPECT_EQ(changed({5, 15}, LayoutChange::DualAxesOff), (ChartType{5, 13}));
    // This change and the next replace the major type as well: {3, 0} becomes {0, 8} in true 3D.
    EXPECT_EQ(changed({3, 0}, LayoutChange::True3D), (ChartType{0, 8}));
    EXPECT_EQ(changed({0, 10}, LayoutChange::Clustered), (ChartType{1, 8}));
  });
}

TEST_F(OptionGroups, DualAxesShareTheSeriesAndGiveWayToPercent) {
  const auto arm = [](SamplePage& page) {
    page.InitLayoutRadios();
    page.InitDualAxesChecks(TRUE);
  };
  Open(arm, [&](User& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_SPLIT_DUAL_AXES));
    const test::Picture before = user.Look(IDC_PREVIEW);
    user.Click(IDC_DUAL_AXES);
    user.Click(IDC_SPLIT_DUAL_AXES);
    EXPECT_NE(user.Look(IDC_PREVIEW), before);
    EXPECT_TRUE(m_tabState[OptionsPageKind::DualY]);
  });
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).minor, MINOR_CLUSTERED_SPLIT);
  // Turning dual axes on leaves the first series where it is and moves the second to Y2, though
  // nothing was chosen series by series.
  EXPECT_FALSE(m_chart.Read(ATTR_SERIES_ON_Y2, {0, 0}).value);
  EXPECT_TRUE(m_chart.Read(ATTR_SERIES_ON_Y2, {1, 0}).value);

  Open(arm, [&](User& user) {
    EXPECT_TRUE(user.IsTicked(IDC_SPLIT_DUAL_AXES));
    user.Click(IDC_LAYOUT_PERCENT);
    EXPECT_FALSE(user.IsTicked(IDC_DUAL_AXES));
    EXPECT_FALSE(user.IsEnabled(IDC_DUAL_AXES));
    EXPECT_FALSE(m_tabState[OptionsPageKind::DualY]);
  });
}

TEST_F(OptionGroups, TheShapesFollowTheChartInto3D) {
  Open(
      [](SamplePage& page) {
        page.InitLayoutRadios();
        page.InitUseDepthCheck(IDC_USE_DEPTH);
        page.InitShapeCombo(IDC_SHAPE);
      },
      [&](User& user) {
        EXPECT_EQ(user.Items(IDC_SHAPE),
                  (std::vector<std::wstring>{L"Rectangle", L"Beveled Box", L"Reverse Beveled Box"}));
        // Depth on a flat chart locks the shape list; the change to 3D below locks the depth check
        // instead and frees the list, with other shapes in it.
        user.Tick(IDC_USE_DEPTH);
        EXPECT_FALSE(user.IsEnabled(IDC_SHAPE));
        user.Click(IDC_LAYOUT_3D);
        EXPECT_FALSE(user.IsEnabled(IDC_USE_DEPTH));
        EXPECT_FALSE(m_tabState[OptionsPageKind::Legend]);
        user.Pick(IDC_SHAPE, L"Cone / Pyramid");
      });
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE), (ChartType{MAJOR_3D, MINOR_3D_CONE}));
}

TEST_F(OptionGroups, APageWithoutADepthCheckKeepsItsLabelsIn3D) {
  Open([](SamplePage& page) { page.InitLayoutRadios(); },
       [](User& user) {
         user.Click(IDC_LAYOUT_3D);
         // IDC_STATIC is the id that plain labels have in common. The same click disables the
         // depth check in the test above; here no such check is set up, and the labels must not be
         // disabled in its place.
         EXPECT_TRUE(user.IsEnabled(IDC_STATIC));
       });
}

TEST_F(OptionGroups, AScatterWithoutMarkersKeepsItsLines) {
  m_chart.Load(L"scatter");
  Open(
      [](SamplePage& page) {
        page.InitShowMarkersCheck(IDC_SHOW_MARKERS);
        page.InitShapeCombo(IDC_SHAPE);
        page.InitConnectSmoothChecks(TRUE, TRUE);
      },
      [](User& user) {
        // The lines are taken away while the markers are still on. Taking the markers away as well
        // would leave a scatter with nothing to show, so the lines come back and their check is
        // locked.
        user.Tick(IDC_CONNECT_LINES, false);
        user.Pick(IDC_SHAPE, L"Star");
        user.Tick(IDC_SHOW_MARKERS, false);
        EXPECT_TRUE(user.IsTicked(IDC_CONNECT_LINES));
        EXPECT_FALSE(user.IsEnabled(IDC_CONNECT_LINES));
        EXPECT_FALSE(user.IsEnabled(IDC_SHAPE));
      });
  EXPECT_EQ(m_chart.Read(ATTR_SERIES_LINE_FLAGS, {1, 0}).value, SERIES_SHOW_LINES);
  EXPECT_EQ(m_chart.Read(OBJ_SERIES_RISER, 1, 0, ATTR_MARKER_SHAPE), MARKER_RECTANGLE);
}

TEST_F(OptionGroups, A3DScatterStaysOneWhateverItsMarkers) {
  m_chart.Load(L"3d-scatter");
  const auto arm = [](SamplePage& page) { page.InitShapeCombo(IDC_SHAPE); };
  Open(arm, [](User& user) { user.Pick(IDC_SHAPE, L"Diamond"); });
  Open(arm, [](User& user) { EXPECT_EQ(user.SelectedText(IDC_SHAPE), L"Diamond"); });
  // Elsewhere a 3D shape is kept in the minor type, as with the cone above; a scatter has to keep
  // its own, or it would stop being one.
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).minor, MINOR_3D_SCATTER);
}

TEST_F(OptionGroups, ASeriesIsShownAsAnyOtherKindAndReadsBack) {
  const auto arm = [](SamplePage& page) {
    page.InitComboStrings(IDD_SERIES_BAR_GENERAL);
    page.InitShowSeriesAsCombo(IDC_SHOW_SERIES_AS);
  };
  const auto selectSecondSeries = [&] { Select_SelectAllSeriesRelatedObjects(m_chart.graph, m_chart.selection, 0, 1); };
  const std::pair<const wchar_t*, std::wstring> cases[] = {
      {L"column", L"Riser"}, {L"line", L"Line"}, {L"area", L"Area"}, {L"3d-bar", L"Riser"}};
  for (const auto& [chart, native] : cases) {
    for (const std::wstring kind : {L"Riser", L"Line", L"Area"}) {
      // Loaded anew for each kind, so that a kind set in an earlier round cannot pass for the one
      // just picked.
      m_chart.Load(chart);
      selectSecondSeries();
      Open(arm, [&](User& user) { user.Pick(IDC_SHOW_SERIES_AS, kind); });
      selectSecondSeries();
      Open(arm, [&](User& user) {
        // The chart's own kind is no override, so picking Line on a line chart reads back as the
        // default entry.
        EXPECT_EQ(user.SelectedText(IDC_SHOW_SERIES_AS), kind == native ? L"Default for chart type" : kind) << chart;
      });
    }
  }
}

TEST_F(OptionGroups, PieRadiosMindTheNumberOfGroups) {
  const auto arm = [](SamplePage& page) {
    page.InitPieKindRadios();
    page.InitCircularPie2DCheck();
  };
  m_chart.Write(ATTR_CHART_TYPE, {MAJOR_PIE, MINOR_MULTIPLE_PIES});
  m_chart.Write(ATTR_Y1_FORMAT_ID, static_cast<short>(NUMFMT_ID_PERCENT));
  Open(arm, [](User& user) {
    user.Click(IDC_PROPORTIONAL_PIES);
    user.Click(IDC_RING_PIE);
    user.Tick(IDC_FLAT_PIE);
  });
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).minor, MINOR_PROPORTIONAL_RINGS);
  EXPECT_EQ(m_chart.Read(ATTR_PIE_DEPTH), 0);
  // The percent format of the first axis must not reach the ring totals, which stay general.
  EXPECT_EQ(m_chart.Read(ATTR_PIE_TOTAL_FORMAT).kind, NUMFMT_GENERAL);

  m_chart.Load(L"pie");
  Open(arm, [](User& user) {
    EXPECT_FALSE(user.IsShown(IDC_PROPORTIONAL_PIES));
    user.Click(IDC_RING_PIE);
  });
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).minor, MINOR_RING);
}

TEST_F(OptionGroups, StockRadiosWriteTheLookAndThePrices) {
  m_chart.Load(L"stock");
  Open([](SamplePage& page) { page.InitStockKindRadios(); },
       [](User& user) {
         EXPECT_TRUE(user.IsTicked(IDC_STOCK_WALL_STREET));
         user.Click(IDC_STOCK_CANDLE);
         user.Click(IDC_STOCK_HIGH_LOW_OPEN);
       });
  // The look goes into the minor type and the prices into the data variant, so the second click
  // leaves the first in place.
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).minor, MINOR_STOCK_CANDLE);
  EXPECT_EQ(m_chart.Read(ATTR_DATA_VARIANT), VARIANT_STOCK_HIGH_LOW_OPEN);
}

TEST_F(OptionGroups, DataLabelsEnableTheNumbersTabs) {
  Open([](SamplePage& page) { page.InitDataLabelsCheck(); },
       [&](User& user) {
         // Each round clicks once, so the first turns the labels on and the second off, and both
         // tabs have to follow while the dialog is open.
         for (const bool shown : {true, false}) {
           user.Click(IDC_SHOW_DATA_LABELS);
           EXPECT_EQ(m_tabState.at(OptionsPageKind::Numbers), shown);
           EXPECT_EQ(m_tabState.at(OptionsPageKind::SeriesNumbers), shown);
         }
       });
}

}  // namespace
