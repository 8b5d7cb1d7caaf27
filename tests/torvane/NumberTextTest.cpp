/*
 * Tests how numbers, amounts, dates and custom patterns turn into text, and how day serials turn
 * into dates and back. The fixture sets the en-US locale, and its helpers build a format, run it
 * through StdFormat and return the text, or "failed" where the library refuses, so that tables can
 * list refusals beside results. Tests about other locales put a second ScopedLocale inside the
 * first.
 */
#include <gtest/gtest.h>
#include <torvane/attributes.h>
#include <torvane/format.h>
#include <torvane/graph.h>

#include <cmath>
#include <cwchar>

#include "support/ScopedLocale.h"

namespace {

// The fraction .51 of a day is 44,064 seconds, which makes 12 hours, 14 minutes and 24 seconds.
constexpr double kMoment = 37294.51;  // 7 February 2002, 12:14:24

class NumberTextTest : public testing::Test {
 protected:
  static NumberFormat Format(NumberFormatKind kind, int decimals = 2) {
    NumberFormat format;
    // Starting from the library's general format gives the remaining fields, such as separators
    // and currency symbol, their usual values. They are filled in when this runs, so the locale in
    // force at that moment can matter.
    GetAdvFormat(NUMFMT_ID_GENERAL, &format);
    format.kind = kind;
    format.decimals = decimals;
    return format;
  }

  static std::wstring Text(double value, const NumberFormat& format) {
    wchar_t text[64];
    return StdFormat(value, &format, 0, text, std::size(text)) ? text : L"failed";
  }

  static std::wstring Custom(double value, const wchar_t* pattern) {
    NumberFormat format = Format(NUMFMT_CUSTOM);
    std::wcscpy(format.customFormat, pattern);
    return Text(value, format);
  }

