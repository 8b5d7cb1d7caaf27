#include <torvane/format.h>

#include <map>

#include "resources/number/NumberFormatIds.h"
#include "support/ChartTest.h"
#include "support/ScopedLocale.h"
#include "support/Windows.h"
#include "support/random/Dice.h"
#include "support/random/Rounds.h"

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

// Number formats as the page and the hosts leave them, each made under one viewer's locale. The fields that a kind does
// not use keep what the engine filled in.
class FormatMaker {
 public:
  FormatMaker(test::Dice& dice, const wchar_t* locale) : m_dice(dice), m_locale(locale) {}

  NumberFormat Make() {
    NumberFormat format{};
    GetAdvFormat(NUMFMT_ID_GENERAL, &format);
    const NumberFormatKind kinds[] = {NUMFMT_UNSET,   NUMFMT_GENERAL,   NUMFMT_NUMBER,   NUMFMT_SCIENTIFIC,
                                      NUMFMT_PERCENT, NUMFMT_FRACTION,  NUMFMT_CURRENCY, NUMFMT_DATE,
                                      NUMFMT_TIME,    NUMFMT_DATE_TIME, NUMFMT_ZIP,      NUMFMT_PHONE,
                                      NUMFMT_CUSTOM};
    format.kind = m_dice.Among(kinds);
    format.decimals = m_dice.Between(0, 9);
    switch (format.kind) {
      case NUMFMT_NUMBER: MakeNumber(format); break;
      case NUMFMT_SCIENTIFIC: Copy(format.exponentLetter, m_dice.OneIn(2) ? L"e" : L"E"); break;
      case NUMFMT_FRACTION: format.decimals = m_dice.Between(1, 3); break;
      case NUMFMT_CURRENCY: MakeAmount(format); break;
      case NUMFMT_DATE:
      case NUMFMT_TIME:
      case NUMFMT_DATE_TIME: MakeMoment(format); break;
      case NUMFMT_CUSTOM: Copy(format.customFormat, m_dice.Among(kCustomFormats)); break;
      default: break;
    }
    return format;
  }

  // The user's own formats as a profile keeps them, with numbers missing between them.
  std::map<int, std::wstring> MakeCustomFormats() {
    std::map<int, std::wstring> stored;
    const int count = m_dice.Between(0, 5);
    for (int index = 0; index < count; ++index) stored[m_dice.Between(0, 7)] = m_dice.Among(kCustomFormats);
    return stored;
  }

  // Includes texts that are no format to the engine, which a later version may have stored.
  static constexpr const wchar_t* kCustomFormats[] = {
      L"0 \"kg\"",   L"[Yellow]#,##0", L"[Cyan]0.00;[Magenta]-0.00", L"[Color12]0.0", L"#,##0.00 \"m\"",
      L"0 [Purple]", L"[Blue]0%",      L"[>=100][Red]0;0",           L"0.00E+00",     L"0[>",
  };

 private:
  template <size_t N>
  static void Copy(wchar_t (&field)[N], std::wstring_view text) {
    std::ranges::fill(field, L'\0');
    text.substr(0, N - 1).copy(field, N - 1);
  }

  std::wstring Info(LCTYPE setting, const wchar_t* locale = nullptr) const {
    wchar_t text[TV_TEXT_CAPACITY] = L"";
    GetLocaleInfoEx(locale ? locale : m_locale, setting, text, TV_TEXT_CAPACITY);
    return text;
  }
  int Number(LCTYPE setting, const wchar_t* locale) const { return _wtoi(Info(setting, locale).c_str()); }

  void MakeNumber(NumberFormat& format) {
    Copy(format.thousandSeparator, m_dice.OneIn(2) ? Info(LOCALE_STHOUSAND) : L"");
    const std::pair<double, const wchar_t*> abbreviations[] = {{0, L""}, {1e3, L"K"}, {1e6, L"M"}, {1e9, L"B"}};
    const auto& [divisor, suffix] = m_dice.Among(abbreviations);
    format.abbreviationDivisor = divisor;
    Copy(format.abbreviationSuffix, suffix);
  }

  // Of a locale, of the viewer that made it, or the euro sign or an ISO code in that viewer's conventions.
  void MakeAmount(NumberFormat& format) {
    const struct {
      const wchar_t* locale;
      int language;
      const wchar_t* symbol;
    } currencies[] = {
        {nullptr, LANG_USER_DEFAULT, nullptr},
        {L"de-DE", 0x0407, nullptr},
        {L"en-GB", 0x0809, nullptr},
        {L"ja-JP", 0x0011, nullptr},
        {nullptr, NUMFMT_NEUTRAL_LOCALE, L"\u20AC "},
        {nullptr, NUMFMT_NEUTRAL_LOCALE, L"USD "},
    };
    const auto& currency = m_dice.Among(currencies);
    const wchar_t* locale = currency.locale ? currency.locale : m_locale;
    format.currencyLocale = currency.language;
    format.leadingZero = Number(LOCALE_ILZERO, locale);
    format.positiveCurrencyFormat = Number(LOCALE_ICURRENCY, locale);
    format.negativeCurrencyFormat = Number(LOCALE_INEGCURR, locale);
    format.currencyGrouping = Number(LOCALE_SMONGROUPING, locale);
    format.currencyDecimals = Number(LOCALE_ICURRDIGITS, locale);
    Copy(format.currencyDecimalSeparator, Info(LOCALE_SMONDECIMALSEP, locale));
    Copy(format.currencyThousandSeparator, Info(LOCALE_SMONTHOUSANDSEP, locale));
    Copy(format.currencySymbol, currency.symbol ? currency.symbol : Info(LOCALE_SCURRENCY, locale));
    // The four styles of negative amounts: a minus sign or the locale's form, either of them red or not.
    const std::pair<int, int> minusForms[] = {{0, 2}, {4, 5}, {14, 12}, {15, 8}};
    const bool minus = m_dice.OneIn(2);
    const bool red = m_dice.OneIn(2);
    for (const auto& [parentheses, minusForm] : minusForms) {
      if (minus && format.negativeCurrencyFormat == parentheses) format.negativeCurrencyFormat = minusForm;
    }
    format.negativeStyle = minus && red;
    Copy(format.negativeColor, red ? L"RED" : L"");
  }

