/*
 * Checks that the number-format page, its sample and the stored Y1 format agree, both right after
 * a choice and when the page is opened again. Most tests walk a table: one Open makes the choice,
 * Stored reads the result from the chart, and another Open must find the same entry. Expected
 * texts depend on the viewing locale, which a ScopedLocale sets until its scope ends. The chart
 * carries its format from row to row unless a test resets it, so the order of rows can matter.
 */
#include "number/NumberPageTest.h"

#include <cstring>
#include <cwchar>

#include "format/number/Currencies.h"
#include "support/Windows.h"

namespace {

using test::User;

TEST_F(NumberPageTest, EveryCategoryChangesTheChartAtOnceAndIsFoundAgain) {
  const struct {
    const wchar_t* category;
    NumberFormatKind kind;
    const wchar_t* sample;
  } cases[] = {
      {L"Number", NUMFMT_NUMBER, L"12345.00"},      {L"Currency", NUMFMT_CURRENCY, L"$12,345.00"},
      {L"Date", NUMFMT_DATE, L"02/07/2002"},        {L"Time", NUMFMT_TIME, L"12:14"},
      {L"Percent", NUMFMT_PERCENT, L"1234500.00%"}, {L"Scientific", NUMFMT_SCIENTIFIC, L"1.23e+04"},
      {L"Fraction", NUMFMT_FRACTION, L"123 4/9"},   {L"Special", NUMFMT_ZIP, L"12345"},
      {L"Custom", NUMFMT_CUSTOM, L"12345"},         {L"General", NUMFMT_GENERAL, L"12345"},
  };
  // A new chart opens on General, which is why that row comes last: as the first row it would pick
  // what is already selected. Each later row expects the category that the row before it left.
  std::wstring previous = L"General";
  for (const auto& row : cases) {
    Open([&](User& user) {
      EXPECT_EQ(user.SelectedText(IDC_NUMBER_CATEGORY), previous);
      // Cleared after the page is up, so that only previews caused by the pick are counted.
      m_previews = 0;
      user.Pick(IDC_NUMBER_CATEGORY, row.category);
      EXPECT_EQ(Stored().kind, row.kind);
      EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), row.sample);
      EXPECT_GT(m_previews, 0);
      user.Inspect("number-" + test::Narrow(row.category));
    });
    previous = row.category;
  }
}

TEST_F(NumberPageTest, TheGroupAxisHasAHelpTopicOfItsOwn) {
  Open([](User&) {});
  EXPECT_EQ(m_helpId, static_cast<int>(kHostsHelpId));
  // The page learns its axis by asking the dialog, which answers from m_axis. It must be set
  // before Open, since the help topic is read while the dialog starts.
  m_axis = AxisKind::Group;
  Open([](User&) {});
  EXPECT_EQ(m_helpId, HID_GROUP_AXIS_NUMBERS);
}

TEST_F(NumberPageTest, NumberKeepsItsAbbreviationUntilAnotherCategoryIsChosen) {
  const test::ScopedLocale german(L"de-DE");
  Open([&](User& user) {
    user.Pick(IDC_NUMBER_CATEGORY, L"Number");
    // The label shows the separator of the viewing locale, here a dot.
    EXPECT_EQ(user.Text(IDC_THOUSAND_SEPARATOR), L"Use Thousand Separator (.)");
    user.Tick(IDC_THOUSAND_SEPARATOR);
    user.Type(IDC_DECIMAL_PLACES, L"1");
    EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), L"12.345,0");
    // 12345 divided by a thousand is 12.345, which one decimal and the German comma turn into
    // 12,3K. Nothing is left to group, but the separator stays ticked.
    user.Pick(IDC_ABBREVIATION, L"Thousands");
  });
  Open([&](User& user) {
    EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), L"12,3K");
    EXPECT_EQ(user.SelectedText(IDC_ABBREVIATION), L"Thousands");
    EXPECT_TRUE(user.IsTicked(IDC_THOUSAND_SEPARATOR));
    user.Focus(IDC_DECIMAL_PLACES);
    user.Press(VK_UP);
    EXPECT_EQ(Stored().decimals, 2);
    user.Pick(IDC_NUMBER_CATEGORY, L"General");
    // General has to clear both divisor and suffix, or the abbreviation would outlive the category
    // that offers it.
    EXPECT_EQ(Stored().abbreviationDivisor, 0);
    EXPECT_STREQ(Stored().abbreviationSuffix, L"");
  });
}

