// Reading and filling the engine's number-format record.
#pragma once

#include <torvane/records.h>

#include <optional>
#include <span>

#include "mfc/String.h"

/// The entries of the category list, in its order.
enum class NumberCategory : int {
  General = 0,
  Number = 1,
  Currency = 2,
  Date = 3,
  Time = 4,
  Percent = 5,
  Fraction = 6,
  Scientific = 7,
  Special = 8,
  Custom = 9,
};

NumberCategory CategoryOf(const NumberFormat& format);

/// A text field of the record. What is stored is cut to fit, and leaves nothing of a longer text behind.
CString FieldText(std::span<const wchar_t> field);
void SetFieldText(std::span<wchar_t> field, const CString& text);

/// The value that shows best what a format does.
double SampleValue(const NumberFormat& format);
/// The engine's text for a value, which any format that the chart can draw gives; nothing when the engine refuses it.
std::optional<CString> FormatValue(double value, const NumberFormat& format);
/// The same, or the failure that a sample shows.
CString FormatSample(double value, const NumberFormat& format);

/// Abbreviations, by their entries in the list: none, thousands, millions, billions.
int AbbreviationOf(const NumberFormat& format);
void SetAbbreviation(NumberFormat& format, int entry);
void ClearAbbreviation(NumberFormat& format);

/// Knows "RED", "GREEN" and "BLUE", in any case.
BOOL ColorFromName(CString name, COLORREF* color);
