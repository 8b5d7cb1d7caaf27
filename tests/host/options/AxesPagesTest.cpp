/*
 * Checks the pages of the options dialog that deal with axes: which axes are shown and on what
 * scale, which gridlines are drawn, and how series are shared between two value axes. Each test
 * prepares m_chart, lets a User work the controls inside ChartOptions, and reads the attributes
 * afterwards. CheckVariant serves the tables of charts and opens the page twice, so that a state
 * which is shown but not stored is noticed. Several tests open the dialog again on the result of
 * the first time, so the order of their steps matters.
 */
#include "host/options/OptionsTest.h"
#include "resources/options/AxesIds.h"

namespace {

using test::User;
using enum OptionsPageKind;
using Texts = std::vector<std::wstring>;

class AxesPages : public test::OptionsTest {
 protected:
  struct Variant {
    const wchar_t* chart;
    // The checks that must be both visible and enabled; the others on the page must be hidden or
    // disabled.
    std::vector<int> checks;
  };

  // Exactly the variant's checks are on offer; each changes the preview, and reads the same when the page is reopened.
  void CheckVariant(OptionsPageKind page, const std::string& name, const Variant& variant,
                    const std::vector<int>& all) {
    SCOPED_TRACE(variant.chart);
    m_chart.Load(variant.chart);
    // Lives outside the stories because it carries the ticks from the first dialog to the second.
    std::map<int, bool> ticks;
    ChartOptions(page, [&](User& user) {
      SCOPED_TRACE(variant.chart);
      user.Inspect(name + "-" + test::Narrow(variant.chart));
      for (const int id : all) {
        EXPECT_EQ(user.IsShown(id) && user.IsEnabled(id), std::ranges::count(variant.checks, id) > 0) << id;
      }
      ExpectEachChangesPreview(user, variant.checks);
      // Read after the changes, so these are the states that the dialog has to store on closing.
      for (const int id : variant.checks) ticks[id] = user.IsTicked(id);
    });
    ChartOptions(page, [&](User& user) {
      for (const auto& [id, ticked] : ticks) EXPECT_EQ(user.IsTicked(id), ticked) << variant.chart << ' ' << id;
    });
  }
};

TEST_F(AxesPages, EachChartShowsAndHidesItsAxes) {
  const std::vector<int> two = {IDC_SHOW_GROUP_AXIS, IDC_SHOW_Y1_AXIS};
  const std::vector<int> three = {IDC_SHOW_GROUP_AXIS, IDC_SHOW_Y1_AXIS, IDC_SHOW_Y2_AXIS};
  const Variant variants[] = {{L"column", two}, {L"dual-axes", three}, {L"scatter", two}, {L"stock", two},
                              {L"radar", two},  {L"gantt", two},       {L"gauge", two},   {L"3d-bar", three}};
  for (const Variant& variant : variants) CheckVariant(DisplayStatus, "axes", variant, three);
  // Looks at 3d-bar, the last variant, which is still loaded. It has to stay last for this check
  // to mean anything.
  EXPECT_FALSE(m_chart.Read(ATTR_3D_LEFT_AXIS_SHOWN));
}

TEST_F(AxesPages, HidingAnAxisKeepsItsLineAndGridlines) {
  const short before = m_chart.Read(ATTR_Y1_DISPLAY);
  ChartOptions(DisplayStatus, [](User& user) { user.Tick(IDC_SHOW_Y1_AXIS, false); });
  // A single bit goes, the one for the labels; all other display flags must be as before.
  EXPECT_EQ(m_chart.Read(ATTR_Y1_DISPLAY), before & ~AXIS_SHOW_LABELS);
}

TEST_F(AxesPages, TheGroupAxisTakesItsLookFromScaleToScale) {
  constexpr short kFlags = AXIS_SHOW_LABELS | AXIS_SHOW_MINOR_GRID;
  m_chart.Load(L"time");
  m_chart.Write(ATTR_GROUP_DISPLAY, kFlags);
  // Values that are easy to recognise, such as 3 minor steps, so that it shows below whether they
  // were taken over by the numeric scale.
  m_chart.Write(ATTR_GROUP_SCALE, {GRID_OUTER_TICKS, GRID_REGULAR, 3, GRID_NONE});
  NumberFormat dates = m_chart.Read(ATTR_X_FORMAT);
  // A date format would be wrong for plain numbers, and the switch to the numeric scale has to set
  // it back to NUMFMT_GENERAL.
  dates.kind = NUMFMT_DATE;
  m_chart.Write(ATTR_X_FORMAT, dates);
  ChartOptions(DisplayStatus, [](User& user) {
    EXPECT_TRUE(user.IsTicked(IDC_GROUP_TIME_SCALE));
    ExpectEachChangesPreview(user, {IDC_GROUP_NUMERIC_SCALE});
  });
  ScaleInfo numeric = m_chart.Read(ATTR_X_SCALE);
  EXPECT_EQ(std::tuple(numeric.majorStyle, numeric.minorStyle, numeric.minorSteps, numeric.gridsConfigured),
            std::tuple(GRID_OUTER_TICKS, GRID_REGULAR, 3, TRUE));
  EXPECT_EQ(m_chart.Read(ATTR_X_DISPLAY), kFlags);
  EXPECT_EQ(m_chart.Read(ATTR_X_FORMAT).kind, NUMFMT_GENERAL);

  // Now the two scales differ, 7 against 3. The 7 found in the group scale at the end proves that
  // the look is also copied on the way back.
  numeric.minorSteps = 7;
  m_chart.Write(ATTR_X_SCALE, numeric);
  ChartOptions(DisplayStatus, [](User& user) {
    user.Focus(IDC_SHOW_GROUP_AXIS);
    user.Press(VK_TAB);
    EXPECT_EQ(GetFocus(), user.Control(IDC_GROUP_NUMERIC_SCALE)) << "Tab stops at the ticked radio";
    // Hides the axis, then goes from numeric to ordinal and on to time. So the labels flag is gone
    // at the end, the minor gridlines flag remains, and the time axis is on.
    ExpectEachChangesPreview(user, {IDC_SHOW_GROUP_AXIS, IDC_GROUP_ORDINAL_SCALE, IDC_GROUP_TIME_SCALE});
  });
  EXPECT_EQ(m_chart.Read(ATTR_GROUP_SCALE), (OrdinalScaleInfo{GRID_OUTER_TICKS, GRID_REGULAR, 7, GRID_NONE}));
  EXPECT_EQ(m_chart.Read(ATTR_GROUP_DISPLAY), AXIS_SHOW_MINOR_GRID);
  EXPECT_TRUE(m_chart.Read(ATTR_TIME_AXIS).on);
}

TEST_F(AxesPages, ARadarHasNoScaleForItsGroupsWhateverTheChartWasBefore) {
  m_chart.Load(L"radar");
  TimeAxisInfo axis = m_chart.Read(ATTR_TIME_AXIS);
  // Stands for a setting left over from another chart type, which a radar must not offer or act
  // on.
  axis.groupAxisNumeric = TRUE;
  m_chart.Write(ATTR_TIME_AXIS, axis);
  ChartOptions(DisplayStatus, [](User& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_GROUP_NUMERIC_SCALE));
    ExpectEachChangesPreview(user, {IDC_SHOW_GROUP_AXIS});
  });
}

