#pragma once

#include <algorithm>
#include <cmath>

namespace torvane {

/// The lowest and the highest of some numbers.
struct Extent {
  double low = HUGE_VAL;
  double high = -HUGE_VAL;
  double lowestPositive = HUGE_VAL;

  bool IsEmpty() const { return low > high; }
  void Add(double value) {
    // Leaves room to round outwards and to subtract without overflow.
    constexpr double kLimit = 1e300;
    if (std::isnan(value)) return;
    value = std::clamp(value, -kLimit, kLimit);
    low = std::min(low, value);
    high = std::max(high, value);
    if (value > 0) lowestPositive = std::min(lowestPositive, value);
  }
};

}  // namespace torvane
