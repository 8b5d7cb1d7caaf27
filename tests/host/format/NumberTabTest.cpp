#include <torvane/format.h>

#include <map>

#include "resources/number/NumberFormatIds.h"
#include "support/ChartTest.h"
#include "support/LookingOnly.h"
#include "support/ScopedLocale.h"
#include "support/Windows.h"
#include "support/random/ChartStates.h"
#include "support/random/Dice.h"
#include "support/random/Rounds.h"

namespace {

using test::User;

constexpr double kDateSample = 37294.51;

// The Number tab of the formatting dialog, on the labels of one axis.
class NumberTab : public test::ChartTest {
 protected:
  void Format(short labels, const Story& story) {
    m_chart.Select(labels);
    test::Drive(
        [&] {
          return PromptFormattingDialog(m_window, nullptr, &m_chart.graph, &m_chart.selection, m_chart.env, &m_applied,
                                        nullptr, nullptr);
        },
        test::ThenOk([&](User& user) {
          user.ChooseTab(L"Number");
          story(user);
        }));
  }

  void UseTimeUnit(TimeUnit unit) {
    TimeAxisInfo time = m_chart.Read(ATTR_TIME_AXIS);
    time.autoMajor = FALSE;
    time.majorUnit = unit;
    time.majorCount = 1;
    time.autoMinor = TRUE;
    m_chart.Write(ATTR_TIME_AXIS, time);
    m_chart.Draw();
  }

  static std::wstring Formatted(double value, const NumberFormat& format) {
    wchar_t text[TV_TEXT_CAPACITY] = L"";
    StdFormat(value, &format, 0, text, TV_TEXT_CAPACITY);
    return text;
  }
};

// The labels of a time axis that has no format of its own show the dates as its unit suits them.
TEST_F(NumberTab, ATimeAxisOpensOnTheDatesItDrawsAndKeepsThem) {
  for (const test::Locale& locale : test::kLocales) {
    const test::ScopedLocale viewing(locale.name);
    for (const TimeUnit unit : {UNIT_DAY, UNIT_MONTH, UNIT_YEAR}) {
      m_chart.Load(L"time");
      UseTimeUnit(unit);
      const NumberFormat drawn = m_chart.Read(ATTR_X_FORMAT);
      const std::string before = m_chart.Bytes();
      Format(OBJ_GROUP_LABELS, [&](User& user) {
        EXPECT_EQ(user.SelectedText(IDC_NUMBER_CATEGORY), L"Date");
        EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), Formatted(kDateSample, drawn));
      });
      EXPECT_EQ(m_chart.Bytes(), before) << test::Narrow(locale.name) << ", unit " << unit;
    }
  }
}

// A host may name a ready-made format for an axis without giving it the record, which the engine alone does not use.
TEST_F(NumberTab, AHostsFormatIdShowsAsTheAxisDrawsItAndAChoiceIsKept) {
  m_chart.Write(ATTR_Y1_FORMAT_ID, static_cast<short>(NUMFMT_ID_PERCENT));
  m_chart.Draw();
  const std::string before = m_chart.Bytes();
  Format(OBJ_Y1_LABELS, [](User& user) {
    EXPECT_EQ(user.SelectedText(IDC_NUMBER_CATEGORY), L"General");
    EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), L"12345");
  });
  EXPECT_EQ(m_chart.Bytes(), before);
  Format(OBJ_Y1_LABELS, [](User& user) { user.Pick(IDC_NUMBER_CATEGORY, L"Percent"); });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_FORMAT).kind, NUMFMT_PERCENT);
}

class NumberStates : public NumberTab, public testing::WithParamInterface<int> {};

// Enough for the kinds of format that are rare among the generated ones, a scientific one with a capital letter.
constexpr int kNumberStateRounds = 20;