TEST_F(AxesPages, AxesAreNamedAfterTheChart) {
  m_chart.Load(L"3d-bar");
  ChartOptions(DisplayStatus, [](User& user) {
    EXPECT_EQ(user.Text(IDC_SHOW_Y2_AXIS), L"Series Axis");
    EXPECT_FALSE(user.IsEnabled(IDC_GROUP_TIME_SCALE));
  });
  m_chart.Load(L"bubble");
  ChartOptions(Gridlines, [](User& user) { EXPECT_EQ(user.Text(IDC_GROUP_GRID_LABEL), L"X-Axis"); });
}

TEST_F(AxesPages, EachChartSwitchesItsGridlines) {
  const std::vector<int> four = {IDC_GROUP_MINOR_GRID, IDC_GROUP_MAJOR_GRID, IDC_DATA_MINOR_GRID, IDC_DATA_MAJOR_GRID};
  std::vector<int> six = four;
  six.insert(six.end(), {IDC_DATA2_MINOR_GRID, IDC_DATA2_MAJOR_GRID});
  // The 3D chart offers no minor gridlines, so the three minor checks of the full list must be out
  // of reach.
  const std::vector<int> majors = {IDC_GROUP_MAJOR_GRID, IDC_DATA_MAJOR_GRID, IDC_DATA2_MAJOR_GRID};
  const Variant variants[] = {
      {L"dual-axes", six},
      {L"scatter", four},
      {L"radar", four},
      {L"time", four},
      {L"histogram", {IDC_GROUP_MAJOR_GRID, IDC_DATA_MINOR_GRID, IDC_DATA_MAJOR_GRID}},
      {L"gauge", {IDC_DATA_MINOR_GRID, IDC_DATA_MAJOR_GRID}},
      {L"3d-bar", majors},
  };
  for (const Variant& variant : variants) CheckVariant(Gridlines, "gridlines", variant, six);

  m_chart.Load(L"3d-scatter");
  ChartOptions(Gridlines, [](User& user) { EXPECT_TRUE(user.IsTicked(IDC_GROUP_MAJOR_GRID)); });
}

