/*
 * Turns a double into display text by the kind in a NumberFormat record, and fills such records
 * with a locale's settings. FormatNumber and StdFormat both go through TryFormat, which picks a
 * helper by kind and answers nothing when the value cannot be shown; the first then falls back to
 * the general text, the second returns FALSE. The plain, percent, scientific and currency helpers
 * share Digits, which rounds a Decimal in place, so the zero test that decides the sign has to
 * come after it.
 */
#include "torvane/format/NumberText.h"

#include <qmlocale/qmlocale.h>
#include <torvane/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cwchar>
#include <span>

#include "torvane/format/CustomFormat.h"
#include "torvane/format/Dates.h"
#include "torvane/format/Decimal.h"
#include "torvane/format/Notation.h"

namespace torvane {
namespace {

constexpr int kDefaultDecimals = 2;
constexpr int kExponentDigits = 2;
constexpr int kLargestDenominators[] = {9, 99, 999};  // By the digits of a fraction.

/// By LOCALE_ICURRENCY and LOCALE_INEGCURR: $ is the symbol and n the amount.
constexpr std::wstring_view kPositiveAmounts[] = {L"$n", L"n$", L"$ n", L"n $"};
constexpr std::wstring_view kNegativeAmounts[] = {L"($n)", L"-$n",  L"$-n",   L"$n-",  L"(n$)", L"-n$",
                                                  L"n-$",  L"n$-",  L"-n $",  L"-$ n", L"n $-", L"$ n-",
                                                  L"$ -n", L"n- $", L"($ n)", L"(n $)"};

/// A text field of the record, which need not be terminated.
std::wstring Text(std::span<const wchar_t> field) { return {field.data(), wcsnlen(field.data(), field.size())}; }

// Cuts the text to the field and terminates it: copy returns the count written, at most size - 1,
// which is where the 0 goes. The field must hold at least one character, or size - 1 wraps around.
void SetText(std::span<wchar_t> field, const std::wstring& text) {
  field[text.copy(field.data(), field.size() - 1)] = 0;
}

// An index outside the table, which a record may well hold, takes the first row: 16 among the
// negative amounts gives "($n)".
template <typename Row, size_t kCount>
Row RowOrFirst(const Row (&table)[kCount], int index) {
  return table[index >= 0 && index < static_cast<int>(kCount) ? index : 0];
}

struct Style {
  int decimals;
  std::wstring point;
  std::wstring groupSeparator;
  int groupSize = kThousandsGroup;
  bool leadingZero = true;
};

// A double holds DBL_DIG (15) reliable decimal digits, so 20 places become 15 and -1 becomes 0.
int Places(int decimals) { return std::clamp(decimals, 0, DBL_DIG); }

/// The separators of one locale, the viewer's: a format that was made elsewhere holds a thousand separator that may
/// be the viewer's decimal point. What it holds says only whether the digits are grouped.
Style PlainStyle(const NumberFormat& format) {
  const bool grouped = format.thousandSeparator[0] != L'\0';
  return {Places(format.decimals), DecimalSeparator(), grouped ? ThousandSeparator() : L""};
}

/// Rounds the number, and shows it without a sign.
std::wstring Digits(Decimal& number, const Style& style) {
  // Rounds the caller's own object, so that the caller can ask IsZero about what is shown.
  number.RoundToPlaces(style.decimals);
  // Without a leading zero, 0.5 reads ".5". With no decimals one digit is required all the same,
  // or a zero would have no text.
  const std::wstring whole = ZeroPadded(number.Whole(), style.leadingZero || style.decimals == 0 ? 1 : 0);
  const std::wstring fraction = style.decimals > 0 ? style.point + number.Fraction(style.decimals) : L"";
  return Grouped(whole, style.groupSeparator, style.groupSize) + fraction;
}

/// What rounds to zero has no sign.
std::wstring SignedDigits(double value, Decimal number, const Style& style) {
  // Must precede IsZero: -0.004 at two places is zero only once it is rounded, and then reads
  // "0.00". The value itself serves just for the sign.
  const std::wstring digits = Digits(number, style);
  return value < 0 && !number.IsZero() ? L"-" + digits : digits;
}

std::wstring PlainText(double value, const NumberFormat& format) {
  // A divisor below 1, such as the 0 of an unused field, means no abbreviation, which also rules
  // out a division by zero.
  const bool abbreviated = format.abbreviationDivisor >= 1;
  const double shown = abbreviated ? value / format.abbreviationDivisor : value;
  return SignedDigits(shown, Decimal(shown), PlainStyle(format)) +
         (abbreviated ? Text(format.abbreviationSuffix) : L"");
}

std::wstring PercentText(double value, const NumberFormat& format) {
  Decimal number(value);
  // Shifting before Digits rounds makes the decimals count in the percentage: 0.1234 with one
  // decimal is 12.3%, not 10%.
  number.Shift(kPercentPower);
  return SignedDigits(value, number, PlainStyle(format)) + (format.flags & NUMFMT_NO_PERCENT_SIGN ? L"" : L"%");
}

std::wstring ScientificText(double value, const NumberFormat& format) {
  const Style style = PlainStyle(format);
  Decimal number(value);
  // Leaves one digit before the point and answers the power of ten taken out: 12345 with two
  // decimals gives "1.23e+04".
  const int exponent = number.Normalize(1, style.decimals);
  const std::wstring letter = Text(format.exponentLetter);
  return SignedDigits(value, number, style) + (letter.empty() ? L"e" : letter) +
         ExponentText(exponent, kExponentDigits, true);
}

/// The smallest denominator, up to a limit, that comes closest to the fraction.
int BestDenominator(double fraction, int largest) {
  constexpr double kNoise = 1e-12;
  const auto error = [fraction](int denominator) {
    return std::abs(std::round(fraction * denominator) / denominator - fraction);
  };
  int best = 1;
  for (int denominator = 2; denominator <= largest; ++denominator) {
    // A larger denominator has to win by more than rounding noise, so 0.5 stays 1/2 and does not
    // turn into 2/4 or 3/6.
    if (error(denominator) < error(best) - kNoise) best = denominator;
  }
  return best;
}

std::wstring FractionText(double value, const NumberFormat& format) {
  double whole = 0;
  const double fraction = std::modf(std::abs(value), &whole);
  // The decimals count the digits of the denominator here; 0 is taken as 1 and 5 as 3, which keeps
  // the table index valid.
  const int digits = std::clamp<int>(format.decimals, 1, std::size(kLargestDenominators));
  // A fixed denominator is used as it stands and the fraction is not reduced: 0.5 in eighths is
  // 4/8.
  const int denominator = format.fractionDenominator > 0 ? format.fractionDenominator
                                                         : BestDenominator(fraction, kLargestDenominators[digits - 1]);
  long numerator = std::lround(fraction * denominator);
  // A fraction that rounds up to a whole is carried: 2.97 with one digit finds 1/1 and becomes 3.
  if (numerator == denominator) {
    whole += 1;
    numerator = 0;
  }
  std::wstring text = Decimal(whole).Whole();
  if (numerator != 0)
    text += (text.empty() ? L"" : L" ") + std::to_wstring(numerator) + L"/" + std::to_wstring(denominator);
  // Nothing is left of a value that rounds to zero, so this return comes before the sign is added.
  if (text.empty()) return L"0";
  return value < 0 ? L"-" + text : text;
}

/// A symbol that ends in a blank ("USD ") wants one blank between itself and the amount, on whichever side that is.
std::wstring PlacedSymbol(std::wstring symbol, std::wstring_view layout) {
  if (!symbol.ends_with(L' ')) return symbol;
  symbol.pop_back();
  // A layout with a blank of its own already separates the two; keeping the symbol's would double
  // it.
  if (layout.find(L' ') != layout.npos) return symbol;
  return layout.find(L'$') < layout.find(L'n') ? symbol + L' ' : L' ' + symbol;
}

// Unlike PlainStyle, this uses the separators stored in the format, and the viewer's decimal point
// only when the format has none.
NumberText CurrencyText(double value, const NumberFormat& format) {
  const std::wstring point = Text(format.currencyDecimalSeparator);
  Decimal number(value);
  const std::wstring amount = Digits(number, {.decimals = Places(format.currencyDecimals),
                                              .point = point.empty() ? DecimalSeparator() : point,
                                              .groupSeparator = Text(format.currencyThousandSeparator),
                                              .groupSize = format.currencyGrouping,
                                              .leadingZero = format.leadingZero != 0});
  // Digits has rounded the number by now, so -0.004 at two places takes the positive layout and
  // colour.
  const bool negative = value < 0 && !number.IsZero();
  const std::wstring_view layout = negative ? RowOrFirst(kNegativeAmounts, format.negativeCurrencyFormat)
                                            : RowOrFirst(kPositiveAmounts, format.positiveCurrencyFormat);
  std::wstring text;
  // The sign or the parentheses come from the layout, as the amount has none: -5 with "($n)" and
  // two decimals gives "($5.00)".
  for (const wchar_t mark : layout) {
    switch (mark) {
      case L'n': text += amount; break;
      case L'$': text += PlacedSymbol(Text(format.currencySymbol), layout); break;
      default: text += mark;
    }
  }
  return {text, NamedColor(Text(negative ? format.negativeColor : format.positiveColor))};
}

std::optional<NumberText> CalendarText(double value, const NumberFormat& format) {
  // An empty pattern leaves out that half: a time drops the date, a date drops the time, and a
  // date with time keeps both.
  const std::optional<std::wstring> text =
      DateTimeText(value, format.kind == NUMFMT_TIME ? L"" : Text(format.datePattern),
                   format.kind == NUMFMT_DATE ? L"" : Text(format.timePattern));
  return text ? std::optional(NumberText{*text}) : std::nullopt;
}

std::optional<NumberText> TryFormat(double value, const NumberFormat& format) {
  // Infinities and NaN stop here, so the helpers below can count on a finite value.
  if (!std::isfinite(value)) return std::nullopt;
  switch (format.kind) {
    case NUMFMT_UNSET:
    case NUMFMT_GENERAL: return NumberText{GeneralText(value)};
    case NUMFMT_NUMBER: return NumberText{PlainText(value, format)};
    case NUMFMT_SCIENTIFIC: return NumberText{ScientificText(value, format)};
    case NUMFMT_PERCENT: return NumberText{PercentText(value, format)};
    case NUMFMT_FRACTION: return NumberText{FractionText(value, format)};
    case NUMFMT_CURRENCY: return CurrencyText(value, format);
    case NUMFMT_DATE:
    case NUMFMT_TIME:
    case NUMFMT_DATE_TIME: return CalendarText(value, format);
    case NUMFMT_ZIP: return FormatCustom(value, L"00000");
    case NUMFMT_ZIP_PLUS_4: return FormatCustom(value, L"00000-0000");
    case NUMFMT_SOCIAL_SECURITY: return FormatCustom(value, L"000-00-0000");
    // Up to seven digits the first section applies, as in 555-1234; longer numbers take the one
    // with the area code.
    case NUMFMT_PHONE: return FormatCustom(value, L"[<=9999999]000-0000;(000) 000-0000");
    case NUMFMT_CUSTOM: return FormatCustom(value, Text(format.customFormat));
    default: return std::nullopt;
  }
}

NumberFormat GeneralFormat(LCID locale) {
  // Zeroes the fields that are not set below, among them the abbreviation and the colours.
  NumberFormat format{};
  format.kind = NUMFMT_GENERAL;
  format.decimals = kDefaultDecimals;
  SetText(format.thousandSeparator, LocaleText(locale, LOCALE_STHOUSAND));
  format.currencyLocale = LANG_USER_DEFAULT;
  format.leadingZero = LocaleNumber(locale, LOCALE_ILZERO);
  format.currencyDecimals = LocaleNumber(locale, LOCALE_ICURRDIGITS);
  format.currencyGrouping = LocaleNumber(locale, LOCALE_SMONGROUPING);
  format.positiveCurrencyFormat = LocaleNumber(locale, LOCALE_ICURRENCY);
  format.negativeCurrencyFormat = LocaleNumber(locale, LOCALE_INEGCURR);
  SetText(format.currencySymbol, LocaleText(locale, LOCALE_SCURRENCY));
  SetText(format.currencyDecimalSeparator, LocaleText(locale, LOCALE_SMONDECIMALSEP));
  SetText(format.currencyThousandSeparator, LocaleText(locale, LOCALE_SMONTHOUSANDSEP));
  SetText(format.datePattern, LocaleText(locale, LOCALE_SSHORTDATE));
  SetText(format.timePattern, LocaleText(locale, LOCALE_STIMEFORMAT));
  return format;
}

}  // namespace

NumberText FormatNumber(double value, const NumberFormat& format) {
  if (std::optional<NumberText> text = TryFormat(value, format)) return *std::move(text);
  // A value that is not finite has no general text either and gives an empty label.
  return {std::isfinite(value) ? GeneralText(value) : L""};
}

bool IsReadable(const NumberFormat& format) {
  return format.kind != NUMFMT_CUSTOM || IsCustomFormat(Text(format.customFormat));
}

}  // namespace torvane

void GetAdvFormat(short id, NumberFormat* format) {
  if (!format) return;
  *format = torvane::GeneralFormat(GetPreferredViewingLocale());
  // Any other id keeps the general format. The currency and date fields are filled in both cases.
  if (id == NUMFMT_ID_PERCENT) {
    format->kind = NUMFMT_PERCENT;
    format->decimals = 0;
  }
}

// On failure the buffer, if there is one, holds an empty string.
short StdFormat(double value, const NumberFormat* format, int, wchar_t* text, int capacity) {
  if (!text || capacity <= 0) return FALSE;
  *text = L'\0';
  const std::optional<torvane::NumberText> number = format ? torvane::TryFormat(value, *format) : std::nullopt;
  // Equality fails too, because the terminator needs a place: a capacity of 5 takes "12.5" but not
  // "12.50". Text is refused rather than cut.
  if (!number || std::ssize(number->text) >= capacity) return FALSE;
  torvane::SetText({text, static_cast<size_t>(capacity)}, number->text);
  return TRUE;
}
