#include "torvane/format/Notation.h"

#include <qmlocale/qmlocale.h>
#include <torvane/types.h>

#include <cstdlib>
#include <iterator>

#include "torvane/format/Decimal.h"

namespace torvane {
namespace {

constexpr int kGeneralDigits = 11;
constexpr int kGeneralMinExponent = -6;
constexpr int kGeneralMaxExponent = 14;
constexpr int kGeneralExponentDigits = 2;

}  // namespace

std::wstring LocaleText(LCID locale, LCTYPE setting) {
  wchar_t text[TV_TEXT_CAPACITY];
  return GetLocaleInfoW(locale, setting, text, std::size(text)) ? text : L"";
}

int LocaleNumber(LCID locale, LCTYPE setting) { return _wtoi(LocaleText(locale, setting).c_str()); }

std::wstring DecimalSeparator() {
  const std::wstring separator = LocaleText(GetPreferredViewingLocale(), LOCALE_SDECIMAL);
  return separator.empty() ? L"." : separator;
}

std::wstring ThousandSeparator() { return LocaleText(GetPreferredViewingLocale(), LOCALE_STHOUSAND); }

std::wstring Grouped(std::wstring digits, std::wstring_view separator, int groupSize) {
  if (groupSize <= 0) return digits;
  for (auto at = std::ssize(digits) - groupSize; at > 0; at -= groupSize) digits.insert(at, separator);
  return digits;
}

std::wstring ZeroPadded(std::wstring digits, int minLength) {
  if (std::ssize(digits) < minLength) digits.insert(0, minLength - digits.size(), L'0');
  return digits;
}

std::wstring ExponentText(int exponent, int minDigits, bool showPlus) {
  const wchar_t* sign = exponent < 0 ? L"-" : showPlus ? L"+" : L"";
  return sign + ZeroPadded(std::to_wstring(std::abs(exponent)), minDigits);
}

std::wstring GeneralText(double value) {
  Decimal number(value);
  std::wstring exponent;
  if (number.Exponent() < kGeneralMinExponent || number.Exponent() > kGeneralMaxExponent) {
    exponent = L"E" + ExponentText(number.Normalize(1, kGeneralDigits - 1), kGeneralExponentDigits, true);
  } else {
    number.RoundToPlaces(std::max(kGeneralDigits - 1 - number.Exponent(), 0));
  }
  std::wstring text = (value < 0 ? L"-" : L"") + ZeroPadded(number.Whole(), 1);
  if (const std::wstring fraction = number.Fraction(0); !fraction.empty()) text += DecimalSeparator() + fraction;
  return text + exponent;
}

std::optional<COLORREF> NamedColor(std::wstring_view name) {
  static constexpr std::pair<std::wstring_view, COLORREF> kColors[] = {
      {L"RED", RGB(255, 0, 0)}, {L"GREEN", RGB(0, 255, 0)}, {L"BLUE", RGB(0, 0, 255)}};
  for (const auto& [known, color] : kColors) {
    if (name.size() == known.size() && _wcsnicmp(name.data(), known.data(), known.size()) == 0) return color;
  }
  return std::nullopt;
}

}  // namespace torvane
