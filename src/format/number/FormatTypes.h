// The ready-made formats that the categories Date, Time, Fraction and Special list.
#pragma once

#include <vector>

#include "format/number/FormatRecord.h"

/// One entry of such a list. Only the fields that its kind uses matter.
struct FormatType {
  NumberFormatKind kind;
  /// A string id; without one the entry shows a sample.
  UINT name = 0;
  const wchar_t* datePattern = nullptr;
  const wchar_t* timePattern = nullptr;
  int fractionDigits = 0;
  int fractionDenominator = 0;

  /// Also clears the abbreviation and gives the record's patterns the viewing locale's separators.
  void ApplyTo(NumberFormat& format) const;
  bool Matches(const NumberFormat& format) const;
  CString GetText() const;
};

/// Dates come in the viewing locale's order; a locale with an unknown order has neither dates nor times.
std::span<const FormatType> FormatTypesOf(NumberCategory category);

/// Replaces every '/' and ':' (with their quotes) by the viewing locale's separator, quoted.
CString PatternForViewingLocale(CString pattern);
