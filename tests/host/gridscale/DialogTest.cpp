/*
 * Plays scripted users against the whole grid and scale dialog and checks which tabs each axis
 * offers, how a move to another axis keeps or drops the tab, how captions and number samples read,
 * and what the chart holds afterwards. A story acts and checks while the dialog is open; the
 * checks after the call look at the chart that comes back. Run passes a story on as it is, which
 * suits cancelling and looking, while Edit adds OK and expects it. A scoped locale has to outlive
 * the dialog call whose texts it governs.
 */
#include <torvane/format.h>

#include "host/gridscale/GridScaleTest.h"
#include "resources/number/NumberFormatIds.h"
#include "support/LookingOnly.h"

namespace {

using GridScaleDialog = GridScaleTest;

// The numbers of a row follow the axis selector upwards, one StepAxis for each: column expects
// four tabs on its first axis and three on the next. The same change is made twice, first under
// Cancel, where it may show only in the preview, then under OK.
TEST_F(GridScaleDialog, EveryAxisOfEveryKindOfChartIsEditedOnOkAndUntouchedOnCancel) {
  const struct {
    const wchar_t* chart;
    std::vector<int> tabsOfEachAxis;
  } cases[] = {
      {L"column", {4, 3}}, {L"dual-axes", {4, 4, 3}}, {L"scatter", {4, 4}},   {L"histogram", {4, 4}},
      {L"time", {4, 4}},   {L"gauge", {4, 3}},        {L"3d-bar", {4, 3, 3}}, {L"3d-scatter", {4, 4, 4}},
      {L"radar", {4, 3}},  {L"gantt", {4, 3}},
  };
  for (const auto& row : cases) {
    const std::string name = test::Narrow(row.chart);
    SCOPED_TRACE(name);
    m_chart.Load(row.chart);
    // A selection outside the axes lets the end of the loop tell whether the edit left it alone.
    m_chart.Select(OBJ_TITLE);
    const std::string before = m_chart.Bytes();
    // After Cancel the host must hold this very graph, not an equal copy, so the pointer is
    // compared as well as the bytes.
    const TvGraph* graph = m_chart.graph;

    EXPECT_EQ(Run(kY1, kLayout,
                  [&](User& user) {
                    for (int axis = 0; const int tabCount : row.tabsOfEachAxis) {
                      SCOPED_TRACE(++axis);
                      EXPECT_EQ(std::ssize(user.Tabs()), tabCount);
                      for (const std::wstring& tab : user.Tabs()) {
                        user.ChooseTab(tab);
                        user.Inspect("axes-" + name + "-" + std::to_string(axis) + "-" + test::Narrow(tab));
                      }
                      // The loop over the tabs ends on the last one, while the labels box is on
                      // Layout.
                      user.ChooseTab(L"Layout");
                      ClickAndSee(user, IDC_AXIS_LABELS_SHOWN);
                      StepAxis(user);
                    }
                    user.Click(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(m_applied, 0);
    EXPECT_EQ(m_chart.graph, graph);
    EXPECT_EQ(m_chart.Bytes(), before);

    Edit(kY1, kLayout, [&](User& user) {
      for (size_t axis = 0; axis < row.tabsOfEachAxis.size(); ++axis) {
        user.Click(IDC_AXIS_LABELS_SHOWN);
        StepAxis(user);
      }
    });
    // The labels of several axes were switched within one dialog, and a single OK hands them over
    // in one go.
    EXPECT_EQ(m_applied, 1);
    EXPECT_NE(m_chart.Bytes(), before);
    m_chart.Draw();
    constexpr int kTitleItem = 1;
    int item = 0;
    GetTolvaSelectedFormattingItem(&m_chart.graph, &m_chart.selection, &item);
    EXPECT_EQ(item, kTitleItem);
  }
}

// Every tab of every axis of every chart, with OK: the host gets back the chart as it was.
TEST_F(GridScaleDialog, APageThatIsOnlyLookedAtChangesNothing) {
  for (const demo::SampleChart& sample : demo::SampleCharts()) {
    test::ExpectGridScalePagesChangeNothing(m_window, m_chart, m_sandbox, [&] {
      m_chart.Load(sample.name);
      // A stored manual range of -20 to 160 gives the pages a value that they could disturb merely
      // by showing it.
      m_chart.Write(ATTR_Y1_RANGE, {.mode = RANGE_MANUAL, .reserved = {}, .maximum = 160, .minimum = -20});
      return test::Narrow(sample.name);
    });
  }
}

// A step to another axis stays on the same tab where the new axis has it: Scales leads to the
// Scales page with the reversed order. Numbers has no counterpart on the second axis, so that step
// ends on Layout.
TEST_F(GridScaleDialog, AnotherAxisKeepsTheTabIfItCan) {
  Run(kY1, kScales, [](User& user) {
    StepAxis(user);
    EXPECT_TRUE(user.IsShown(IDC_REVERSE_AXIS_ORDER));
    StepAxis(user, VK_DOWN);
    user.ChooseTab(L"Numbers");
    StepAxis(user);
    EXPECT_EQ(user.CurrentTab(), L"Layout");
  });

  m_chart.Load(L"gauge");
  Run(kY1, kGridlines, [](User& user) {
    StepAxis(user);
    // The second axis of a gauge has no such tab, so the choice leaves Layout in place.
    user.ChooseTab(L"Gridlines");
    EXPECT_EQ(user.CurrentTab(), L"Layout");
    StepAxis(user, VK_DOWN);
    user.ChooseTab(L"Numbers");
    EXPECT_EQ(user.CurrentTab(), L"Numbers");
  });
}

TEST_F(GridScaleDialog, ASingleAxisNamesTheDialog) {
  m_singleAxis = TRUE;
  // No axis is selected here, so the caption that was passed stays, and the Numbers page asked for
  // gives way to Layout.
  Run(
      kSelectedAxis, kNumbers,
      [](User& user) {
        EXPECT_EQ(user.Caption(), L"Axes");
        EXPECT_EQ(user.Tabs(), (Texts{L"Layout", L"Scales", L"Gridlines"}));
        EXPECT_EQ(user.CurrentTab(), L"Layout");
      },
      "Axes");

  // With labels selected, the dialog finds their axis: its name replaces the passed caption,
  // Numbers can open, and the selector is gone because there is nothing to choose.
  m_chart.Select(OBJ_Y1_LABELS);
  Run(
      kSelectedAxis, kNumbers,
      [](User& user) {
        user.Inspect("axes-single");
        EXPECT_EQ(user.Caption(), L"Data (Y) Axis Settings");
        EXPECT_EQ(user.CurrentTab(), L"Numbers");
        EXPECT_FALSE(user.IsShown(IDC_AXIS_SELECTOR));
      },
      "Axes");
}

TEST_F(GridScaleDialog, NumbersCurrenciesAndDatesFollowTheViewingLocale) {
  const struct {
    const wchar_t *locale, *number, *currency, *date;
  } cases[] = {
      {L"en-US", L"12,345.00", L"$12,345.00", L"02/07/2002"},
      {L"de-DE", L"12.345,00", L"12.345,00 \u20AC", L"07.02.2002"},
      {L"it-IT", L"12.345,00", L"12.345,00 \u20AC", L"07/02/2002"},
  };
  for (const auto& row : cases) {
    const test::ScopedLocale viewing(row.locale);
    m_chart.Load(L"dual-axes");
    Edit(kY2, kNumbers, [&](User& user) {
      // The picture is taken before the check, so a wrong sample can still be looked at.
      const auto expectSample = [&](const wchar_t* category, const wchar_t* sample) {
        user.Inspect("axes-numbers-" + test::Narrow(category) + "-" + test::Narrow(row.locale));
        EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), sample);
      };
      user.Pick(IDC_NUMBER_CATEGORY, L"Number");
      user.Tick(IDC_THOUSAND_SEPARATOR);
      user.Type(IDC_DECIMAL_PLACES, L"2");
      expectSample(L"Number", row.number);
      PickAndSee(user, IDC_NUMBER_CATEGORY, L"Currency");
      expectSample(L"Currency", row.currency);
      PickAndSee(user, IDC_NUMBER_CATEGORY, L"Date");
      expectSample(L"Date", row.date);
    });
    EXPECT_EQ(m_chart.Read(ATTR_Y2_FORMAT).kind, NUMFMT_DATE);
    // Only the second Y axis was edited, so the first must not have picked up a format.
    EXPECT_EQ(m_chart.Read(ATTR_Y1_FORMAT).kind, NUMFMT_UNSET);
  }
}

// All four pairs of making and viewing locale are tried. A format made under en-US must show
// 12.345,00 to a German viewer, so the separators cannot be part of what is stored.
TEST_F(GridScaleDialog, ANumberFormatMadeInAnotherLocaleReadsInTheViewers) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"en-US", L"12,345.00"}, {L"de-DE", L"12.345,00"}};
  for (const auto& [made, sample] : cases) {
    m_chart.Load(L"dual-axes");
    {
      // The inner block ends this locale before the viewing one begins, so the two are never
      // nested.
      const test::ScopedLocale making(made);
      Edit(kY2, kNumbers, [](User& user) {
        user.Pick(IDC_NUMBER_CATEGORY, L"Number");
        user.Tick(IDC_THOUSAND_SEPARATOR);
      });
    }
    for (const auto& [viewing, shown] : cases) {
      const test::ScopedLocale locale(viewing);
      Run(kY2, kNumbers, [&](User& user) {
        EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), shown) << made << " " << viewing;
        user.Inspect("axes-numbers-made-" + test::Narrow(made) + "-" + test::Narrow(viewing));
        // Leaving by Escape keeps the format as it was made for the next viewing locale.
        user.Press(VK_ESCAPE);
      });
    }
  }
}