// Whatever state a chart's number format is in, in whichever locale it was made and is viewed, looking at its page and
// pressing OK gives the chart back byte for byte and loses no format that the profile keeps.
TEST_P(NumberStates, LookingAtTheNumberPageChangesNothing) {
  constexpr int kStatesPerRound = 6;
  test::TraceRound(GetParam());
  test::Dice dice(GetParam());
  enum class Host { Formatting, GridScale, Options };
  struct Target {
    const char* name;
    Attr<NumberFormat> attribute;
    short labels;
    int axis;  // of the grid and scale dialog
  };
  const Target y1Axis{"Y1 axis", ATTR_Y1_FORMAT, OBJ_Y1_LABELS, 0};
  const Target groupAxis{"group axis", ATTR_X_FORMAT, OBJ_GROUP_LABELS, 3};
  const Target dataLabels{"data labels", ATTR_DATA_FORMAT, OBJ_DATA_LABEL, 0};
  constexpr const char* kHostNames[] = {"formatting", "grid and scale", "options"};
  constexpr TimeUnit kUnits[] = {UNIT_DAY, UNIT_MONTH, UNIT_YEAR};
  constexpr int kNumbersOfTheGridScaleDialog = 5;
  constexpr int kNumbersOfTheOptionsDialog = 21;

  for (int state = 0; state < kStatesPerRound; ++state) {
    const test::Locale& made = dice.Among(test::kLocales);
    const wchar_t* viewer = dice.Among(test::kLocales).name;
    const bool time = dice.OneIn(2);
    m_chart.Load(time ? L"time" : L"column");
    m_chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
    if (time) UseTimeUnit(dice.Among(kUnits));
    const auto host = static_cast<Host>(dice.Below(std::size(kHostNames)));
    const Target& target = host == Host::Options                       ? dataLabels
                           : time && dice.OneIn(2)                     ? groupAxis
                           : host == Host::Formatting && dice.OneIn(3) ? dataLabels
                                                                       : y1Axis;
    if (!dice.OneIn(4)) m_chart.Write(target.attribute, test::MakeNumberFormat(dice, made));
    test::StoreCustomFormats(dice, m_sandbox);
    m_chart.Draw();
    m_chart.Select(target.labels);
    const std::string before = m_chart.Bytes();
    const std::multiset<std::wstring> profile = test::StoredCustomFormatTexts(m_sandbox);
    const test::ScopedLocale viewing(viewer);
    test::Drive(
        [&] {
          switch (host) {
            case Host::GridScale:
              return PromptGridScaleDialog(m_window, nullptr, &m_chart.graph, m_chart.env, &m_chart.selection,
                                           target.axis, kNumbersOfTheGridScaleDialog, &m_applied, nullptr, TRUE);
            case Host::Options:
              return PromptChartOptionsDialog(m_window, nullptr, &m_chart.graph, m_chart.env, &m_chart.selection,
                                              kNumbersOfTheOptionsDialog, &m_applied, nullptr, TRUE);
            case Host::Formatting: break;
          }
          return PromptFormattingDialog(m_window, nullptr, &m_chart.graph, &m_chart.selection, m_chart.env, &m_applied,
                                        nullptr, nullptr);
        },
        test::ThenOk([host](User& user) {
          if (host == Host::Formatting) user.ChooseTab(L"Number");
          EXPECT_TRUE(user.CurrentTab() == L"Number" || user.CurrentTab() == L"Numbers")
              << test::Narrow(user.CurrentTab());
        }));
    const std::string where = test::Narrow(made.name) + " made, " + test::Narrow(viewer) + " viewing, " +
                              (time ? "time axis, " : "") + target.name + " in the " +
                              kHostNames[static_cast<int>(host)] + " dialog";
    EXPECT_EQ(m_chart.Bytes(), before) << where;
    // The chart's own format may join the list; nothing leaves it.
    const std::multiset<std::wstring> after = test::StoredCustomFormatTexts(m_sandbox);
    EXPECT_TRUE(std::ranges::includes(after, profile)) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Rounds, NumberStates, test::Seeds(kNumberStateRounds));

}  // namespace
