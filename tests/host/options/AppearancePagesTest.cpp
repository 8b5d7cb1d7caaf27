/*
 * Opens the options dialog on sample charts and checks its appearance page for a whole chart and
 * for a selected series. The tests prepare m_chart, which the fixture shares with the dialog, by
 * loading a sample, writing attributes or selecting an element, and then hand a story to
 * ChartOptions or SeriesOptions. Inside the story a User works the controls, and the preview must
 * react. Once the dialog has closed, many tests read the attributes back from m_chart. Loading has
 * to come first, as the selection and the attributes belong to the loaded chart.
 */
#include "host/options/OptionsTest.h"
#include "resources/options/AppearanceIds.h"

namespace {

using test::User;
using enum OptionsPageKind;

class AppearancePages : public test::OptionsTest {
 protected:
  // A sample chart, and the controls that its page offers, in an order in which each has an effect.
  struct Variant {
    const wchar_t* chart;
    // An id may occur more than once, and is then used that many times in a row.
    std::vector<int> controls;
    // Used by the series table only; the table for whole charts leaves it at OBJ_NONE.
    short selected = OBJ_NONE;
  };

  static Story CheckVariant(const Variant& variant, const std::string& prefix) {
    // Captures copies of the variant and the prefix, so the story does not depend on the lifetime
    // of the arguments.
    return [=](User& user) {
      SCOPED_TRACE(variant.chart);
      user.Inspect(prefix + test::Narrow(variant.chart));
      // Checked in both directions: for 3d-area, which lists just the gap slider, the other seven
      // must be hidden. A control outside kOptionalControls, such as IDC_SHAPE, is used if it is
      // listed, but its absence from the list proves nothing.
      for (const int id : kOptionalControls) {
        EXPECT_EQ(user.IsShown(id), std::ranges::count(variant.controls, id) > 0) << "control " << id;
      }
      ExpectEachChangesPreview(user, variant.controls);
    };
  }

