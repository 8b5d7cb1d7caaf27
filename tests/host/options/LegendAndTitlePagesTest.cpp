/*
 * Covers the page for legend, colours and rounding, and the page for titles. Each test loads a
 * chart, plays a user inside the ChartOptions callback and then reads the attributes, or compares
 * the bytes of the chart where nothing may change. Many of the controls affect one another: hiding
 * the legend disables its settings, numbers in a pie's legend exclude the layout, and colouring a
 * surface by height brings its own colours and number of steps. The tests therefore look at both
 * the state of the controls and the values left in the chart.
 */
#include "host/options/OptionsTest.h"
#include "resources/options/LegendIds.h"
#include "resources/options/TitleIds.h"

namespace {

using test::User;
using enum OptionsPageKind;

class LookPage : public test::OptionsTest {};
class TitlePage : public test::OptionsTest {};

TEST_F(LookPage, EachChartShowsTheControlsThatChangeIt) {
  // The controls are operated in the listed order. A column chart hides its legend last, since the
  // legend's settings are disabled without it, and a pie changes the layout before its legend gets
  // numbers, which would disable the layout.
  const std::pair<const wchar_t*, std::vector<int>> variants[] = {
      {L"column",
       {IDC_LEGEND_PLACEMENT, IDC_LEGEND_LAYOUT, IDC_LEGEND_FRAME, IDC_COLOR_MODE, IDC_SWAP_SERIES_GROUPS,
        IDC_SHOW_LEGEND}},
      {L"line", {IDC_COLOR_MODE, IDC_SWAP_SERIES_GROUPS, IDC_SHOW_LEGEND}},
      {L"area", {IDC_SWAP_SERIES_GROUPS, IDC_SHOW_LEGEND}},
      {L"waterfall", {IDC_SHOW_LEGEND, IDC_COLOR_MODE, IDC_SWAP_SERIES_GROUPS}},
      {L"gantt", {IDC_SHOW_LEGEND, IDC_COLOR_MODE}},
      {L"histogram", {IDC_COLOR_MODE, IDC_SWAP_SERIES_GROUPS}},
      {L"pie", {IDC_LEGEND_LAYOUT, IDC_LEGEND_VALUES, IDC_LEGEND_PERCENTS, IDC_SHOW_LEGEND, IDC_SWAP_SERIES_GROUPS}},
      {L"3d-bar", {IDC_COLOR_MODE, IDC_LINK_WALLS, IDC_SWAP_SERIES_GROUPS}},
  };
  for (const auto& [chart, controls] : variants) {
    m_chart.Load(chart);
    const EngineColor sand{0xE000, 0xD000, 0xA000};
    m_chart.Write(OBJ_3D_FLOOR, TV_ALL, TV_ALL, ATTR_FILL_COLOR, sand);
    ChartOptions(Look, [&](User& user) {
      SCOPED_TRACE(chart);
      user.Inspect("look-" + test::Narrow(chart));
      for (const int id : {IDC_SHOW_LEGEND, IDC_COLOR_MODE, IDC_SWAP_SERIES_GROUPS, IDC_ROUNDING_SLIDER}) {
        // Find comes first because a control may not exist on the page of this chart at all. The
        // rounding slider is in none of the lists, so it must be missing or hidden for all these
        // charts.
        EXPECT_EQ(user.Find(id) && user.IsShown(id), std::ranges::count(controls, id) > 0) << "control " << id;
      }
      // A histogram counts every value of the sheet, whichever way that is read.
      ExpectEachChangesPreview(user, chart == std::wstring(L"histogram") ? std::vector{IDC_COLOR_MODE} : controls);
    });
  }
}

TEST_F(LookPage, AHiddenLegendComesBackAsItWas) {
  constexpr int kLegendControls[] = {IDC_LEGEND_PLACEMENT_LABEL, IDC_LEGEND_PLACEMENT,   IDC_LEGEND_LAYOUT_LABEL,
                                     IDC_LEGEND_LAYOUT,          IDC_LEGEND_FRAME_LABEL, IDC_LEGEND_FRAME};
  for (const wchar_t* chart : {L"column", L"waterfall"}) {
    SCOPED_TRACE(test::Narrow(chart));
    m_chart.Load(chart);
    ChartOptions(Look, [&](User& user) {
      user.Tick(IDC_SHOW_LEGEND);
      user.Pick(IDC_LEGEND_PLACEMENT, L"Legend on Left Side");
      user.Pick(IDC_LEGEND_LAYOUT, L"Markers to Right of Text");
      user.Pick(IDC_LEGEND_FRAME, L"Beveled Frame");
      // The page is closed with the legend hidden, so its settings have to come back from the
      // chart on the next visit and not from the state of the controls.
      user.Tick(IDC_SHOW_LEGEND, false);
      for (const int id : kLegendControls) EXPECT_FALSE(user.IsEnabled(id)) << id;
      user.Inspect("look-no-legend-" + test::Narrow(chart));
    });
    ChartOptions(Look, [](User& user) {
      user.Tick(IDC_SHOW_LEGEND);
      EXPECT_EQ(user.SelectedText(IDC_LEGEND_PLACEMENT), L"Legend on Left Side");
      EXPECT_EQ(user.SelectedText(IDC_LEGEND_LAYOUT), L"Markers to Right of Text");
      EXPECT_EQ(user.SelectedText(IDC_LEGEND_FRAME), L"Beveled Frame");
      user.Inspect("look-framed");
    });
    EXPECT_EQ(m_chart.Read(ATTR_LEGEND_PLACEMENT), LEGEND_LEFT);
    EXPECT_EQ(m_chart.Read(ATTR_LEGEND_FRAME).style, FRAME_BEVELED);
    // The layout is stored as the alignment of the legend text: with the markers on the right, the
    // text is aligned right.
    EXPECT_EQ(m_chart.Read(OBJ_LEGEND_TEXT, 0, 0, ATTR_TEXT_ALIGNMENT), TEXT_ALIGN_RIGHT);
    EXPECT_EQ(m_chart.Read(OBJ_LEGEND_BOX, 0, 0, ATTR_FILL_MODE), PAINT_COLOR);
  }
}

TEST_F(LookPage, ALegendBelowAPieDropsItsNumbersUntilItReturns) {
  m_chart.Load(L"pie");
  ChartOptions(Look, [](User& user) {
    user.Tick(IDC_LEGEND_PERCENTS);
    // Numbers and layout exclude each other beside a pie. Moving the legend below drops the
    // percentages and frees the layout, and moving it back within the same visit restores them.
    EXPECT_FALSE(user.IsEnabled(IDC_LEGEND_LAYOUT));
    user.Pick(IDC_LEGEND_PLACEMENT, L"Legend Below Chart");
    EXPECT_FALSE(user.IsTicked(IDC_LEGEND_PERCENTS));
    EXPECT_TRUE(user.IsEnabled(IDC_LEGEND_LAYOUT));
    user.Pick(IDC_LEGEND_PLACEMENT, L"Legend on Right Side");
  });
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_VALUES), LEGEND_PERCENTS);
  // This time the page is closed with the legend below, so the loss becomes final and names alone
  // are stored.
  ChartOptions(Look, [](User& user) { user.Pick(IDC_LEGEND_PLACEMENT, L"Legend Below Chart"); });
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_VALUES), LEGEND_NAMES_ONLY);
}