TEST_F(NumberPageTest, ACurrencyBringsItsConventionsAndIsFoundAgain) {
  // The locale is what the format stores beside the symbol: a fixed one for an entry that names a
  // language, the neutral one for a bare symbol or ISO code, and the user default for the entry
  // that follows the viewer.
  const struct {
    const wchar_t *viewing, *entry, *sample;
    int locale;
  } cases[] = {
      {L"en-US", L"£ English (United Kingdom)", L"£12,345.00", 0x0809},
      {L"en-US", L"￥ Japanese", L"￥12,345", 0x0011},
      {L"en-US", L"USD", L"USD 12,345.00", NUMFMT_NEUTRAL_LOCALE},
      {L"de-DE", L"€", L"12.345,00 €", NUMFMT_NEUTRAL_LOCALE},
      {L"it-IT", L"€ Preferred Viewing Locale", L"12.345,00 €", LANG_USER_DEFAULT},
  };
  for (const auto& row : cases) {
    const test::ScopedLocale viewing(row.viewing);
    Open([&](User& user) {
      user.Pick(IDC_NUMBER_CATEGORY, L"Currency");
      user.Pick(IDC_CURRENCY, row.entry);
      // Picking a currency also sets the decimals, as the samples show: two for the pound, none
      // for the yen.
      EXPECT_EQ(user.Text(IDC_DECIMAL_PLACES), std::to_wstring(Stored().currencyDecimals));
    });
    Open([&](User& user) {
      EXPECT_EQ(user.SelectedText(IDC_CURRENCY), row.entry);
      EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), row.sample);
    });
    EXPECT_EQ(Stored().currencyLocale, row.locale);
  }
}

// An amount keeps the form that it was made in when another viewer opens it: the list, the sample and the chart agree.
TEST_F(NumberPageTest, ACurrencyMadeUnderOneLocaleIsKeptUnderAnother) {
  // The entry shown differs from the one picked where the pick depended on the viewer: a yen
  // amount made as the preferred locale's in Japan is listed as Japanese in Germany.
  const struct {
    const wchar_t *made, *entry, *viewing, *shown;
  } cases[] = {
      {L"de-DE", L"€", L"en-US", L"€"},
      {L"de-DE", L"€ Preferred Viewing Locale", L"en-US", L"€"},
      {L"de-DE", L"USD", L"fr-FR", L"USD"},
      {L"ja-JP", L"￥ Preferred Viewing Locale", L"de-DE", L"￥ Japanese"},
      {L"en-US", L"£ English (United Kingdom)", L"ja-JP", L"£ English (United Kingdom)"},
  };
  for (const auto& row : cases) {
    m_graph.SetAttrSI(ATTR_Y1_FORMAT, NumberFormat{});
    {
      // The inner block ends this locale before the viewing one is set, so the two never overlap.
      const test::ScopedLocale made(row.made);
      Open([&](User& user) {
        user.Pick(IDC_NUMBER_CATEGORY, L"Currency");
        user.Pick(IDC_CURRENCY, row.entry);
        user.Pick(IDC_NEGATIVE_STYLE, static_cast<int>(NegativeStyle::Minus));
      });
    }
    const NumberFormat before = Stored();
    const test::ScopedLocale viewing(row.viewing);
    Open([&](User& user) {
      EXPECT_EQ(user.SelectedText(IDC_CURRENCY), row.shown) << row.made << " " << row.entry;
      EXPECT_STREQ(user.Text(IDC_NUMBER_SAMPLE).c_str(), FormatSample(12345, before));
      NumberFormat listed = before;
      SetNegativeStyle(listed, static_cast<NegativeStyle>(user.Selection(IDC_NEGATIVE_STYLE)));
      // Applying the style that the list stands on must give back the same format, which proves
      // that the right entry is selected. A byte comparison also sees what lies behind the
      // terminators of the text fields.
      EXPECT_EQ(std::memcmp(&listed, &before, sizeof before), 0) << row.made << " " << row.entry;
      // Its red twin differs in colour alone.
      SetNegativeStyle(listed, NegativeStyle::RedMinus);
      EXPECT_STREQ(FormatSample(NegativeSampleValue(2), listed), FormatSample(NegativeSampleValue(2), before));
      if (&row == &cases[0]) user.Inspect("number-currency-of-another-viewer");
    });
    const NumberFormat after = Stored();
    // Opening the page and closing it without a choice must not rewrite the format.
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0) << row.made << " " << row.entry;
  }
}