  static constexpr int kOptionalControls[] = {IDC_GAP_SLIDER,    IDC_OVERLAP_SLIDER, IDC_SERIES_LINES,
                                              IDC_USE_DEPTH,     IDC_DEPTH_SLIDER,   IDC_FLOOR,
                                              IDC_CONNECT_LINES, IDC_SHOW_SERIES_AS};
};

TEST_F(AppearancePages, EachChartShowsTheControlsThatChangeIt) {
  // IDC_USE_DEPTH stands before IDC_DEPTH_SLIDER in each row that has both, because the depth
  // can't be edited until its use is switched on. The surface type is listed twice, so two changes
  // in succession must both show.
  const Variant variants[] = {
      {L"column", {IDC_GAP_SLIDER, IDC_OVERLAP_SLIDER, IDC_USE_DEPTH, IDC_DEPTH_SLIDER, IDC_DIRECTION_SLIDER}},
      {L"stacked", {IDC_SERIES_LINES, IDC_SHAPE, IDC_GAP_SLIDER, IDC_USE_DEPTH, IDC_DEPTH_SLIDER}},
      {L"histogram", {IDC_SHAPE, IDC_GAP_SLIDER, IDC_USE_DEPTH, IDC_DEPTH_SLIDER}},
      {L"waterfall", {IDC_GAP_SLIDER, IDC_USE_DEPTH, IDC_DEPTH_SLIDER}},
      {L"gantt", {IDC_SHAPE, IDC_GAP_SLIDER, IDC_USE_DEPTH, IDC_DEPTH_SLIDER}},
      {L"3d-bar", {IDC_SHAPE, IDC_GAP_SLIDER, IDC_LEFT_WALL, IDC_RIGHT_WALL, IDC_FLOOR}},
      {L"area", {IDC_USE_DEPTH, IDC_DEPTH_SLIDER, IDC_DIRECTION_SLIDER}},
      {L"3d-area", {IDC_GAP_SLIDER}},
      {L"line", {IDC_SHAPE, IDC_MARKER_SIZE_SLIDER, IDC_USE_DEPTH, IDC_DEPTH_SLIDER, IDC_LINE_STYLE}},
      {L"3d-line", {IDC_GAP_SLIDER}},
      {L"scatter", {IDC_SHAPE, IDC_MARKER_SIZE_SLIDER, IDC_CONNECT_LINES, IDC_SHOW_MARKERS}},
      {L"bubble", {IDC_SHAPE, IDC_CONNECT_LINES, IDC_MARKER_SIZE_SLIDER}},
      {L"radar", {IDC_SHAPE, IDC_MARKER_SIZE_SLIDER, IDC_SHOW_MARKERS}},
      {L"surface", {IDC_SURFACE_TYPE, IDC_SURFACE_TYPE, IDC_LEFT_WALL, IDC_RIGHT_WALL, IDC_FLOOR}},
  };
  for (const Variant& variant : variants) {
    m_chart.Load(variant.chart);
    ChartOptions(None, CheckVariant(variant, "appearance-"));
  }
}

TEST_F(AppearancePages, EachSeriesShowsTheControlsThatChangeIt) {
  // For 3d-bar, IDC_SHOW_SERIES_AS is used three times running, and each choice must look
  // different from the one before.
  const Variant variants[] = {
      {L"3d-bar", {IDC_SHAPE, IDC_SHOW_SERIES_AS, IDC_SHOW_SERIES_AS, IDC_SHOW_SERIES_AS}, OBJ_3D_RISER},
      {L"area", {IDC_SHOW_SERIES_AS, IDC_SHOW_SERIES_AS}, OBJ_SERIES_AREA},
      {L"gantt", {IDC_SHAPE}, OBJ_SERIES_RISER},
      {L"bubble", {IDC_SHAPE, IDC_CONNECT_LINES}, OBJ_SERIES_MARKER},
      {L"line", {IDC_SHAPE, IDC_MARKER_SIZE_SLIDER, IDC_LINE_STYLE, IDC_SHOW_SERIES_AS}, OBJ_SERIES_MARKER},
      {L"scatter", {IDC_SHAPE, IDC_MARKER_SIZE_SLIDER, IDC_CONNECT_LINES, IDC_LINE_STYLE}, OBJ_SERIES_MARKER},
  };
  for (const Variant& variant : variants) {
    m_chart.Load(variant.chart);
    m_chart.Select(variant.selected);
    SeriesOptions(None, CheckVariant(variant, "series-appearance-"));
  }
}

TEST_F(AppearancePages, OneSeriesOfColumnsBecomesALineOrAnArea) {
  // Selects the riser of series 1 alone, so that series 0 can serve as the unchanged one at the
  // end.
  AddToSelection(OBJ_SERIES_RISER, 1, 0);
  SeriesOptions(None, [](User& user) {
    EXPECT_FALSE(user.IsShown(IDC_CONNECT_LINES));
    ExpectEachChangesPreview(user, {IDC_SHAPE});
    // The order matters, as each pick must change the preview. Area comes first because a column
    // already looks like a riser. Line comes last and is the value read back below.
    for (const wchar_t* kind : {L"Area", L"Riser", L"Line"}) {
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_SHOW_SERIES_AS, kind); })) << kind;
    }
    // Going to another tab and back makes the page show its state anew; the choice must survive
    // that before the dialog is closed.
    user.ChooseTab(L"Trendline");
    user.ChooseTab(L"Appearance");
    EXPECT_EQ(user.SelectedText(IDC_SHOW_SERIES_AS), L"Line");
    user.Inspect("series-appearance-column");
  });
  // Series 0 still follows the chart type, so the choice was written for the selected series only.
  EXPECT_EQ(m_chart.Read(OBJ_SERIES_RISER, 0, 0, ATTR_SERIES_DISPLAY), SERIES_AS_CHART);
  EXPECT_EQ(m_chart.Read(OBJ_SERIES_RISER, 1, 0, ATTR_SERIES_DISPLAY), BAR_SERIES_AS_LINE);
}

