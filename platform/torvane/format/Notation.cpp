#include "torvane/format/Notation.h"

#include <qmlocale/qmlocale.h>
#include <torvane/types.h>

#include <cstdlib>
#include <iterator>
#include <string>

#include "torvane/format/Decimal.h"

namespace torvane {
namespace {

constexpr int kGeneralDigits = 11;
constexpr int kGeneralMinExponent = -6;
constexpr int kGeneralMaxExponent = 14;
constexpr int kGeneralExponentDigits = 2;

/// "[Color1]" to "[Color56]": the palette that such formats number, whose first eight are the named colours.
constexpr COLORREF kPalette[] = {
    RGB(0, 0, 0),       RGB(255, 255, 255), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(0, 0, 255),
    RGB(255, 255, 0),   RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(128, 0, 0),     RGB(0, 128, 0),
    RGB(0, 0, 128),     RGB(128, 128, 0),   RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(153, 153, 255), RGB(153, 51, 102),  RGB(255, 255, 204), RGB(204, 255, 255),
    RGB(102, 0, 102),   RGB(255, 128, 128), RGB(0, 102, 204),   RGB(204, 204, 255), RGB(0, 0, 128),
    RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(0, 255, 255),   RGB(128, 0, 128),   RGB(128, 0, 0),
    RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(0, 204, 255),   RGB(204, 255, 255), RGB(204, 255, 204),
    RGB(255, 255, 153), RGB(153, 204, 255), RGB(255, 153, 204), RGB(204, 153, 255), RGB(255, 204, 153),
    RGB(51, 102, 255),  RGB(51, 204, 204),  RGB(153, 204, 0),   RGB(255, 204, 0),   RGB(255, 153, 0),
    RGB(255, 102, 0),   RGB(102, 102, 153), RGB(150, 150, 150), RGB(0, 51, 102),    RGB(51, 153, 102),
    RGB(0, 51, 0),      RGB(51, 51, 0),     RGB(153, 51, 0),    RGB(153, 51, 102),  RGB(51, 51, 153),
    RGB(51, 51, 51),
};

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
      {L"BLACK", RGB(0, 0, 0)},       {L"BLUE", RGB(0, 0, 255)},      {L"CYAN", RGB(0, 255, 255)},
      {L"GREEN", RGB(0, 255, 0)},     {L"MAGENTA", RGB(255, 0, 255)}, {L"RED", RGB(255, 0, 0)},
      {L"WHITE", RGB(255, 255, 255)}, {L"YELLOW", RGB(255, 255, 0)},
  };
  const auto same = [](std::wstring_view text, std::wstring_view known) {
    return text.size() == known.size() && _wcsnicmp(text.data(), known.data(), known.size()) == 0;
  };
  for (const auto& [known, color] : kColors) {
    if (same(name, known)) return color;
  }
  constexpr std::wstring_view kNumbered = L"COLOR";
  if (name.size() <= kNumbered.size() || !same(name.substr(0, kNumbered.size()), kNumbered)) return std::nullopt;
  const std::wstring_view digits = name.substr(kNumbered.size());
  constexpr size_t kMostDigits = 2;
  if (digits.size() > kMostDigits || digits.find_first_not_of(L"0123456789") != digits.npos) return std::nullopt;
  const int number = _wtoi(std::wstring(digits).c_str());
  if (number < 1 || number > std::ssize(kPalette)) return std::nullopt;
  return kPalette[number - 1];
}

}  // namespace torvane
