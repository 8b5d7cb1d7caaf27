// What the standard formats and the custom ones have in common.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace torvane {

inline constexpr int kThousandsGroup = 3;
inline constexpr int kPercentPower = 2;

/// A setting of a locale, as text or as a number; empty or 0 when Windows has none.
std::wstring LocaleText(LCID locale, LCTYPE setting);
int LocaleNumber(LCID locale, LCTYPE setting);

/// The viewing locale's separators.
std::wstring DecimalSeparator();
std::wstring ThousandSeparator();

std::wstring Grouped(std::wstring digits, std::wstring_view separator, int groupSize = kThousandsGroup);
std::wstring ZeroPadded(std::wstring digits, int minLength);

/// "+04" or "-04"; the plus sign only when asked for.
std::wstring ExponentText(int exponent, int minDigits, bool showPlus);

/// A number without a specific format: as many digits as it needs, and an exponent when it is very large or small.
std::wstring GeneralText(double value);

/// Knows the eight colours that formats name (Black, Blue, Cyan, Green, Magenta, Red, White, Yellow) and the numbered
/// ones from "Color1" to "Color56", in any case.
std::optional<COLORREF> NamedColor(std::wstring_view name);

}  // namespace torvane
