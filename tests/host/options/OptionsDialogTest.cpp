/*
 * Drives the options dialog through a scripted user and compares the chart, selection and end code
 * before and after. A test prepares m_chart, opens the dialog in one of its three modes with a
 * story to play, and then reads attributes back from the host's chart. The tests rest on the
 * dialog editing a working copy: nothing reaches m_chart while the story runs, so checks on the
 * chart come after the opener returns, and checks on controls or the preview stay inside the
 * story.
 */
#include <functional>
#include <set>

#include "host/options/OptionsTest.h"
#include "resources/number/NumberFormatIds.h"
#include "resources/options/AppearanceIds.h"
#include "support/Colors.h"
#include "support/LookingOnly.h"

namespace {

using test::User;
using enum OptionsPageKind;

class OptionsDialog : public test::OptionsTest {
 protected:
  // The series and group of each selected element.
  std::set<std::pair<int, int>> SelectedPoints() const {
    // The kind of element is dropped, so a riser and a legend marker with the same series and
    // group would count as one point. An element without a series or group contributes ID_NONE in
    // that place.
    std::set<std::pair<int, int>> points;
    for (SelItem* item = Select_GetFirstItem(m_chart.selection, 0); item; item = Select_GetNextItem(item, 0)) {
      points.emplace(item->series, item->group);
    }
    return points;
  }