TEST_F(AxesPages, GridlinesWithoutAStyleGetOne) {
  m_chart.Write(ATTR_GROUP_SCALE, {});
  m_chart.Write(ATTR_Y1_SCALE, {.logarithmic = FALSE,
                                .automaticInterval = TRUE,
                                .gridsConfigured = FALSE,
                                .majorStyle = GRID_NONE,
                                .minorStyle = GRID_NONE,
                                .reserved = 0,
                                .minorSteps = 0});
  ChartOptions(Gridlines, [](User& user) {
    // The page goes by what is drawn: a major style of GRID_NONE counts as unticked even though
    // the display flag is set.
    EXPECT_FALSE(user.IsTicked(IDC_DATA_MAJOR_GRID)) << "its flag is set, but nothing is drawn";
    for (const int id : {IDC_GROUP_MAJOR_GRID, IDC_GROUP_MINOR_GRID, IDC_DATA_MINOR_GRID}) user.Tick(id);
  });
  // Ticking supplies a regular style for major gridlines, inner ticks for minor ones and 1 step in
  // place of 0. The major style of Y1 stays GRID_NONE below, because that check was not touched.
  EXPECT_EQ(m_chart.Read(ATTR_GROUP_SCALE), (OrdinalScaleInfo{GRID_REGULAR, GRID_INNER_TICKS, 1, GRID_NONE}));
  EXPECT_EQ(m_chart.Read(ATTR_GROUP_DISPLAY), 0x1F);
  EXPECT_EQ(m_chart.Read(ATTR_Y1_SCALE), (ScaleInfo{FALSE, TRUE, TRUE, GRID_NONE, GRID_INNER_TICKS, 0, 1}));
}

