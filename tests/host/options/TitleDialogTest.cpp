/*
 * Tests the title dialog, which edits the host's chart through text boxes and offers OK, Cancel
 * and Apply. Run opens it with a story, and Title reads a title back through one of the graph's
 * getters. What was applied stays even when Cancel follows, and m_applied tells the host whether
 * anything was. Further tests cover the axis rows for each kind of chart, the repainting of the
 * host's view, and that OK leaves the rest of the chart alone.
 */
#include "resources/common/CommonIds.h"
#include "resources/options/TitleIds.h"
#include "support/ChartTest.h"
#include "support/random/ChartStates.h"

namespace {

using test::User;

class TitleDialog : public test::ChartTest {
 protected:
  // Plays the story as it is, without the closing OK that the openers of OptionsTest add. A test
  // that needs OK or Cancel has to press it in its story.
  int Run(const Story& story, const char* caption = nullptr) {
    return test::Drive(
        [&] { return PromptTitleDialog(m_window, m_view, &m_chart.graph, m_chart.env, &m_applied, caption); }, story);
  }

  // Takes the getter as an argument, so one helper serves all titles. The buffer starts out
  // zeroed, which makes the result an empty string if the getter writes nothing.
  std::wstring Title(short (*get)(TvGraph*, wchar_t*)) const {
    wchar_t text[TV_TEXT_CAPACITY] = L"";
    get(m_chart.graph, text);
    return text;
  }