  // Tells a disabled tab by trying it: a refused choice leaves the current tab as it was. When the
  // choice succeeds the user stays on the new tab, so a later call starts from there.
  static bool CanChoose(User& user, std::wstring_view tab) {
    user.ChooseTab(tab);
    return user.CurrentTab() == tab;
  }
};

TEST_F(OptionsDialog, TakesTheCaptionOfItsModeUnlessTheHostGivesOne) {
  ChartOptions(None, [](User& user) { EXPECT_EQ(user.Caption(), L"Chart Options"); });
  SeriesOptions(None, [](User& user) { EXPECT_EQ(user.Caption(), L"Series Options"); });
  // The opener hands over m_caption at the time of the call, so this affects the dialogs below but
  // not the two above, which ran with a null caption.
  m_caption = "";
  VisualEffects(None, [](User& user) { EXPECT_EQ(user.Caption(), L"Visualize Dialog"); });
  m_caption = "Effects";
  VisualEffects(None, [](User& user) { EXPECT_EQ(user.Caption(), L"Effects"); });
}

TEST_F(OptionsDialog, OpensTheAskedPageOrElseTheFirst) {
  VisualEffects(Suppression, [](User& user) { EXPECT_EQ(user.CurrentTab(), L"Suppress"); });
  // The last two are listed, but disabled.
  for (const OptionsPageKind kind : {Suppression, BarLayout, static_cast<OptionsPageKind>(999), Numbers, DualY}) {
    // The tab's name and a control of its page are both checked, so a selected tab with the wrong
    // page beneath it would fail too.
    ChartOptions(kind, [](User& user) {
      EXPECT_EQ(user.CurrentTab(), L"Appearance");
      EXPECT_TRUE(user.IsShown(IDC_GAP_SLIDER));
    });
  }
}

TEST_F(OptionsDialog, AChangeOutlivesItsPageAndReachesTheHostOnlyWithOk) {
  // Something must be selected for the last check to mean anything: OK replaces the graph, and the
  // selection has to name the same points afterwards.
  m_chart.Select(OBJ_SERIES_RISER);
  const auto selected = SelectedPoints();
  const std::string before = m_chart.Bytes();
  // Kept for comparing addresses only. After OK m_chart.graph points to another graph, so nothing
  // may be read through this pointer.
  const TvGraph* original = m_chart.graph;
  // Leaving for the Legend tab and coming back makes the Appearance page show its value anew, so
  // the 70 must have been stored outside the page's controls.
  const auto widenGaps = [](User& user) {
    user.Slide(IDC_GAP_SLIDER, 70);
    user.ChooseTab(L"Legend");
    user.ChooseTab(L"Appearance");
    EXPECT_EQ(user.Text(IDC_GAP_EDIT), L"70");
  };

  const int cancelled = ChartOptions(None, [&](User& user) {
    widenGaps(user);
    user.Press(VK_ESCAPE);
  });
  // Cancel must leave the very same graph, not an equal copy; the address and the bytes are
  // compared for that reason.
  EXPECT_EQ(cancelled, IDCANCEL);
  EXPECT_EQ(m_applied, 0);
  EXPECT_EQ(m_chart.graph, original);
  EXPECT_EQ(m_chart.Bytes(), before);

  // This story leaves the dialog open, so the opener itself presses OK and the end code is IDOK.
  // The dialog received the address of m_chart.graph, which is how it can put another graph in its
  // place.
  EXPECT_EQ(ChartOptions(None, widenGaps), IDOK);
  EXPECT_EQ(m_applied, 1);
  EXPECT_NE(m_chart.graph, original);
  EXPECT_EQ(m_chart.Read(ATTR_GAP_WIDTH), 70);
  EXPECT_EQ(SelectedPoints(), selected);
}

TEST_F(OptionsDialog, SeriesModeWidensTheSelectionToWhatSharesAColour) {
  // Selects a title, a group label and the risers (2,1), (2,3) and (0,3), then opens the dialog
  // with a story that does nothing. Opening it and pressing OK is enough to widen the selection.
  const auto select = [&](ColorMode mode) {
    m_chart.Load(L"column");
    m_chart.Write(ATTR_COLOR_MODE, mode);
    AddToSelection(OBJ_TITLE, ID_NONE, ID_NONE);
    AddToSelection(OBJ_GROUP_LABELS, ID_NONE, 0);
    AddToSelection(OBJ_SERIES_RISER, 2, 1);
    AddToSelection(OBJ_SERIES_RISER, 2, 3);
    AddToSelection(OBJ_SERIES_RISER, 0, 3);
    SeriesOptions(None, [](User&) {});
    return SelectedPoints();
  };
  // The legend's markers have only a series, or only a group.
  using Points = std::set<std::pair<int, int>>;
  // The risers name series 0 and 2. Each is widened to its four groups plus its legend marker,
  // giving 2 x 5 = 10 points. The title and the group label are gone, since neither would carry a
  // series of its own.
  EXPECT_EQ(select(COLOR_BY_SERIES),
            (Points{{0, ID_NONE}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, ID_NONE}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}));
  // The same risers name groups 1 and 3, and each is widened to three series plus a marker, giving
  // 2 x 4 = 8 points. The label of group 0 does not bring in that group.
  EXPECT_EQ(select(COLOR_BY_GROUP),
            (Points{{ID_NONE, 1}, {0, 1}, {1, 1}, {2, 1}, {ID_NONE, 3}, {0, 3}, {1, 3}, {2, 3}}));
}

TEST_F(OptionsDialog, OnlyTheVisualEffectsSelectByAClickInThePreview) {
  // The engine's colours have 16 bits to a channel, so 0xFFFF is full strength and shows up in the
  // preview as the pure 8-bit colour that clickOn looks for.
  const EngineColor red{0xFFFF, 0, 0};
  const EngineColor green{0, 0xFFFF, 0};
  m_chart.Write(OBJ_SERIES_RISER, 1, TV_ALL, ATTR_FILL_COLOR, red);
  m_chart.Write(OBJ_SERIES_RISER, 2, TV_ALL, ATTR_FILL_COLOR, green);
  // Finds a riser by its colour instead of by fixed coordinates: it scans rightwards along the row
  // at two thirds of the preview's height, up to the first pixel of that colour. The result tells
  // whether the click altered the preview.
  const auto clickOn = [](User& user, COLORREF color, UINT modifier = 0) {
    const test::Picture preview = user.Look(IDC_PREVIEW);
    POINT point{0, preview.Height() * 2 / 3};
    while (point.x < preview.Width() && preview.At(point.x, point.y) != color) ++point.x;
    // One pixel further puts the click inside the coloured area and not on its very edge.
    ++point.x;
    return ChangesPreview(user, [&] { user.ClickAt(user.Control(IDC_PREVIEW), point, modifier); });
  };

  ChartOptions(None, [&](User& user) { EXPECT_FALSE(clickOn(user, test::kPureRed)); });
  SeriesOptions(None, [&](User& user) { EXPECT_FALSE(clickOn(user, test::kPureRed)); });
  EXPECT_TRUE(SelectedPoints().empty());

  VisualEffects(None, [&](User& user) { EXPECT_TRUE(clickOn(user, test::kPureRed)); });
  EXPECT_TRUE(SelectedPoints().contains({1, 3}));
  EXPECT_FALSE(SelectedPoints().contains({2, 3}));

  // The dialog opens with the selection that the previous one left, series 1. With Shift the click
  // adds series 2 to it, so the point {1, 3} has to survive.
  VisualEffects(None, [&](User& user) { EXPECT_TRUE(clickOn(user, test::kPureGreen, VK_SHIFT)); });
  EXPECT_TRUE(SelectedPoints().contains({1, 3}));
  EXPECT_TRUE(SelectedPoints().contains({2, 3}));
}