TEST_F(NumberPageTest, AScientificFormatKeepsTheLetterOfItsExponent) {
  NumberFormat format{};
  GetAdvFormat(NUMFMT_ID_GENERAL, &format);
  format.kind = NUMFMT_SCIENTIFIC;
  // The page's own scientific format uses a small e, as in 1.23e+04, so a capital tells whether
  // the stored letter is respected.
  std::wcscpy(format.exponentLetter, L"E");
  m_graph.SetAttrSI(ATTR_Y1_FORMAT, format);
  Open([](User& user) { EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), L"1.23E+04"); });
  EXPECT_STREQ(Stored().exponentLetter, L"E");
}

TEST_F(NumberPageTest, EveryCurrencyEntryIsFoundAgain) {
  const std::vector<CString> names = CurrencyNames();
  // An assertion, so that a list of another length ends the test before the loop.
  ASSERT_EQ(names.size(), 283u);
  for (int entry = 0; entry < std::ssize(names); ++entry) {
    NumberFormat format{};
    SetCurrency(format, entry, false);
    // CurrencyOf has to undo SetCurrency for every index, so no two entries may produce formats
    // that it cannot tell apart.
    EXPECT_EQ(CurrencyOf(format), entry);
  }
}

TEST_F(NumberPageTest, TheStyleOfNegativeAmountsIsTheChartsAndOutlastsReopening) {
  // The euro sign and the ISO codes follow the viewer's conventions, in the list as on the chart.
  const struct {
    const wchar_t *viewing, *currency;
    // Indexed by style. For USD, an American viewer gets a minus for styles 0 and 1 and brackets
    // for 2 and 3; for a German viewer all four read alike and differ only in colour.
    std::array<const wchar_t*, kNegativeStyleCount> amounts;
    const char* picture;
  } cases[] = {
      {L"en-US", L"USD", {L"USD -12,345.10", L"USD -12,345.10", L"(USD 12,345.10)", L"(USD 12,345.10)"}, "usd-en-US"},
      {L"de-DE", L"USD", {L"-12.345,10 USD", L"-12.345,10 USD", L"-12.345,10 USD", L"-12.345,10 USD"}, "usd-de-DE"},
      {L"de-DE", L"€", {L"-12.345,10 €", L"-12.345,10 €", L"-12.345,10 €", L"-12.345,10 €"}, "euro-de-DE"},
  };
  const wchar_t* colors[] = {L"", L"RED", L"", L"RED"};
  for (const auto& row : cases) {
    const test::ScopedLocale viewing(row.viewing);
    Open([&](User& user) {
      user.Pick(IDC_NUMBER_CATEGORY, L"Currency");
      user.Pick(IDC_CURRENCY, row.currency);
    });
    // Starts with the last entry, the one most likely to scroll the list; the top index must stay
    // 0.
    for (const int style : {3, 0, 1, 2}) {
      Open([&](User& user) {
        user.Pick(IDC_NEGATIVE_STYLE, style);
        EXPECT_EQ(SendMessageW(user.Control(IDC_NEGATIVE_STYLE), LB_GETTOPINDEX, 0, 0), 0);
      });
      const CString drawn = FormatSample(NegativeSampleValue(2), Stored());
      EXPECT_STREQ(drawn, row.amounts[style]) << row.viewing << " " << style;
      EXPECT_STREQ(Stored().negativeColor, colors[style]);
      Open([&](User& user) {
        // The entry that the page reopens on reads as the chart does.
        NumberFormat listed = Stored();
        // The texts are compared, not the indexes: in the German rows several styles read the
        // same, so an index would demand more than the chart shows.
        SetNegativeStyle(listed, static_cast<NegativeStyle>(user.Selection(IDC_NEGATIVE_STYLE)));
        EXPECT_STREQ(FormatSample(NegativeSampleValue(2), listed), drawn) << row.viewing << " " << style;
        if (style == 3) user.Inspect(std::string("number-negative-") + row.picture);
      });
      EXPECT_STREQ(FormatSample(NegativeSampleValue(2), Stored()), drawn);
    }
  }
  Open([](User& user) {
    // The entries are samples themselves, so a third decimal must change their picture too.
    const test::Picture before = user.Look(IDC_NEGATIVE_STYLE);
    user.Type(IDC_DECIMAL_PLACES, L"3");
    EXPECT_FALSE(user.Look(IDC_NEGATIVE_STYLE) == before);
  });
}