TEST_F(AppearancePages, EachRiserShapeAndLookGivesAGaugeNeedleItsForm) {
  m_chart.Load(L"gauge");
  m_chart.Select(OBJ_GAUGE_NEEDLE);
  SeriesOptions(None, [](User& user) {
    const std::vector<std::wstring> shapes = user.Items(IDC_SHAPE);
    // The entry at index 0 is left out. Each further shape is compared with the one picked just
    // before it, not with the original look.
    for (size_t shape = 1; shape < shapes.size(); ++shape) {
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_SHAPE, shapes[shape]); })) << test::Narrow(shapes[shape]);
    }
    user.Inspect("series-appearance-gauge-shape");
    for (const wchar_t* look : {L"Line", L"Area", L"Riser"}) {
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_SHOW_SERIES_AS, look); })) << test::Narrow(look);
      // Compared as text, because two equal literals need not have the same address.
      if (look != std::wstring_view(L"Riser")) user.Inspect("series-appearance-gauge-" + test::Narrow(look));
      if (look != std::wstring_view(L"Line")) continue;
      // A series of lines runs on from dial to dial.
      EXPECT_TRUE(user.IsTicked(IDC_CONNECT_LINES));
      // Off and then on again, so the check ends up ticked and the flag read after the dialog is
      // still set.
      ExpectPreviewToFollow(
          user, {[&] { user.Tick(IDC_CONNECT_LINES, false); }, [&] { user.Tick(IDC_CONNECT_LINES, true); }});
    }
  });
  // Masked, because the attribute holds other flags that this test does not judge.
  EXPECT_EQ(m_chart.Read(OBJ_GAUGE_NEEDLE, 0, 0, ATTR_SERIES_LINE_FLAGS).value & SERIES_SHOW_LINES, SERIES_SHOW_LINES);
}

TEST_F(AppearancePages, EachShapeOfferedForASeriesChangesIt) {
  const struct {
    const wchar_t* chart;
    short selected;
    const wchar_t* look = nullptr;  // that offers the shapes
  } cases[] = {
      {L"surface", OBJ_3D_RISER, L"Riser"},
      {L"waterfall", OBJ_SERIES_RISER},
      {L"price-range", OBJ_STOCK_RANGE_LINE},
      {L"candle", OBJ_SERIES_RISER},
  };
  for (const auto& [chart, selected, look] : cases) {
    SCOPED_TRACE(test::Narrow(chart));
    m_chart.Load(chart);
    m_chart.Select(selected);
    SeriesOptions(None, [&](User& user) {
      // Must precede the reading of the list: for the surface, the shapes are offered under this
      // look.
      if (look) user.Pick(IDC_SHOW_SERIES_AS, look);
      const std::vector<std::wstring> shapes = user.Items(IDC_SHAPE);
      for (size_t shape = 1; shape < shapes.size(); ++shape) {
        EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_SHAPE, shapes[shape]); })) << test::Narrow(shapes[shape]);
      }
      user.Inspect("series-shape-" + test::Narrow(chart));
    });
  }
}

TEST_F(AppearancePages, RadarsStocksAndSurfacesShowASeriesAsALineOrAnArea) {
  const struct {
    const wchar_t* chart;
    short selected;
    std::vector<const wchar_t*> looks;  // each unlike the one before
    std::vector<int> controls;          // that change the first look
  } cases[] = {
      {L"radar", OBJ_SERIES_MARKER, {L"Area", L"Line"}, {}},
      {L"stock", OBJ_STOCK_RANGE_LINE, {L"Line", L"Area", L"Default for chart type"}, {IDC_SHAPE, IDC_CONNECT_LINES}},
      {L"surface", OBJ_3D_RISER, {L"Line", L"Area", L"Default for chart type"}, {}},
  };
  for (const auto& [chart, selected, looks, controls] : cases) {
    SCOPED_TRACE(test::Narrow(chart));
    m_chart.Load(chart);
    AddToSelection(selected, 0, 0);  // one element, which the dialog widens as the colour mode says
    SeriesOptions(None, [&](User& user) {
      for (const wchar_t* look : looks) {
        EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_SHOW_SERIES_AS, look); })) << test::Narrow(look);
        // The controls are tried with the first look only: for the stock, shape and connected
        // lines are used under Line, before the loop goes on to Area. Comparing pointers is
        // enough, as front() is the very pointer of the first round.
        if (look != looks.front()) continue;
        user.Inspect("series-appearance-" + test::Narrow(chart));
        ExpectEachChangesPreview(user, controls);
      }
    });
  }
}

