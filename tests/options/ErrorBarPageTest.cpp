/*
 * Tests the error-bar page on a scatter chart with a series marker selected. Open hands the page a
 * direction, the story works its controls, and Read fetches what the chart holds for one
 * direction. The chart lives as long as the fixture, so a second Open shows whether settings were
 * stored or merely displayed.
 */
#include "options/series/SeriesOptErrorBarTab.h"
#include "resources/options/ErrorBarIds.h"
#include "support/PageTest.h"

namespace {

using test::User;

constexpr int kEdits[] = {IDC_ERROR_VALUE, IDC_ERROR_PERCENTAGE, IDC_ERROR_DEVIATIONS, IDC_ERROR_UPPER,
                          IDC_ERROR_LOWER};

// The result keeps the order of kEdits, so an expected list must name its ids in that order, upper
// before lower.
std::vector<int> EnabledEdits(const User& user) {
  std::vector<int> enabled;
  std::ranges::copy_if(kEdits, std::back_inserter(enabled), [&](int id) { return user.IsEnabled(id); });
  return enabled;
}

class ErrorBarPage : public test::PageTest {
 protected:
  ErrorBarPage() {
    m_chart.Load(L"scatter");
    // Has to precede Open, as the page works on the selected series.
    m_chart.Select(OBJ_SERIES_MARKER);
  }

  void Open(int direction, const Story& story) {
    const auto make = [direction](CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection) {
      return std::make_unique<CSeriesOptErrorBarTab>(host, env, graph, selection, direction);
    };
    OpenPage(make, story);
  }

  // The record is key and result at once: the direction goes in, and the filled record comes back.
  // It suits any record type with a direction member.
  template <class Record>
  Record Read(Attr<Record> attribute, ErrorBarDirection direction) const {
    Record key{};
    key.direction = direction;
    return m_chart.Read(attribute, key);
  }
};

TEST_F(ErrorBarPage, EachTypeHasItsOwnEditsAndItsOwnLook) {
  const std::pair<int, std::vector<int>> types[] = {
      {IDC_ERROR_BY_VALUE, {IDC_ERROR_VALUE}},
      {IDC_ERROR_BY_PERCENTAGE, {IDC_ERROR_PERCENTAGE}},
      {IDC_ERROR_BY_DEVIATION, {IDC_ERROR_DEVIATIONS}},
      {IDC_ERROR_BY_STANDARD_ERROR, {}},
      {IDC_ERROR_BY_CUSTOM, {IDC_ERROR_UPPER, IDC_ERROR_LOWER}},
  };
  Open(0, [&](User& user) {
    user.Click(IDC_SHOW_ERROR_BARS);
    for (const auto& [radio, edits] : types) {
      // Taken before the click, so the comparison covers the change of type together with the
      // typing.
      const test::Picture before = user.Look(IDC_PREVIEW);
      user.Click(radio);
      EXPECT_EQ(EnabledEdits(user), edits);
      for (const int edit : edits) {
        // An empty text, a lone minus and a huge number must do no harm on the way; 8 comes last
        // to leave a usable value.
        for (const wchar_t* text : {L"", L"-", L"1e99", L"8"}) user.Type(edit, text);
      }
      EXPECT_FALSE(user.Look(IDC_PREVIEW) == before) << radio;
    }
    user.Inspect("error-bars");

    // The second click switches the bars off, which must disable the types and their edits as
    // well.
    user.Click(IDC_SHOW_ERROR_BARS);
    EXPECT_TRUE(EnabledEdits(user).empty());
    EXPECT_FALSE(user.IsEnabled(IDC_ERROR_BAR_DISPLAY));
    EXPECT_FALSE(user.IsEnabled(IDC_ERROR_BY_CUSTOM));
  });
}

TEST_F(ErrorBarPage, SettingsBelongToOneDirectionAndSurviveAChangeOfType) {
  // Neither 0 nor 1, yet handled as the X direction: the X attributes change, and opening with 1
  // finds the settings.
  constexpr int kAnyOtherDirection = 7;
  Open(kAnyOtherDirection, [](User& user) {
    user.Click(IDC_SHOW_ERROR_BARS);
    EXPECT_EQ(user.SelectedText(IDC_ERROR_BAR_DISPLAY), L"Both");
    user.Pick(IDC_ERROR_BAR_DISPLAY, L"Minus");
    user.Click(IDC_ERROR_BY_CUSTOM);
    user.Type(IDC_ERROR_LOWER, L"1.5");
    user.Click(IDC_ERROR_BY_PERCENTAGE);
    user.Type(IDC_ERROR_PERCENTAGE, L"20");
  });
  EXPECT_EQ(m_chart.Read(ATTR_X_ERROR_BARS_SHOWN).value, 1);
  EXPECT_EQ(m_chart.Read(ATTR_X_ERROR_BARS_SHOWN, {1, 0}).value, 0) << "the series that is not selected";
  EXPECT_EQ(m_chart.Read(ATTR_X_ERROR_BARS_USED), 1);
  EXPECT_EQ(Read(ATTR_ERROR_BAR_TYPE, ERROR_BAR_ALONG_X).type, ERROR_BAR_PERCENTAGE);
  EXPECT_EQ(Read(ATTR_ERROR_BAR_DISPLAY, ERROR_BAR_ALONG_X).display, ERROR_BAR_MINUS);
  EXPECT_EQ(m_chart.Read(ATTR_Y_ERROR_BARS_SHOWN).value, 0);
  // The Y direction must stay untouched.
  EXPECT_EQ(Read(ATTR_ERROR_BAR_VALUES, ERROR_BAR_ALONG_Y).value, 0);

  Open(1, [](User& user) {
    EXPECT_TRUE(user.IsTicked(IDC_ERROR_BY_PERCENTAGE));
    EXPECT_EQ(user.SelectedText(IDC_ERROR_BAR_DISPLAY), L"Minus");
    user.Click(IDC_ERROR_BY_CUSTOM);
    // Percentage and upper value share one stored number, so the 20 typed as a percentage appears
    // here. The lower value is kept apart and is still 1.5, while the percentage edit shows 0 once
    // its type is no longer chosen.
    EXPECT_EQ(user.Text(IDC_ERROR_UPPER), L"20");
    EXPECT_EQ(user.Text(IDC_ERROR_LOWER), L"1.5");
    EXPECT_EQ(user.Text(IDC_ERROR_PERCENTAGE), L"0");
  });
}

}  // namespace