TEST_F(LookPage, Only3DAreasAndLinesTurnWithTheirColorMode) {
  // The type is the one expected after the pick. The 3D charts need a grouped subtype to be
  // coloured by group, while the line chart takes the colour mode and stays overlaid.
  const std::pair<const wchar_t*, ChartType> cases[] = {{L"3d-area", {MAJOR_3D, MINOR_3D_GROUP_AREA}},
                                                        {L"3d-line", {MAJOR_3D, MINOR_3D_GROUP_LINE}},
                                                        {L"line", {MAJOR_LINE, MINOR_OVERLAID}}};
  for (const auto& [chart, type] : cases) {
    m_chart.Load(chart);
    ChartOptions(Look, [](User& user) { user.Pick(IDC_COLOR_MODE, L"Color by Segment (Group)"); });
    EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE), type) << chart;
    EXPECT_EQ(m_chart.Read(ATTR_COLOR_MODE), COLOR_BY_GROUP) << chart;
  }
}

TEST_F(LookPage, ASurfaceColoredByHeightShowsItsGradient) {
  m_chart.Load(L"surface");
  // Starts with 5 steps and another colour mode, so that picking the colours by height has to
  // raise the count itself. The 20 read at the end comes from that pick.
  m_chart.Write(ATTR_SURFACE_RISER_COUNT, 5);
  m_chart.Write(ATTR_COLOR_MODE, COLOR_BY_SERIES);
  const EngineColor start = m_chart.Read(ATTR_HEIGHT_START_COLOR);
  const EngineColor end = m_chart.Read(ATTR_HEIGHT_END_COLOR);
  ChartOptions(Look, [](User& user) {
    user.Pick(IDC_COLOR_MODE, L"Exact Color by Height");
    const test::Picture gradient = user.Look(IDC_HEIGHT_GRADIENT);
    EXPECT_GT(gradient.ColorCount(), 15u);
    EXPECT_TRUE(ChangesPreview(user, [&] {
      // Space opens the colour picker of the focused well, which is then the front window that the
      // click goes to. The point must hit a colour other than the current one, or neither the
      // preview nor the gradient would change.
      user.Focus(IDC_HEIGHT_END_COLOR);
      user.Press(VK_SPACE);
      user.ClickAt(user.Front(), {30, 50});
    }));
    EXPECT_NE(user.Look(IDC_HEIGHT_GRADIENT), gradient);
    user.Inspect("look-surface");

    user.Pick(IDC_COLOR_MODE, L"Color by Groups");
    EXPECT_FALSE(user.IsShown(IDC_HEIGHT_END_COLOR));
    // A single colour means that the gradient is no longer painted once another mode is chosen.
    EXPECT_EQ(user.Look(IDC_HEIGHT_GRADIENT).ColorCount(), 1u);
  });
  EXPECT_EQ(m_chart.Read(ATTR_SURFACE_RISER_COUNT), 20);
  EXPECT_EQ(m_chart.Read(ATTR_HEIGHT_START_COLOR), start);
  EXPECT_NE(m_chart.Read(ATTR_HEIGHT_END_COLOR), end);
  test::ExpectNoLeak([&] { ChartOptions(Look, [](User& user) { user.Pick(IDC_COLOR_MODE, 2); }); });
}