// The sample must match what the library itself makes of the axis format, and OK without a change
// must keep the date pattern.
TEST_F(GridScaleDialog, ADateAxisOpensOnTheDatesThatItShows) {
  for (const wchar_t* locale : {L"en-US", L"de-DE", L"ja-JP"}) {
    const test::ScopedLocale viewing(locale);
    m_chart.Load(L"time");
    const NumberFormat before = m_chart.Read(ATTR_X_FORMAT);
    Run(kGroup, kNumbers, [&](User& user) {
      EXPECT_EQ(user.SelectedText(IDC_NUMBER_CATEGORY), L"Date");
      const NumberFormat drawn = m_chart.Read(ATTR_X_FORMAT);
      wchar_t text[64] = L"";
      // Day 37294 counted from the end of 1899 is 7 February 2002, the date that the samples in
      // the locale test show too; .51 is shortly after noon.
      StdFormat(37294.51, &drawn, 0, text, std::size(text));
      EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), text) << locale;
      user.Inspect("axes-numbers-time-" + test::Narrow(locale));
      // What the axis shows is among the date formats, so that opening them changes nothing.
      user.Click(IDOK);
    });
    EXPECT_EQ(m_chart.Read(ATTR_X_FORMAT).kind, NUMFMT_DATE);
    EXPECT_STREQ(m_chart.Read(ATTR_X_FORMAT).datePattern, before.datePattern) << locale;
  }
}

