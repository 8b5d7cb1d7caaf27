// The ready-made formats that the categories Date, Time, Fraction and Special list.
#pragma once

#include <optional>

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
/// The position of the entry that the record holds.
std::optional<int> FindFormatType(std::span<const FormatType> types, const NumberFormat& format);

/// As `CategoryOf`, but Time for a date and time that only that list has: its dates put the month first in every
/// locale, and the Date page would replace such a format as it opened.
NumberCategory CategoryToOpenOn(const NumberFormat& format);

/// Replaces every '/' and ':' (with their quotes) by the viewing locale's separator, quoted.
CString PatternForViewingLocale(CString pattern);