TEST_F(NumberPageTest, DatesFollowTheViewingLocale) {
  // The first element is the locale; the others are what entries 0, 5 and 8 of the list must read.
  const std::array<const wchar_t*, 4> cases[] = {{L"en-US", L"02/07/2002", L"February-02", L"2/7/02 12:14"},
                                                 {L"de-DE", L"07.02.2002", L"Februar-02", L"7.2.02 12:14"},
                                                 {L"it-IT", L"07/02/2002", L"febbraio-02", L"7/2/02 12:14"},
                                                 {L"ja-JP", L"2002/02/07", L"02-2月", L"02/2/7 12:14"}};
  for (const auto& row : cases) {
    const test::ScopedLocale viewing(row[0]);
    Open([&](User& user) {
      user.Pick(IDC_NUMBER_CATEGORY, L"Date");
      const Texts dates = user.Items(IDC_NUMBER_TYPES);
      // at() throws if the list is too short, where an index would read past its end.
      EXPECT_EQ((Texts{dates.at(0), dates.at(5), dates.at(8)}), Texts(row.begin() + 1, row.end()));
    });
  }
}

TEST_F(NumberPageTest, AListReopensOnTheStoredType) {
  const test::ScopedLocale german(L"de-DE");
  // The fractions show 123.45 in several ways: 9/20 is exact, 45/100 keeps its denominator, and in
  // eighths 0.45 * 8 = 3.6 rounds to 4/8, which is not reduced. The special types fill 12345 from
  // the right and pad with zeros, as in 001-2345.
  const struct {
    const wchar_t* category;
    int entry;
    const wchar_t* sample;
  } cases[] = {
      {L"Date", 2, L"7.2.02"},         {L"Date", 8, L"7.2.02 12:14"},  {L"Time", 2, L"12:14:24"},
      {L"Time", 4, L"2.7.02 12:14"},   {L"Fraction", 5, L"123 4/8"},   {L"Fraction", 7, L"123 45/100"},
      {L"Fraction", 1, L"123 9/20"},   {L"Special", 1, L"00001-2345"}, {L"Special", 2, L"001-2345"},
      {L"Special", 3, L"000-01-2345"},
  };
  for (const auto& row : cases) {
    Open([&](User& user) {
      // Rows of one category follow each other, and the page reopens on that category. Only a
      // change of category needs a pick, and the list must then start at its first entry.
      if (user.SelectedText(IDC_NUMBER_CATEGORY) != row.category) {
        user.Pick(IDC_NUMBER_CATEGORY, row.category);
        EXPECT_EQ(user.Selection(IDC_NUMBER_TYPES), 0);
      }
      user.Pick(IDC_NUMBER_TYPES, row.entry);
    });
    Open([&](User& user) {
      EXPECT_EQ(user.Selection(IDC_NUMBER_TYPES), row.entry);
      EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), row.sample);
    });
  }
}

}  // namespace