  // Made anew for each test, so the commas and dollar signs expected below do not depend on the
  // machine's settings.
  test::ScopedLocale m_english{L"en-US"};
};

TEST_F(NumberTextTest, ShowsEveryKind) {
  // Halves round away from zero as written in decimal: 2.675 gives 2.68 although the nearest
  // double lies just below it. A value that rounds to zero loses its sign, as -0.004 does. For
  // fractions, decimals is the greatest number of digits in the denominator: 123.45 becomes 4/9
  // with one digit and exactly 9/20 with two, while 1.99 is nearest to a whole 2. Currency shows
  // two decimals even when asked for none.
  const struct {
    NumberFormatKind kind;
    int decimals;
    double value;
    const wchar_t* text;
  } cases[] = {
      {NUMFMT_UNSET, 2, 12345, L"12345"},
      {NUMFMT_GENERAL, 2, 0.1 + 0.2, L"0.3"},
      {NUMFMT_GENERAL, 2, -0.00125, L"-0.00125"},
      {NUMFMT_GENERAL, 2, 0, L"0"},
      {NUMFMT_GENERAL, 2, 1.5e20, L"1.5E+20"},
      {NUMFMT_NUMBER, 2, -1234567.891, L"-1,234,567.89"},
      {NUMFMT_NUMBER, 2, 2.675, L"2.68"},
      {NUMFMT_NUMBER, 0, 999.5, L"1,000"},
      {NUMFMT_NUMBER, 2, -0.004, L"0.00"},
      {NUMFMT_NUMBER, 2, 0.005, L"0.01"},
      {NUMFMT_PERCENT, 1, 0.1234, L"12.3%"},
      {NUMFMT_SCIENTIFIC, 2, 12345, L"1.23e+04"},
      {NUMFMT_SCIENTIFIC, 1, -0.000999, L"-1.0e-03"},
      {NUMFMT_SCIENTIFIC, 1, 0, L"0.0e+00"},
      {NUMFMT_FRACTION, 1, 123.45, L"123 4/9"},
      {NUMFMT_FRACTION, 2, 123.45, L"123 9/20"},
      {NUMFMT_FRACTION, 3, -321.0 / 943, L"-321/943"},
      {NUMFMT_FRACTION, 1, 1.99, L"2"},
      {NUMFMT_CURRENCY, 0, 12345, L"$12,345.00"},
      {NUMFMT_ZIP, 0, 501, L"00501"},
      {NUMFMT_ZIP_PLUS_4, 0, 12345, L"00001-2345"},
      {NUMFMT_SOCIAL_SECURITY, 0, 123456789, L"123-45-6789"},
      {NUMFMT_PHONE, 0, 5550123, L"555-0123"},
      {NUMFMT_PHONE, 0, 2125550123, L"(212) 555-0123"},
      {NUMFMT_NUMBER, 2, NAN, L"failed"},
      {NUMFMT_NUMBER, 2, 1e100, L"failed"},
      {NUMFMT_DATE, 0, 1e9, L"failed"},
      {static_cast<NumberFormatKind>(14), 0, 1, L"failed"},
  };
  for (const auto& [kind, decimals, value, text] : cases) EXPECT_EQ(Text(value, Format(kind, decimals)), text);
}

TEST_F(NumberTextTest, HonoursTheOptionsOfAKind) {
  NumberFormat format = Format(NUMFMT_NUMBER, 1);
  format.abbreviationDivisor = 1000;
  std::wcscpy(format.abbreviationSuffix, L"K");
  // 12345 / 1000 is 12.345, shown with one decimal and the suffix.
  EXPECT_EQ(Text(12345, format), L"12.3K");

  format = Format(NUMFMT_FRACTION);
  // A fixed denominator is not reduced: .45 of 8 is 3.6, which rounds to 4/8 and stays so.
  format.fractionDenominator = 8;
  EXPECT_EQ(Text(123.45, format), L"123 4/8");

  GetAdvFormat(NUMFMT_ID_PERCENT, &format);
  EXPECT_EQ(Text(0.255, format), L"26%");
  // The flag drops only the sign; the value is still multiplied by 100.
  format.flags |= NUMFMT_NO_PERCENT_SIGN;
  EXPECT_EQ(Text(0.255, format), L"26");
}

TEST_F(NumberTextTest, LaysAmountsOutAsWindowsDoes) {
  NumberFormat format = Format(NUMFMT_CURRENCY);
  for (UINT layout = 0; layout < 16; ++layout) {
    format.negativeCurrencyFormat = layout;
    // Windows gets the same separators and symbol as the format, so only the layout number can
    // make the two texts differ.
    const CURRENCYFMTW same = {
        2, 1, 3, format.currencyDecimalSeparator, format.currencyThousandSeparator, layout, 0, format.currencySymbol};
    wchar_t expected[32];
    GetCurrencyFormatW(LOCALE_INVARIANT, 0, L"-1234.5", &same, expected, std::size(expected));
    EXPECT_EQ(Text(-1234.5, format), expected) << layout;
  }
  // The symbol brings its own space. Layouts 2 and 3 must not add a second one, and layouts 1 and
  // 3 must move it in front of the symbol, so that only two different texts remain.
  std::wcscpy(format.currencySymbol, L"USD ");
  const wchar_t* padded[] = {L"USD 1.00", L"1.00 USD", L"USD 1.00", L"1.00 USD"};
  for (int layout = 0; layout < 4; ++layout) {
    format.positiveCurrencyFormat = layout;
    EXPECT_EQ(Text(1, format), padded[layout]);
  }
}

TEST_F(NumberTextTest, ShowsTheBuiltInCustomFormats) {
  // A section meant for negative values shows the bare amount, so -1234 gives 1,234 there, while a
  // section that also serves other values keeps the minus. Two conditions in a row must both hold:
  // 2000 passes [>=1000][<=2000], and 2001 goes on to the next section. With no section left the
  // general format steps in, as for 999.5 under [>1000]. Rounding may carry into the exponent:
  // 99999 becomes 1.00E+005.
  const struct {
    const wchar_t* pattern;
    double value;
    const wchar_t* text;
  } cases[] = {
      {L"0", -12345.5, L"-12346"},
      {L"0.00", 0.5, L"0.50"},
      {L"#,###", 1234567, L"1,234,567"},
      {L"#,###.00", 0.5, L".50"},
      {L"#,###;[Red]#,###", -1234, L"1,234"},
      {L"$#,##0;($#,##0)", 0, L"$0"},
      {L"$#,##0;[Red]($#,##0)", -1234, L"($1,234)"},
      {L"$#,##0.00;($#,##0.00)", 12345, L"$12,345.00"},
      {L"$#,##0.00;[Red]($#,##0.00)", -0.5, L"($0.50)"},
      {L"[>1000]#,###", 1000.5, L"1,001"},
      {L"[>1000]#,###", 999.5, L"999.5"},
      {L"[>=1000][Blue]#,###;[<0][Red]#,###;#,###", -1234, L"1,234"},
      {L"[>=1000][<=2000][Green]#,###;#,###", -1234, L"-1,234"},
      {L"[>=1000][<=2000]0'in';0'out'", 2000, L"2000in"},
      {L"[>=1000][<=2000]0'in';0'out'", 2001, L"2001out"},
      {L"0%", 0.256, L"26%"},
      {L"0.00%", 0.256, L"25.60%"},
      {L"0.00E00", 12345, L"1.23E04"},
      {L"0.00E+00", 0.012345, L"1.23E-02"},
      {L"0.00E+000", 99999, L"1.00E+005"},
      // What a user may type, or be halfway through typing.
      {L"0.0# \"a;b\" EUR", 1.5, L"1.5 a;b EUR"},
      {L"0;-0;none", 0, L"none"},
      {L"", 1.5, L"1.5"},
      {L"0 E", 7, L"7 E"},
      // Every colour that such formats name.
      {L"[Yellow]#,##0", 1234, L"1,234"},
      {L"[Cyan]0.00;[Magenta]0.00", -1, L"1.00"},
      {L"[BLACK]0;[white]0", 1, L"1"},
      {L"[Color10]0;[color56]0", -1, L"1"},
      // What is no format at all.
      {L"0[>", 7, L"failed"},
      {L"[>=", 7, L"failed"},
      {L"[Red", 7, L"failed"},
      {L"[Purple]0", 7, L"failed"},
      {L"[Color0]0", 7, L"failed"},
      {L"[Color57]0", 7, L"failed"},
      {L"[Color]0", 7, L"failed"},
      {L"[>1e]0", 7, L"failed"},
      {L"0\"x", 7, L"failed"},
      {L"E+00", 7, L"failed"},
  };
  // Colours do not show in the text, but a bad one spoils the whole pattern: names match in either
  // case, and numbers run from 1 to 56.
  for (const auto& [pattern, value, text] : cases) EXPECT_EQ(Custom(value, pattern), text) << pattern;
}

TEST_F(NumberTextTest, FollowsTheViewingLocale) {
  const struct {
    const wchar_t *locale, *number, *amount, *moment;
  } cases[] = {
      {L"en-US", L"12,345.50", L"$12,345.50", L"7 February 2002 12:14:24"},
      {L"de-DE", L"12.345,50", L"12.345,50 €", L"7 Februar 2002 12:14:24"},
      {L"it-IT", L"12.345,50", L"12.345,50 €", L"7 febbraio 2002 12:14:24"},
  };
  for (const auto& [name, number, amount, moment] : cases) {
    const test::ScopedLocale locale(name);
    EXPECT_EQ(Text(12345.5, Format(NUMFMT_NUMBER)), number);
    // In a pattern the comma and the point are placeholders, so the same pattern yields 12.345,50
    // in German.
    EXPECT_EQ(Custom(12345.5, L"#,###.00"), number);
    EXPECT_EQ(Text(12345.5, Format(NUMFMT_CURRENCY)), amount);
    NumberFormat format = Format(NUMFMT_DATE_TIME);
    std::wcscpy(format.datePattern, L"d MMMM yyyy");
    // The date and time texts are joined with nothing between them, so the pattern brings its own
    // space, which also shows when the time stands alone. The quotes keep the colons literal in
    // any locale.
    std::wcscpy(format.timePattern, L" H':'mm':'ss");
    EXPECT_EQ(Text(kMoment, format), moment);
    format.kind = NUMFMT_TIME;
    EXPECT_EQ(Text(kMoment, format), L" 12:14:24");
  }
}

TEST_F(NumberTextTest, ShowsTheViewersSeparatorsWhereverTheFormatWasMade) {
  const struct {
    const wchar_t *locale, *number, *percent, *scientific;
  } cases[] = {
      {L"en-US", L"12,345.68", L"1,234,567.8%", L"1.23e+04"},
      {L"de-DE", L"12.345,68", L"1.234.567,8%", L"1,23e+04"},
      {L"it-IT", L"12.345,68", L"1.234.567,8%", L"1,23e+04"},
  };
  for (const auto& made : cases) {
    // Declared outside the block so that the formats outlive the locale they were made in. Each is
    // then shown in all three locales, and the separators of the viewing one must win.
    NumberFormat number, percent, scientific;
    {
      const test::ScopedLocale locale(made.locale);
      number = Format(NUMFMT_NUMBER);
      percent = Format(NUMFMT_PERCENT, 1);
      scientific = Format(NUMFMT_SCIENTIFIC);
    }
    for (const auto& viewing : cases) {
      const test::ScopedLocale locale(viewing.locale);
      EXPECT_EQ(Text(12345.678, number), viewing.number) << made.locale;
      EXPECT_EQ(Text(12345.678, percent), viewing.percent) << made.locale;
      EXPECT_EQ(Text(12345.678, scientific), viewing.scientific) << made.locale;
    }
  }
}

TEST_F(NumberTextTest, AChartRefusesACustomFormatThatIsNone) {
  TvGraph* graph = AllocGraphPtr();
  NumberFormat format = Format(NUMFMT_CUSTOM);
  std::wcscpy(format.customFormat, L"0 kg");
  EXPECT_TRUE(SetGraphAttrSI(graph, 0, ATTR_Y1_FORMAT, &format));
  std::wcscpy(format.customFormat, L"[Red");
  EXPECT_FALSE(SetGraphAttrSI(graph, 0, ATTR_Y1_FORMAT, &format));
  EXPECT_FALSE(SetGraphAttrSI(graph, 0, ATTR_DATA_FORMAT, &format));
  // Read back after the refusals: the axis must still have the last format it accepted.
  NumberFormat kept{};
  GetGraphAttrSI(graph, 0, ATTR_Y1_FORMAT, &kept);
  EXPECT_STREQ(kept.customFormat, L"0 kg");
  FreeGraphPtr(graph);
}

TEST(DaySerials, CountAsOleDatesDo) {
  EXPECT_EQ(Make1900Date(1, 1, 2000), 36526);
  // Days and months past the end carry over: February 2000 has 29 days, so its 31st is 2 March,
  // and month 13 is the next January.
  EXPECT_EQ(Make1900Date(31, 2, 2000), Make1900Date(2, 3, 2000));
  EXPECT_EQ(Make1900Date(1, 13, 2000), Make1900Date(1, 1, 2001));
  // Decoding drops the time of day, so a moment just before midnight stays on 29 February, and a
  // serial far beyond the calendar stops at the last day of 9999.
  const std::pair<double, std::array<int, 3>> cases[] = {
      {kMoment, {7, 2, 2002}}, {36585.999999, {29, 2, 2000}}, {2, {1, 1, 1900}}, {1e300, {31, 12, 9999}}};
  for (const auto& [serial, expected] : cases) {
    std::array<int, 3> date{};
    Decode1900Date(serial, &date[0], &date[1], &date[2]);
    EXPECT_EQ(date, expected);
  }
}

}  // namespace
