#include <torvane/format.h>

#include "resources/number/NumberFormatIds.h"
#include "support/ChartTest.h"
#include "support/ScopedLocale.h"
#include "support/Windows.h"

namespace {

using test::User;

constexpr const wchar_t* kLocales[] = {L"en-US", L"de-DE", L"fr-FR", L"ja-JP"};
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
  for (const wchar_t* locale : kLocales) {
    const test::ScopedLocale viewing(locale);
    for (const TimeUnit unit : {UNIT_DAY, UNIT_MONTH, UNIT_YEAR}) {
      m_chart.Load(L"time");
      UseTimeUnit(unit);
      const NumberFormat drawn = m_chart.Read(ATTR_X_FORMAT);
      const std::string before = m_chart.Bytes();
      Format(OBJ_GROUP_LABELS, [&](User& user) {
        EXPECT_EQ(user.SelectedText(IDC_NUMBER_CATEGORY), L"Date");
        EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), Formatted(kDateSample, drawn));
      });
      EXPECT_EQ(m_chart.Bytes(), before) << test::Narrow(locale) << ", unit " << unit;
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

}  // namespace