  // Null unless a test supplies a window. Run reads it when the dialog opens, so it has to be set
  // before that.
  HWND m_view = nullptr;
};

TEST_F(TitleDialog, OkWritesTheTitlesAndSwitchesThemOn) {
  // A hidden title has a disabled box. OK shows the footnote all the same, as it switches the
  // titles on.
  m_chart.Write(ATTR_FOOTNOTE_SHOWN, false);
  const int result = Run([&](User& user) {
    user.Inspect("titles");
    EXPECT_EQ(user.Text(IDC_TITLE_TEXT), Title(GetGraphTitle));
    EXPECT_FALSE(user.IsEnabled(IDC_FOOTNOTE_TEXT));
    user.Type(IDC_TITLE_TEXT, L"Ums\u00E4tze");
    // Longer than a title may be: of the 300 characters, 254 are kept.
    user.Type(IDC_DATA_TITLE_TEXT, std::wstring(300, L'x'));
    user.Press(VK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(m_applied, 1);
  EXPECT_EQ(Title(GetGraphTitle), L"Ums\u00E4tze");
  EXPECT_EQ(Title(GetGraphY1AxisTitle), std::wstring(254, L'x'));
  EXPECT_TRUE(m_chart.Read(ATTR_FOOTNOTE_SHOWN));
}

TEST_F(TitleDialog, CancelChangesNothingButKeepsAnEarlierApply) {
  const std::string before = m_chart.Bytes();
  EXPECT_EQ(Run([](User& user) {
              user.Type(IDC_TITLE_TEXT, L"Dropped");
              user.Press(VK_ESCAPE);
            }),
            IDCANCEL);
  EXPECT_EQ(m_applied, 0);
  EXPECT_EQ(m_chart.Bytes(), before);

  Run([](User& user) {
    user.Type(IDC_TITLE_TEXT, L"Kept");
    user.Click(IDC_APPLY);
    user.Click(IDCANCEL);
  });
  // The Cancel that follows Apply neither takes the title back nor clears the flag.
  EXPECT_EQ(m_applied, 1);
  EXPECT_EQ(Title(GetGraphTitle), L"Kept");
}

TEST_F(TitleDialog, ShowsTheAxisRowsThatTheChartHas) {
  const struct {
    const wchar_t* chart;
    // The captions of the visible rows, in order, each followed by a bar. A missing, extra or
    // misnamed row therefore changes the string, and charts without axis titles give an empty one.
    std::wstring labels;
  } cases[] = {
      {L"column", L"&Group Title:|&Data Title:|"},
      {L"dual-axes", L"&Group Title:|&Data Title:|Data&2 Title:|"},
      {L"scatter", L"X-Axis|&Data Title:|"},
      {L"3d-bar", L"&Group Title:|&Data Title:|Series Axis|"},
      {L"3d-scatter", L"X-AxisTitle|Y-Axis Title|Z-Axis Title|"},
      {L"pie", L""},
      {L"gauge", L""},
      {L"funnel", L""},
  };
  for (const auto& [chart, labels] : cases) {
    m_chart.Load(chart);
    Run([&](User& user) {
      std::wstring shown;
      for (const int id : {IDC_GROUP_TITLE_LABEL, IDC_DATA_TITLE_LABEL, IDC_DATA2_TITLE_LABEL}) {
        if (user.IsShown(id)) shown += user.Text(id) + L"|";
      }
      EXPECT_EQ(shown, labels) << chart;
    });
  }
}

TEST_F(TitleDialog, A3DScatterKeepsItsOwnAxisTitles) {
  m_chart.Load(L"3d-scatter");
  SetGraphGroupsTitle(m_chart.graph, L"");
  SetGraphY1AxisTitle(m_chart.graph, L"Pressure");
  Run([](User& user) { user.Click(IDOK); });
  // A 3D scatter has default names for its axes, and OK writes the one shown for the groups. The
  // title that was set for the Y axis must not be replaced by such a default.
  EXPECT_EQ(Title(GetGraphGroupsTitle), L"X-AxisTitle");
  EXPECT_EQ(Title(GetGraphY1AxisTitle), L"Pressure");
}

// OK writes what the boxes show, and switches every title on; so a second OK finds the chart as the first left it. No
// other element moves for the titles, whatever state the chart is in.
TEST_F(TitleDialog, OkWritesWhatItShowsAndNothingElse) {
  constexpr int kRandomStates = 12;
  // Pairs each box with the getter of the title it edits, so that what was shown can be compared
  // with what was written.
  const std::pair<int, short (*)(TvGraph*, wchar_t*)> kRows[] = {
      {IDC_TITLE_TEXT, GetGraphTitle}, {IDC_SUBTITLE_TEXT, GetGraphSubTitle}, {IDC_FOOTNOTE_TEXT, GetGraphFootNote}};
  for (const test::LookState& state : test::LookStates(kRandomStates)) {
    SCOPED_TRACE(state.Name());
    state.Give(m_chart);
    std::vector<std::wstring> shown;
    Run([&](User& user) {
      // Read before OK, as the boxes are gone once the dialog has closed.
      for (const auto& [edit, get] : kRows) shown.push_back(user.Text(edit));
      user.Click(IDOK);
    });
    for (std::size_t row = 0; row < std::size(kRows); ++row) EXPECT_EQ(Title(kRows[row].second), shown[row]);
    EXPECT_TRUE(m_chart.Read(ATTR_SUBTITLE_SHOWN));
    // Titles take up room in the chart, but the legend has to stay where the state put it.
    EXPECT_EQ(m_chart.Read(ATTR_LEGEND_PLACEMENT), state.legend);

    const std::string written = m_chart.Bytes();
    Run([](User& user) { user.Click(IDOK); });
    // Compared inside EXPECT_TRUE, so a failure does not print two whole charts.
    EXPECT_TRUE(m_chart.Bytes() == written);
  }
}

TEST_F(TitleDialog, ApplyRepaintsTheViewAsTheRedrawModeSays) {
  for (const int erase : {0, 1}) {
    test::HostWindow view;
    m_view = view;
    SetRedrawMode(erase);
    Run(
        [&](User& user) {
          EXPECT_EQ(user.Caption(), L"Headings");
          // Opening the dialog may have painted the view already, so the counts restart here and
          // cover Apply alone.
          view.paints = view.erasures = 0;
          user.Click(IDC_APPLY);
          EXPECT_EQ(view.paints, 1);
          // The redraw mode decides whether the background is erased; the view is painted once
          // either way.
          EXPECT_EQ(view.erasures, erase);
        },
        "Headings");
  }
}

TEST_F(TitleDialog, LeavesNothingBehind) {
  test::ExpectNoLeak([&] { Run([](User& user) { user.Click(IDOK); }); });
}

}  // namespace