TEST_F(AxesPages, SeriesMoveBetweenTheAxesButLeaveNoneEmpty) {
  ChartOptions(DisplayStatus, [](User& user) {
    // Splitting the series over two axes leaves North alone on the first one, which is the
    // starting point for the moves below.
    user.Tick(IDC_DUAL_AXES);
    user.ChooseTab(L"Multi-Axes");
    EXPECT_FALSE(user.IsShown(IDC_SPLIT_SLIDER));
    EXPECT_EQ(user.Text(IDC_SWAP_AXES), L"><");
    EXPECT_FALSE(user.IsEnabled(IDC_SWAP_AXES));

    user.Pick(IDC_Y1_SERIES, L"North");
    EXPECT_EQ(user.Text(IDC_SWAP_AXES), L">>");
    // North is the only series on its axis, so the button points the way but stays disabled.
    EXPECT_FALSE(user.IsEnabled(IDC_SWAP_AXES));

    user.Pick(IDC_Y2_SERIES, L"West");
    EXPECT_EQ(user.Text(IDC_SWAP_AXES), L"<<");
    user.Inspect("multi-axes");
    // The button needs the focus before it is used, to show below that the focus moves on to a
    // list afterwards.
    user.Focus(IDC_SWAP_AXES);
    ExpectEachChangesPreview(user, {IDC_SWAP_AXES});
    EXPECT_EQ(user.Items(IDC_Y1_SERIES), (Texts{L"North", L"West"}));
    EXPECT_EQ(GetFocus(), user.Control(IDC_Y2_SERIES));

    user.Pick(IDC_Y1_SERIES, L"North");
    // With West beside it, North may now leave. West, series 2, is then alone on the first axis,
    // while series 0 and 1 are on the second.
    user.Click(IDC_SWAP_AXES);
  });
  for (const short series : {0, 1, 2}) EXPECT_EQ(m_chart.Read(ATTR_SERIES_ON_Y2, {series, 0}).value, series != 2);
}

TEST_F(AxesPages, ASeriesThatTheListCutsShowsItsNameAndNoSecondTip) {
  m_chart.Write(ATTR_CHART_TYPE, {MAJOR_BAR, MINOR_CLUSTERED_DUAL});
  m_chart.Write(ATTR_SERIES_ON_Y2, {2, TRUE});
  SetGraphSeriesLabel(m_chart.graph, 2, L"Orders placed through the northern regional sales offices");
  ChartOptions(DualY, [](User& user) {
    const HWND list = user.Control(IDC_Y2_SERIES);
    RECT item{};
    // The rectangle is in client coordinates of the list, while the cursor works in screen
    // coordinates, hence the conversion below.
    SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    const auto pageTipAt = [&](POINT point) {
      ClientToScreen(list, &point);
      user.WaitUntil([&] {
        // Checked each time, because the display may report an earlier position of the cursor late.
        POINT cursor{};
        if (GetCursorPos(&cursor) && cursor.x == point.x && cursor.y == point.y) return true;
        SetCursorPos(point.x, point.y);
        return false;
      });
      return user.ToolTip(IDC_Y2_SERIES);
    };
    // Over the item the page gives no tip of its own. 20 pixels below it, where the list is empty,
    // the page's explanation appears.
    EXPECT_EQ(pageTipAt({(item.left + item.right) / 2, (item.top + item.bottom) / 2}), L"");
    EXPECT_EQ(pageTipAt({item.left + 4, item.bottom + 20}), L"These series are currently on the Data2 axis.");
  });
}

TEST_F(AxesPages, SplitAxesMeetWhereAskedAndUnnamedSeriesAreNumbered) {
  m_chart.Write(ATTR_CHART_TYPE, {MAJOR_BAR, MINOR_CLUSTERED_SPLIT});
  m_chart.Write(ATTR_SERIES_ON_Y2, {2, TRUE});
  // Groups take the place of series, so the lists name quarters, and the series 2 put on the
  // second axis is the third quarter.
  m_chart.Write(ATTR_SWAP_SERIES_GROUPS, TRUE);
  // The lists follow the data, as the axis of each series does, whichever series the chart shows first.
  m_chart.Write(ATTR_REVERSE_SERIES, TRUE);
  // Takes the name from the third quarter. The list then falls back on a number counted from 1, so
  // index 2 reads Series 3.
  SetGraphGroupsLabel(m_chart.graph, 2, L"");
  ChartOptions(DualY, [](User& user) {
    EXPECT_EQ(user.Items(IDC_Y1_SERIES), (Texts{L"Q1", L"Q2", L"Q4"}));
    EXPECT_EQ(user.Items(IDC_Y2_SERIES), Texts{L"Series 3"});
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(IDC_SPLIT_EDIT, L"35"); }));
    user.Inspect("multi-axes-split");
    ExpectEachChangesPreview(user, {IDC_SHOW_AXIS_SPLIT});
  });
  EXPECT_EQ(m_chart.Read(ATTR_AXIS_SPLIT_POSITION), 35);
}

}  // namespace