  void MakeMoment(NumberFormat& format) {
    const std::wstring date = L"'" + Info(LOCALE_SDATE) + L"'";
    const std::wstring time = L"'" + Info(LOCALE_STIME) + L"'";
    const std::wstring dates[] = {L"M" + date + L"d", L"dd" + date + L"MM" + date + L"yyyy", L"MMM'-'yy", L"d MMM",
                                  L"yyyy"};
    const std::wstring times[] = {L"H" + time + L"mm", L"h" + time + L"mm" + time + L"ss tt", L" H" + time + L"mm"};
    Copy(format.datePattern, format.kind == NUMFMT_TIME ? L"" : m_dice.Among(dates));
    Copy(format.timePattern, format.kind == NUMFMT_DATE ? L"" : m_dice.Among(times));
  }

  test::Dice& m_dice;
  const wchar_t* m_locale;
};

class NumberStates : public NumberTab, public testing::WithParamInterface<int> {
 protected:
  static constexpr const wchar_t* kSection = L"NumberFormat\\Custom";

  std::wstring SectionKey() const { return m_sandbox.KeyPath() + kSection; }

  void Store(const std::map<int, std::wstring>& formats, int count) const {
    RegDeleteTreeW(HKEY_CURRENT_USER, SectionKey().c_str());
    for (const auto& [number, text] : formats) {
      RegSetKeyValueW(HKEY_CURRENT_USER, SectionKey().c_str(), std::to_wstring(number).c_str(), REG_SZ, text.c_str(),
                      static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    const DWORD stored = count;
    RegSetKeyValueW(HKEY_CURRENT_USER, SectionKey().c_str(), L"Nb of Custom Formats", REG_DWORD, &stored,
                    sizeof stored);
  }

  // The texts of the section's values, by name.
  std::map<std::wstring, std::wstring> Stored() const {
    std::map<std::wstring, std::wstring> values;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionKey().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
    wchar_t name[TV_TEXT_CAPACITY];
    wchar_t text[TV_TEXT_CAPACITY];
    for (DWORD index = 0;; ++index) {
      DWORD nameLength = TV_TEXT_CAPACITY;
      DWORD size = sizeof text;
      DWORD type = REG_NONE;
      if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) !=
          ERROR_SUCCESS) {
        break;
      }
      if (type == REG_SZ) values[name] = text;
    }
    RegCloseKey(key);
    return values;
  }

  static std::multiset<std::wstring> Texts(const std::map<std::wstring, std::wstring>& values) {
    std::multiset<std::wstring> texts;
    for (const auto& [name, text] : values) texts.insert(text);
    return texts;
  }
};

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
    const wchar_t* made = dice.Among(kLocales);
    const wchar_t* viewer = dice.Among(kLocales);
    const bool time = dice.OneIn(2);
    m_chart.Load(time ? L"time" : L"column");
    m_chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
    if (time) UseTimeUnit(dice.Among(kUnits));
    const auto host = static_cast<Host>(dice.Below(std::size(kHostNames)));
    const Target& target = host == Host::Options                       ? dataLabels
                           : time && dice.OneIn(2)                     ? groupAxis
                           : host == Host::Formatting && dice.OneIn(3) ? dataLabels
                                                                       : y1Axis;
    {
      const test::ScopedLocale making(made);
      FormatMaker maker(dice, made);
      if (!dice.OneIn(4)) m_chart.Write(target.attribute, maker.Make());
      const std::map<int, std::wstring> formats = maker.MakeCustomFormats();
      Store(formats, formats.empty() ? 0 : dice.Between(0, formats.rbegin()->first + 2));
    }
    m_chart.Draw();
    m_chart.Select(target.labels);
    const std::string before = m_chart.Bytes();
    const std::multiset<std::wstring> profile = Texts(Stored());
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
    const std::string where = test::Narrow(made) + " made, " + test::Narrow(viewer) + " viewing, " +
                              (time ? "time axis, " : "") + target.name + " in the " +
                              kHostNames[static_cast<int>(host)] + " dialog";
    EXPECT_EQ(m_chart.Bytes(), before) << where;
    // The chart's own format may join the list; nothing leaves it.
    const std::multiset<std::wstring> after = Texts(Stored());
    EXPECT_TRUE(std::ranges::includes(after, profile)) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Rounds, NumberStates, test::Seeds(8));

}  // namespace
