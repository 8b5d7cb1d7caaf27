// The currency list (the locales, the euro sign, the ISO codes) and the styles of negative amounts.
#pragma once

#include <torvane/records.h>

#include <vector>

#include "mfc/String.h"

/// The texts of the list's entries.
std::vector<CString> CurrencyNames();
/// The entry with the record's locale, else with its symbol, else the first.
int CurrencyOf(const NumberFormat& format);
/// Fills the currency fields from an entry, and clears the abbreviation.
void SetCurrency(NumberFormat& format, int entry, bool keepDecimals);

/// The entries of the list of negative numbers. The last two show an amount as its locale does, often in parentheses.
enum class NegativeStyle : int { Minus = 0, RedMinus = 1, Customary = 2, RedCustomary = 3 };
inline constexpr int kNegativeStyleCount = 4;

NegativeStyle NegativeStyleOf(const NumberFormat& format);
void SetNegativeStyle(NumberFormat& format, NegativeStyle style);
/// The amount that the list shows: -12345.1 for two decimal places, -12345.21 for three, and so on.
double NegativeSampleValue(int decimalPlaces);