// Compares pictures of the slider, not just positions. The value goes to -40 and back to 0, and
// the slider must look as it did on opening, which also requires that the chart starts with an
// overlap of 0.
TEST_F(AppearancePages, AnOverlapOfZeroIsInTheMiddleOfItsSlider) {
  ChartOptions(None, [](User& user) {
    const test::Picture atFirst = user.Look(IDC_OVERLAP_SLIDER);
    user.Type(IDC_OVERLAP_EDIT, L"-40");
    EXPECT_EQ(user.Position(IDC_OVERLAP_SLIDER), -40);
    user.Type(IDC_OVERLAP_EDIT, L"0");
    EXPECT_EQ(user.Look(IDC_OVERLAP_SLIDER), atFirst);
  });
}

TEST_F(AppearancePages, OpeningThePageLeavesTheDepthAsItIs) {
  // Combinations that a page could be tempted to tidy up: depth in use but 0, and a depth of 50
  // that is not in use while advanced drawing is on.
  const struct {
    const wchar_t* chart;
    bool used;
    short depth;
    bool advanced;
  } cases[] = {
      {L"column", true, 0, false},
      {L"scatter", true, 50, false},
      {L"line", false, 50, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(test::Narrow(each.chart));
    m_chart.Load(each.chart);
    m_chart.Write(ATTR_USE_DEPTH, each.used);
    m_chart.Write(ATTR_DEPTH, each.depth);
    m_chart.Write(ATTR_ADVANCED_DRAWING, each.advanced);
    // The empty story touches no control, so any difference found below comes from opening or
    // closing the dialog.
    ChartOptions(None, [](User&) {});
    EXPECT_EQ(m_chart.Read(ATTR_USE_DEPTH), each.used);
    EXPECT_EQ(m_chart.Read(ATTR_DEPTH), each.depth);
  }
}

TEST_F(AppearancePages, OnlyBarsWriteTheDepthForRenderedDrawing) {
  // Typing 37 stores a depth of 37 for both charts. For the column the depth for rendering follows
  // as 37 / 100 = 0.37, while for the area it reads 0.3 whatever was typed.
  for (const auto& [chart, rendered] : {std::pair{L"column", 0.37}, {L"area", 0.3}}) {
    m_chart.Load(chart);
    ChartOptions(None, [](User& user) {
      EXPECT_FALSE(user.IsEnabled(IDC_DEPTH_EDIT));
      // The edit field is disabled until this check is ticked, so the click has to come before the
      // typing.
      user.Click(IDC_USE_DEPTH);
      user.Type(IDC_DEPTH_EDIT, L"37");
    });
    EXPECT_EQ(m_chart.Read(ATTR_DEPTH), 37);
    EXPECT_DOUBLE_EQ(m_chart.Read(ATTR_RENDER_DEPTH), rendered);
  }
}

TEST_F(AppearancePages, TheMarkerSizeGoesToEverySeriesOrToTheSelectedOne) {
  m_chart.Load(L"line");
  ChartOptions(None, [](User& user) { user.Type(IDC_MARKER_SIZE_EDIT, L"12"); });
  // One marker is selected, that of group 2, yet the size is set for the whole series, as the
  // reading of {1, 0} shows.
  AddToSelection(OBJ_SERIES_MARKER, 1, 2);
  SeriesOptions(None, [](User& user) {
    EXPECT_EQ(user.Position(IDC_MARKER_SIZE_SLIDER), 12);
    user.Slide(IDC_MARKER_SIZE_SLIDER, 25);
  });
  // The attribute holds 30 units for each step of the slider: 12 gives 360 and 25 gives 750.
  // Series 0 and 2 keep the size from the first dialog.
  EXPECT_EQ(m_chart.Read(ATTR_SERIES_MARKER_SIZE, {0, 0}).value, 360);
  EXPECT_EQ(m_chart.Read(ATTR_SERIES_MARKER_SIZE, {1, 0}).value, 750);
  EXPECT_EQ(m_chart.Read(ATTR_SERIES_MARKER_SIZE, {2, 0}).value, 360);
}

TEST_F(AppearancePages, BreakingLinesKeepsTheOtherBits) {
  constexpr int32_t kOtherBits = 0x10001;
  m_chart.Load(L"line");
  // Makes a gap in the first series. Without one, breaking the lines would leave the preview as it
  // is.
  SetVDMEmptyCell(m_chart.graph, TV_FIRST_DATA_ROW, TV_FIRST_DATA_COLUMN + 2);
  m_chart.Write(ATTR_MISSING_DATA, kOtherBits);
  ChartOptions(None, [](User& user) {
    EXPECT_FALSE(user.IsTicked(IDC_BREAK_LINES));
    ExpectEachChangesPreview(user, {IDC_BREAK_LINES});
  });
  // Ticking adds the bit 0x2 to 0x10001. Unticking in the next dialog clears both low bits, 0x1
  // included, and leaves 0x10000.
  EXPECT_EQ(m_chart.Read(ATTR_MISSING_DATA), 0x10003);
  ChartOptions(None, [](User& user) { user.Click(IDC_BREAK_LINES); });
  EXPECT_EQ(m_chart.Read(ATTR_MISSING_DATA), 0x10000);
}

TEST_F(AppearancePages, StacksOnTwoAxesAreConnectedOnlyWhenTheAxesAreSplit) {
  // Both types stack on two axes, so the split alone decides whether the series lines are offered.
  for (const short minor : {MINOR_STACKED_DUAL, MINOR_STACKED_SPLIT}) {
    m_chart.Write(ATTR_CHART_TYPE, {MAJOR_BAR, minor});
    ChartOptions(None, [&](User& user) { EXPECT_EQ(user.IsShown(IDC_SERIES_LINES), minor == MINOR_STACKED_SPLIT); });
  }
}

TEST_F(AppearancePages, AFilledRadarHasNoMarkers) {
  m_chart.Load(L"radar");
  m_chart.Write(ATTR_CHART_TYPE, {MAJOR_SPECIAL, MINOR_RADAR_FILLED});
  ChartOptions(None, [](User& user) {
    // The controls are disabled here, not hidden.
    for (const int id : {IDC_SHOW_MARKERS, IDC_SHAPE, IDC_MARKER_SIZE_EDIT}) EXPECT_FALSE(user.IsEnabled(id)) << id;
  });
}

TEST_F(AppearancePages, TheLineStyleAndTheConnectCheckOfAScatterSeriesAgree) {
  m_chart.Load(L"scatter");
  AddToSelection(OBJ_SERIES_MARKER, 1, 0);
  SeriesOptions(None, [](User& user) {
    // The list and the check show the same flags, so each must follow the other. From Lines Only,
    // unticking leads to Markers Only. Ticking again leads to Markers and Lines: the earlier
    // choice does not come back.
    user.Pick(IDC_LINE_STYLE, L"Lines Only");
    EXPECT_TRUE(user.IsTicked(IDC_CONNECT_LINES));
    user.Click(IDC_CONNECT_LINES);
    EXPECT_EQ(user.SelectedText(IDC_LINE_STYLE), L"Markers Only");
    EXPECT_TRUE(user.IsEnabled(IDC_SHAPE));
    user.Click(IDC_CONNECT_LINES);
    EXPECT_EQ(user.SelectedText(IDC_LINE_STYLE), L"Markers and Lines");
    user.Pick(IDC_LINE_STYLE, L"Markers Only");
    EXPECT_FALSE(user.IsTicked(IDC_CONNECT_LINES));
  });
  // An exact comparison: the last pick leaves the marker flag and no line flag.
  EXPECT_EQ(m_chart.Read(ATTR_SERIES_LINE_FLAGS, {1, 0}).value, SERIES_SHOW_MARKERS);
}

TEST_F(AppearancePages, AScatterWithoutMarkersKeepsItsLines) {
  m_chart.Load(L"scatter");
  ChartOptions(None, [](User& user) {
    // With the lines off, hiding the markers too would leave nothing to see. The page therefore
    // ticks the lines again and locks that check, so this order of steps is the one that tests the
    // rule.
    user.Tick(IDC_CONNECT_LINES, false);
    user.Tick(IDC_SHOW_MARKERS, false);
    EXPECT_TRUE(user.IsTicked(IDC_CONNECT_LINES));
    EXPECT_FALSE(user.IsEnabled(IDC_CONNECT_LINES));
    EXPECT_FALSE(user.IsEnabled(IDC_MARKER_SIZE_SLIDER));
  });
  EXPECT_EQ(m_chart.Read(ATTR_SERIES_LINE_FLAGS, {1, 0}).value, SERIES_SHOW_LINES);
}

}  // namespace
