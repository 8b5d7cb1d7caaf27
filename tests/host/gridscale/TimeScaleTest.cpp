/*
 * Drives the date axis controls of the grid scale dialog with clicks and keys, and compares what
 * they show with the TimeAxisInfo that the chart holds. The fixture loads the time sample for each
 * test; a test that needs another axis writes it to the chart before the dialog opens. Edit and
 * Run play a story against the dialog, and the chart is read after they return.
 */
#include <torvane/format.h>

#include "host/gridscale/GridScaleTest.h"

namespace {

// The sample runs through the year 2025.
class TimeScale : public GridScaleTest {
 protected:
  TimeScale() { m_chart.Load(L"time"); }

  // The calendar is a grid of 8 rows and 7 columns: the title, the names of the days, then the weeks.
  static void ClickCell(User& user, int row, int column) {
    // The factor 2n + 1 aims at the middle of a cell, counted in half columns and half rows. Row
    // 3, column 1 is 3/14 of the width and 7/16 of the height.
    RECT area{};
    GetClientRect(user.Front(), &area);
    user.ClickAt(user.Front(), {area.right * (2 * column + 1) / 14, area.bottom * (2 * row + 1) / 16});
  }
};

TEST_F(TimeScale, DatesArePickedByMouseAndKeyboard) {
  Edit(kGroup, kScales, [](User& user) {
    EXPECT_EQ(user.Text(IDC_TIME_MAXIMUM), L"12-31-2025");
    user.Click(IDC_TIME_AUTO_MINIMUM);
    user.Click(IDC_TIME_AUTO_MAXIMUM);
    const auto pickDate = [&] {
      user.Click(IDC_TIME_MINIMUM);
      user.Inspect("axes-calendar");
      ClickCell(user, 0, 5);  // on to February, which begins on a Saturday
      // Row 2 holds only Saturday the 1st of this month, so row 3 starts with Sunday the 2nd and
      // column 1 is Monday the 3rd.
      ClickCell(user, 3, 1);
    };
    EXPECT_TRUE(ChangesPreview(user, pickDate));
    EXPECT_EQ(user.Text(IDC_TIME_MINIMUM), L"2-3-2025");

    user.Click(IDC_TIME_MAXIMUM);
    // From December 31, a month back stops at November 30, a week back gives the 23rd and a day
    // back the 22nd. Ctrl+Page Down then adds a year.
    for (UINT key : {VK_PRIOR, VK_UP, VK_LEFT}) user.Press(key);
    user.Press(VK_NEXT, VK_CONTROL);
    user.Press(VK_RETURN);
    EXPECT_EQ(user.Text(IDC_TIME_MAXIMUM), L"11-22-2026");
  });
  EXPECT_EQ(m_chart.Read(ATTR_TIME_AXIS).minimum, Make1900Date(3, 2, 2025));
  EXPECT_EQ(m_chart.Read(ATTR_TIME_AXIS).maximum, Make1900Date(22, 11, 2026));

  const test::ScopedLocale italian(L"it-IT");
  Run(kGroup, kScales, [](User& user) {
    EXPECT_EQ(user.Text(IDC_TIME_MINIMUM), L"3-2-2025");
    user.Click(IDC_TIME_MINIMUM);
    // The second year would lead to 3 February 2027, past the maximum, so the calendar stops at
    // the maximum itself, 22 November 2026.
    for (int year = 0; year < 2; ++year) user.Press(VK_NEXT, VK_CONTROL);
    user.Inspect("axes-calendar-italian");
    user.Press(VK_SPACE);
    EXPECT_EQ(user.Text(IDC_TIME_MINIMUM), L"22-11-2026");
  });
}

TEST_F(TimeScale, ACalendarThatIsCancelledOrReplacedChangesNothing) {
  Run(kGroup, kScales, [](User& user) {
    const HWND dialog = user.Front();
    const HWND maximum = user.Control(IDC_TIME_MAXIMUM);
    user.Click(IDC_TIME_AUTO_MINIMUM);
    user.Click(IDC_TIME_AUTO_MAXIMUM);
    user.Click(IDC_TIME_MINIMUM);
    const HWND first = user.Front();
    user.Press(VK_RIGHT);
    // Presses the other date button while the first calendar is still open, which closes that
    // calendar and drops its move to January 2.
    user.Do([=] { SendMessageW(maximum, BM_CLICK, 0, 0); });
    EXPECT_FALSE(IsWindow(first));
    ASSERT_NE(user.Front(), dialog);
    user.Press(VK_LEFT);
    user.Press(VK_ESCAPE);
    EXPECT_EQ(user.Front(), dialog);
    EXPECT_EQ(user.Text(IDC_TIME_MINIMUM), L"1-1-2025");
    EXPECT_EQ(user.Text(IDC_TIME_MAXIMUM), L"12-31-2025");
  });
}

TEST_F(TimeScale, TheMinorStepFollowsTheMajorOne) {
  m_chart.Write(ATTR_GROUP_DISPLAY, AXIS_SHOW_LABELS | AXIS_SHOW_MAJOR_GRID | AXIS_SHOW_MINOR_GRID);
  Run(kGroup, kScales, [](User& user) {
    user.Click(IDC_TIME_AUTO_BASE);
    PickAndSee(user, IDC_TIME_BASE_UNIT, L"Year(s)");
    user.Click(IDC_TIME_AUTO_BASE);
    user.Click(IDC_TIME_AUTO_MAJOR);
    user.Click(IDC_TIME_AUTO_MINOR);
    TypeAndSee(user, IDC_TIME_MAJOR_COUNT, L"6");
    TypeAndSee(user, IDC_TIME_MINOR_COUNT, L"3");
    // The minor step must stay shorter than the major one: under 6 days it becomes 5 days, and
    // typing 6 is refused with the range 1 to 5.
    PickAndSee(user, IDC_TIME_MAJOR_UNIT, L"Day(s)");
    EXPECT_EQ(user.Text(IDC_TIME_MINOR_COUNT) + user.SelectedText(IDC_TIME_MINOR_UNIT), L"5Day(s)");

    user.Type(IDC_TIME_MINOR_COUNT, L"6");
    user.Press(VK_RETURN);
    EXPECT_EQ(user.Answer(), RangeMessage(L"1", L"5"));

    user.Type(IDC_TIME_MAJOR_COUNT, L"2000");
    user.Pick(IDC_TIME_MAJOR_UNIT, L"Year(s)");
    EXPECT_EQ(user.Text(IDC_TIME_MAJOR_COUNT), L"1100");
    user.Type(IDC_TIME_MAJOR_COUNT, L"");
    user.Press(VK_TAB);
    EXPECT_EQ(user.Text(IDC_TIME_MAJOR_COUNT), L"1100");

    user.Pick(IDC_TIME_MINOR_UNIT, L"Year(s)");
    // No whole number of years fits below 1 year, so the minor step falls to the next unit: 12 - 1
    // = 11 months.
    user.Type(IDC_TIME_MAJOR_COUNT, L"1");
    user.Press(VK_RETURN);
  });
  const TimeAxisInfo scale = m_chart.Read(ATTR_TIME_AXIS);
  EXPECT_EQ(std::tuple(scale.majorCount, scale.majorUnit, scale.minorCount, scale.minorUnit),
            std::tuple(1, UNIT_YEAR, 11, UNIT_MONTH));
}

// The engine chooses an automatic step as it lays the chart out: for the preview, or above 400 points, where no preview
// is drawn, without one.
TEST_F(TimeScale, AnAutomaticStepShowsWhatTheEngineChose) {
  constexpr short kManyGroups = 401;
  for (const bool preview : {true, false}) {
    SCOPED_TRACE(preview ? "with a preview" : "without one");
    m_chart.Load(L"time");
    if (!preview) {
      short row = 0, column = 0, lastRow = 0, lastColumn = 0;
      GetDataRange(m_chart.graph, &row, &column, &lastRow, &lastColumn);
      lastRow = row;
      // The last column is inclusive: 401 groups from column 0 end at column 400.
      lastColumn = static_cast<short>(column + kManyGroups - 1);
      SetDataRange(m_chart.graph, &row, &column, &lastRow, &lastColumn);
    }
    TimeAxisInfo scale = m_chart.Read(ATTR_TIME_AXIS);
    scale.autoMajor = FALSE;
    // A fixed step to start from. The last check of the loop rules it out, so a dialog that merely
    // kept the old step would fail.
    scale.majorCount = 7;
    scale.majorUnit = UNIT_DAY;
    m_chart.Write(ATTR_TIME_AXIS, scale);

    std::wstring shown;
    Edit(kGroup, kScales, [&](User& user) {
      user.Click(IDC_TIME_AUTO_MAJOR);
      shown = user.Text(IDC_TIME_MAJOR_COUNT) + L" " + user.SelectedText(IDC_TIME_MAJOR_UNIT);
    });
    const TimeAxisInfo chosen = m_chart.Read(ATTR_TIME_AXIS);
    ASSERT_TRUE(chosen.autoMajor);
    const wchar_t* const units[] = {L"Day(s)", L"Month(s)", L"Year(s)"};
    EXPECT_EQ(shown, std::to_wstring(chosen.majorCount) + L" " + units[chosen.majorUnit]);
    EXPECT_NE(shown, L"7 Day(s)");
  }
}

TEST_F(TimeScale, AnUnknownUnitReadsAsDaysAndAFarDateIsShownNearer) {
  TimeAxisInfo scale{};
  scale.on = TRUE;
  scale.minimum = Make1900Date(1, 3, 2001);
  scale.maximum = Make1900Date(1, 3, 2500);
  // Known units run from 0 to 2, so 3 and -1 lie just outside at either end.
  scale.baseUnit = scale.minorUnit = 3;
  scale.majorUnit = -1;
  m_chart.Write(ATTR_TIME_AXIS, scale);
  Run(kGroup, kScales, [](User& user) {
    for (int list : {IDC_TIME_BASE_UNIT, IDC_TIME_MAJOR_UNIT, IDC_TIME_MINOR_UNIT}) {
      EXPECT_EQ(user.SelectedText(list), L"Day(s)");
    }
    EXPECT_EQ(user.Text(IDC_TIME_MAXIMUM), L"3-1-2300");
    user.Click(IDC_TIME_MAXIMUM);
    user.Press(VK_RETURN);
    EXPECT_EQ(user.Text(IDC_TIME_MAXIMUM), L"3-1-2500");
  });
}

}  // namespace
