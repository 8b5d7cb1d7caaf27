#pragma once

#include <algorithm>
#include <cmath>

#include <torvane/graph.h>

namespace torvane {

/// The lowest and the highest of some numbers.
struct Extent {
  double low = HUGE_VAL;
  double high = -HUGE_VAL;
  double lowestPositive = HUGE_VAL;

  bool IsEmpty() const { return low > high; }
  void Add(double value) {
    // Leaves room to round outwards and to subtract without overflow.
    if (std::isnan(value)) return;
    value = std::clamp(value, -TV_SCALE_LIMIT, TV_SCALE_LIMIT);
    low = std::min(low, value);
    high = std::max(high, value);
    if (value > 0) lowestPositive = std::min(lowestPositive, value);
  }
};

}  // namespace torvane