// Enter, OK and another tab each end the page, and each first hears a box that refuses its entry.
TEST_F(OptionsDialog, EveryRoadOffAPageHearsARefusedEntryAndStays) {
  // Each road has a name, which is printed on failure, and the action that takes it.
  const std::pair<const char*, std::function<void(User&)>> roads[] = {
      {"Enter", [](User& user) { user.Press(VK_RETURN); }},
      {"OK",
       [](User& user) {
         user.ClickAt(user.Control(IDOK), {2, 2});
       }},
      {"a tab", [](User& user) { user.ChooseTab(L"Legend"); }},
  };
  constexpr short kGap = 30;
  for (const auto& [road, take] : roads) {
    // Written anew for each road, so that a value let through by one road cannot affect the next.
    m_chart.Write(ATTR_GAP_WIDTH, kGap);
    ChartOptions(None, [&](User& user) {
      // The gap may be 0 to 99, so 1999 is refused. The box then falls back to the stored 30 and
      // keeps the focus, and the page stays in front.
      user.Type(IDC_GAP_EDIT, L"1999");
      take(user);
      EXPECT_EQ(user.Answer(), L"Invalid entry: You have to enter a value between 0 and 99") << road;
      EXPECT_EQ(user.CurrentTab(), L"Appearance") << road;
      EXPECT_EQ(user.Text(IDC_GAP_EDIT), std::to_wstring(kGap)) << road;
      EXPECT_EQ(GetFocus(), user.Control(IDC_GAP_EDIT)) << road;
    });
    // The refusal left the dialog open, so the opener's own OK has closed it by now. That OK wrote
    // the restored 30 and not the refused entry.
    EXPECT_EQ(m_chart.Read(ATTR_GAP_WIDTH), kGap) << road;
  }
}

TEST_F(OptionsDialog, TabsThatCannotMatterAreDisabled) {
  ChartOptions(None, [](User& user) {
    EXPECT_FALSE(CanChoose(user, L"Numbers"));
    EXPECT_FALSE(CanChoose(user, L"Multi-Axes"));
  });

  // Now there is a second axis for the Multi-Axes tab and there are data labels for the Numbers
  // tab.
  m_chart.Load(L"dual-axes");
  m_chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
  ChartOptions(None, [](User& user) {
    EXPECT_TRUE(CanChoose(user, L"Numbers"));
    EXPECT_TRUE(CanChoose(user, L"Multi-Axes"));
  });

  m_chart.Load(L"bubble");
  m_chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
  // In a bubble chart visible labels are not enough: the Numbers tab opens when they show the
  // bubble size, but stays disabled when they show the value.
  for (const short content : {LABEL_VALUE, LABEL_BUBBLE_SIZE}) {
    m_chart.Write(ATTR_DATA_LABEL_CONTENT, content);
    ChartOptions(None, [&](User& user) { EXPECT_EQ(CanChoose(user, L"Numbers"), content == LABEL_BUBBLE_SIZE); });
  }
}

