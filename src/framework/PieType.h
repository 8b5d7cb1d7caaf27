#pragma once

#include <torvane/records.h>

/// The minor type of a pie chart. With one group there is one pie, and nothing for its size to be proportional to.
constexpr ChartMinor PieMinor(bool ring, bool proportional, int groups) {
  if (groups == 1) return ring ? MINOR_RING : MINOR_PIE;
  if (proportional) return ring ? MINOR_PROPORTIONAL_RINGS : MINOR_PROPORTIONAL_PIES;
  return ring ? MINOR_MULTIPLE_RINGS : MINOR_MULTIPLE_PIES;
}

/// Whether a pie of this minor type has a hole to show its total in.
constexpr bool HasHoleForTotal(short minor) {
  return minor == MINOR_RING || minor == MINOR_MULTIPLE_RINGS || minor == MINOR_PROPORTIONAL_RINGS ||
         minor == MINOR_RING_WITH_BAR;
}