TEST_F(LookPage, ASurfaceColoredByHeightOpensAsItIs) {
  m_chart.Load(L"surface");
  m_chart.Write(ATTR_COLOR_MODE, COLOR_BY_HEIGHT);
  // A chart already coloured by height keeps its 5 steps: raising the count belongs to the user's
  // pick, not to the filling of the list when the page opens.
  m_chart.Write(ATTR_SURFACE_RISER_COUNT, 5);
  const std::string before = m_chart.Bytes();
  ChartOptions(Look, [](User& user) { EXPECT_TRUE(user.IsShown(IDC_HEIGHT_END_COLOR)); });
  EXPECT_EQ(m_chart.Bytes(), before);
}

TEST_F(LookPage, AWellOfASurfaceColoredByHeightKeepsItsSteps) {
  for (const int well : {IDC_HEIGHT_START_COLOR, IDC_HEIGHT_END_COLOR}) {
    m_chart.Load(L"surface");
    m_chart.Write(ATTR_COLOR_MODE, COLOR_BY_HEIGHT);
    // Neither value is what the page would leave by itself: a pick of the mode gives 20 steps, and
    // a chosen colour sets the model to 0. So the test can tell that a well changes the model but
    // not the steps.
    m_chart.Write(ATTR_SURFACE_RISER_COUNT, 7);
    m_chart.Write(ATTR_HEIGHT_COLOR_MODEL, 1);
    const EngineColor start = m_chart.Read(ATTR_HEIGHT_START_COLOR);
    const EngineColor end = m_chart.Read(ATTR_HEIGHT_END_COLOR);
    ChartOptions(Look, [&](User& user) {
      user.Focus(well);
      user.Press(VK_SPACE);
      user.ClickAt(user.Front(), {30, 50});
    });
    EXPECT_EQ(m_chart.Read(ATTR_SURFACE_RISER_COUNT), 7);
    EXPECT_EQ(m_chart.Read(ATTR_HEIGHT_COLOR_MODEL), 0) << "the two colours are blended";
    // Both sides are booleans, so each line demands a change for the well in use and no change for
    // the other one.
    EXPECT_EQ(m_chart.Read(ATTR_HEIGHT_START_COLOR) != start, well == IDC_HEIGHT_START_COLOR);
    EXPECT_EQ(m_chart.Read(ATTR_HEIGHT_END_COLOR) != end, well == IDC_HEIGHT_END_COLOR);
  }
}

