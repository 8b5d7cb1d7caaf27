#pragma once

#include <cmath>

#include "torvane/format/NumberText.h"

namespace torvane {

/// A value that is already in percent. The general format gives it one decimal at most, and a percent sign.
inline NumberText FormatPercentage(double percent, const NumberFormat& format) {
  if (format.kind == NUMFMT_PERCENT) return FormatNumber(percent / 100, format);
  if (format.kind > NUMFMT_GENERAL) return FormatNumber(percent, format);
  return {FormatNumber(std::round(percent * 10) / 10, format).text + L"%"};
}

}  // namespace torvane