// The first dialog stores the format in one chart. The second opens on another chart, where the
// format can be in the list only if the dialog remembered it apart from the chart.
TEST_F(GridScaleDialog, ACustomFormatIsListedForTheNextChart) {
  constexpr wchar_t kFormat[] = L"0.0 \"kg\"";
  Edit(kY1, kNumbers, [&](User& user) {
    user.Pick(IDC_NUMBER_CATEGORY, L"Custom");
    TypeAndSee(user, IDC_CUSTOM_FORMAT, kFormat);
    user.Inspect("axes-numbers-Custom");
  });
  EXPECT_STREQ(m_chart.Read(ATTR_Y1_FORMAT).customFormat, kFormat);

  m_chart.Load(L"scatter");
  Run(kX, kNumbers, [&](User& user) {
    user.Pick(IDC_NUMBER_CATEGORY, L"Custom");
    PickAndSee(user, IDC_CUSTOM_FORMATS, kFormat);
  });
}

// Both ways out are covered: OK after a change of axis and tab, and a cancel while the calendar is
// still open.
TEST_F(GridScaleDialog, LeavesNothingBehindEvenWithACalendarOpen) {
  test::ExpectNoLeak([&] {
    m_chart.Load(L"time");
    Edit(kY1, kNumbers, [](User& user) {
      StepAxis(user);
      user.ChooseTab(L"Scales");
    });
    Run(kGroup, kScales, [](User& user) {
      // Taken before the calendar opens, since the front window may be another one afterwards.
      const HWND dialog = user.Front();
      user.Click(IDC_TIME_AUTO_MINIMUM);
      user.Click(IDC_TIME_MINIMUM);
      // The command goes straight to the dialog, because a click or a key could be taken by the
      // open calendar first.
      user.Do([=] { SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
    });
  });
}

}  // namespace