TEST_F(LookPage, ARenderedChartIsRoundedInHundredths) {
  m_chart.Load(L"3d-bar");
  m_chart.Write(ATTR_ADVANCED_DRAWING, TRUE);
  // In binary, 0.29 * 100 comes out just below 29, so cutting off the fraction would display 28.
  // The page has to round.
  m_chart.Write(ATTR_RENDER_ROUNDING, 0.29);
  ChartOptions(Look, [](User& user) {
    EXPECT_EQ(user.Text(IDC_ROUNDING_EDIT), L"29");
    user.Slide(IDC_ROUNDING_SLIDER, 37);
    user.Inspect("look-rendered");
  });
  EXPECT_DOUBLE_EQ(m_chart.Read(ATTR_RENDER_ROUNDING), 0.37);
}

TEST_F(TitlePage, OpeningWritesNothing) {
  for (const wchar_t* chart : {L"dual-axes", L"pie", L"3d-scatter"}) {
    m_chart.Load(chart);
    // A hidden subtitle has a disabled text field, and the byte comparison makes sure that filling
    // the fields neither shows the subtitle nor writes any title.
    m_chart.Write(ATTR_SUBTITLE_SHOWN, FALSE);
    const std::string before = m_chart.Bytes();
    ChartOptions(Titles, [&](User& user) {
      EXPECT_FALSE(user.IsEnabled(IDC_SUBTITLE_TEXT));
      user.Inspect("titles-" + test::Narrow(chart));
    });
    EXPECT_TRUE(m_chart.Bytes() == before) << chart;
  }
}

TEST_F(TitlePage, EachTitleIsPreviewedAsItIsTyped) {
  const int edits[] = {IDC_TITLE_TEXT,       IDC_SUBTITLE_TEXT,   IDC_FOOTNOTE_TEXT,
                       IDC_GROUP_TITLE_TEXT, IDC_DATA_TITLE_TEXT, IDC_DATA2_TITLE_TEXT};
  for (const wchar_t* chart : {L"dual-axes", L"3d-bar"}) {
    SCOPED_TRACE(chart);
    m_chart.Load(chart);
    ChartOptions(Titles, [&](User& user) {
      // The control's own id serves as its text. No two fields get the same string, so a title
      // written to the wrong place is noticed when the page is opened again.
      for (const int id : edits) EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(id, std::to_wstring(id)); })) << id;
    });
    ChartOptions(Titles, [&](User& user) {
      for (const int id : edits) EXPECT_EQ(user.Text(id), std::to_wstring(id));
    });
  }
}

}  // namespace
