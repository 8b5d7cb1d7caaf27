#include "format/number/Currencies.h"

#include <algorithm>

#include "format/number/CurrencyTables.h"
#include "format/number/FormatRecord.h"
#include "library/LocaleInfo.h"

namespace {

constexpr int kEuroEntry = std::size(kCurrencyLocales);
constexpr int kEntryCount = kEuroEntry + 1 + std::size(kCurrencyCodes);

// Values of LOCALE_INEGCURR: a form in parentheses, and the form with a minus sign that stands in for it.
struct NegativeForms {
  int parentheses;
  int minus;
};

constexpr NegativeForms kNegativeForms[] = {
    {0, 2},    // ($1.1)   $-1.1
    {4, 5},    // (1.1$)   -1.1$
    {14, 12},  // ($ 1.1)  $ -1.1
    {15, 8},   // (1.1 $)  -1.1 $
};

bool IsLocaleEntry(int entry) { return entry < kEuroEntry; }

/// The locale whose conventions an amount follows. The euro sign and the ISO codes mark no locale of their own, and
/// are shown in the viewer's.
LCID ConventionsOf(const NumberFormat& format) {
  return format.currencyLocale == NUMFMT_NEUTRAL_LOCALE ? LANG_USER_DEFAULT : format.currencyLocale;
}

/// A locale's symbol as a record holds it.
CString StoredSymbol(LCID locale) {
  NumberFormat format{};
  SetFieldText(format.currencySymbol, GetLocaleText(LOCALE_SCURRENCY, locale));
  return FieldText(format.currencySymbol).TrimRight();
}

CString EntryName(int entry) {
  if (!IsLocaleEntry(entry)) return entry == kEuroEntry ? kEuroSign : kCurrencyCodes[entry - kEuroEntry - 1];
  const auto [language, name] = kCurrencyLocales[entry];
  return CString::Formatted(name, GetLocaleText(LOCALE_SCURRENCY, language));
}

}  // namespace

std::vector<CString> CurrencyNames() {
  std::vector<CString> names;
  for (int entry = 0; entry < kEntryCount; ++entry) names.push_back(EntryName(entry));
  return names;
}

int CurrencyOf(const NumberFormat& format) {
  const CString symbol = FieldText(format.currencySymbol).TrimRight();
  const auto* row = std::ranges::find(kCurrencyLocales, format.currencyLocale, &CurrencyLocale::language);
  // The viewer's entry shows the viewer's symbol, and an amount made by another viewer is found by its own.
  const bool madeByAnotherViewer = row == std::begin(kCurrencyLocales) && symbol != StoredSymbol(LANG_USER_DEFAULT);
  if (row != std::end(kCurrencyLocales) && !madeByAnotherViewer) return static_cast<int>(row - kCurrencyLocales);
  for (int entry = kEuroEntry; entry < kEntryCount; ++entry) {
    if (symbol.CompareNoCase(EntryName(entry)) == 0) return entry;
  }
  if (madeByAnotherViewer) {
    for (int entry = 1; entry < kEuroEntry; ++entry) {
      if (symbol == StoredSymbol(kCurrencyLocales[entry].language)) return entry;
    }
  }
  return 0;
}

void SetCurrency(NumberFormat& format, int entry, bool keepDecimals) {
  if (entry < 0 || entry >= kEntryCount) return;
  const LANGID locale = IsLocaleEntry(entry) ? kCurrencyLocales[entry].language : LANG_USER_DEFAULT;
  format.leadingZero = GetLocaleNumber(LOCALE_ILZERO, locale);
  format.positiveCurrencyFormat = GetLocaleNumber(LOCALE_ICURRENCY, locale);
  format.negativeCurrencyFormat = GetLocaleNumber(LOCALE_INEGCURR, locale);
  format.currencyGrouping = GetLocaleNumber(LOCALE_SMONGROUPING, locale);
  SetFieldText(format.currencyDecimalSeparator, GetLocaleText(LOCALE_SMONDECIMALSEP, locale));
  SetFieldText(format.currencyThousandSeparator, GetLocaleText(LOCALE_SMONTHOUSANDSEP, locale));
  if (!keepDecimals) format.currencyDecimals = GetLocaleNumber(LOCALE_ICURRDIGITS, locale);

  if (IsLocaleEntry(entry)) {
    format.currencyLocale = locale;
    SetFieldText(format.currencySymbol, GetLocaleText(LOCALE_SCURRENCY, locale));
  } else {
    format.currencyLocale = NUMFMT_NEUTRAL_LOCALE;
    SetFieldText(format.currencySymbol, EntryName(entry) + L' ');
  }
  ClearAbbreviation(format);
}

NegativeStyle NegativeStyleOf(const NumberFormat& format) {
  if (FieldText(format.positiveColor) != FieldText(format.negativeColor)) {
    return format.negativeStyle ? NegativeStyle::RedMinus : NegativeStyle::RedCustomary;
  }
  const bool minus = std::ranges::count(kNegativeForms, format.negativeCurrencyFormat, &NegativeForms::minus) > 0;
  return minus ? NegativeStyle::Minus : NegativeStyle::Customary;
}

void SetNegativeStyle(NumberFormat& format, NegativeStyle style) {
  const auto isMinus = [](NegativeStyle any) { return any == NegativeStyle::Minus || any == NegativeStyle::RedMinus; };
  const NegativeStyle current = NegativeStyleOf(format);
  if (style == current) return;
  const bool minus = isMinus(style);
  const bool red = style == NegativeStyle::RedMinus || style == NegativeStyle::RedCustomary;
  // The form that an amount has already may be another viewer's, whose conventions it keeps while only its colour
  // changes.
  if (minus != isMinus(current)) {
    format.negativeCurrencyFormat = GetLocaleNumber(LOCALE_INEGCURR, ConventionsOf(format));
    const auto* forms = std::ranges::find(kNegativeForms, format.negativeCurrencyFormat, &NegativeForms::parentheses);
    if (minus && format.kind == NUMFMT_CURRENCY && forms != std::end(kNegativeForms)) {
      format.negativeCurrencyFormat = forms->minus;
    }
  }
  format.negativeStyle = style == NegativeStyle::RedMinus;
  SetFieldText(format.negativeColor, red ? L"RED" : L"");
}

double NegativeSampleValue(int decimalPlaces) {
  constexpr double kWhole = 12345;
  constexpr int kBase = 10;
  // The digits count up from the last place to the first.
  double fraction = 0;
  for (int digit = 0; digit < decimalPlaces; ++digit) fraction = (fraction + digit % kBase) / kBase;
  return -(kWhole + fraction);
}