TEST_F(OptionsDialog, TheNumbersTabFormatsTheDataLabels) {
  const auto chooseCurrency = [](User& user) {
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_NUMBER_CATEGORY, L"Currency"); }));
    user.Inspect("options-numbers");
  };
  // Without data labels the Numbers tab is disabled, and the dialog would open on its first page
  // instead.
  m_chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
  ChartOptions(Numbers, chooseCurrency);
  EXPECT_NE(m_chart.Read(ATTR_DATA_FORMAT).kind, NUMFMT_UNSET);
  EXPECT_EQ(m_chart.Read(ATTR_SLICE_FORMAT).kind, NUMFMT_UNSET);

  // Loading the pie also discards the format chosen above, so the unset ATTR_DATA_FORMAT below
  // shows that a pie stores its choice in ATTR_SLICE_FORMAT alone.
  m_chart.Load(L"pie");
  m_chart.Write(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, LABEL_VALUE});
  ChartOptions(Numbers, chooseCurrency);
  EXPECT_EQ(m_chart.Read(ATTR_DATA_FORMAT).kind, NUMFMT_UNSET);
  EXPECT_NE(m_chart.Read(ATTR_SLICE_FORMAT).kind, NUMFMT_UNSET);
}

// Every page of every chart in every mode, with data labels and a legend that is not where a new one goes, on each such
// side in turn or placed by hand. OK hands the working copy over, which is the chart as it was.
TEST_F(OptionsDialog, APageThatIsOnlyLookedAtChangesNothing) {
  constexpr LegendPlacement kPlacements[] = {LEGEND_BELOW, LEGEND_ABOVE, LEGEND_FREE, LEGEND_LEFT};
  for (const demo::SampleChart& sample : demo::SampleCharts()) {
    // The chart's position in the list picks the placement, so index 5 gives 5 % 4 = 1,
    // LEGEND_ABOVE. The subtraction needs sample to be a reference into the list itself; with a
    // copy it would be meaningless.
    const LegendPlacement placement = kPlacements[(&sample - demo::SampleCharts().data()) % std::size(kPlacements)];
    // The setup is passed as a function, so the helper can build the same starting state again
    // whenever it needs one.
    test::ExpectOptionsPagesChangeNothing(m_window, m_chart, m_sandbox, [&] {
      m_chart.Load(sample.name);
      m_chart.Write(ATTR_LEGEND_SHOWN, TRUE);
      m_chart.Write(ATTR_3D_LEGEND_SHOWN, TRUE);
      m_chart.Write(ATTR_LEGEND_PLACEMENT, placement);
      m_chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
      return test::Narrow(sample.name) + ", legend at " + std::to_string(placement);
    });
  }
}

TEST_F(OptionsDialog, AChartKeepsItsAdvancedDrawingThoughThePreviewDrawsWithout) {
  m_chart.Write(ATTR_ADVANCED_DRAWING, TRUE);
  ChartOptions(None, [](User& user) {
    // Visiting the tabs brings up their pages and the preview, and the opener's OK then hands the
    // working copy back. Drawing switched off for the preview must not travel with it.
    for (const std::wstring& tab : user.Tabs()) user.ChooseTab(tab);
  });
  EXPECT_EQ(m_chart.Read(ATTR_ADVANCED_DRAWING), TRUE);
}

TEST_F(OptionsDialog, LeavesNothingBehind) {
  m_chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
  m_chart.Select(OBJ_SERIES_RISER);
  const auto visitEveryTab = [](User& user) {
    for (const std::wstring& tab : user.Tabs()) user.ChooseTab(tab);
    user.Click(IDCANCEL);
  };
  test::ExpectNoLeak([&] {
    ChartOptions(None, visitEveryTab);
    SeriesOptions(None, visitEveryTab);
    VisualEffects(None, visitEveryTab);
    // The three runs above end with Cancel. This one ends with OK, which swaps the host's graph,
    // so the replaced graph has to be released as well.
    ChartOptions(None, [](User&) {});
  });
}

}  // namespace
