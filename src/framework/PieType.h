#pragma once

#include <torvane/records.h>

/// What the minor type of a pie chart says, each part on its own, so that a control can change one of them and keep
/// the others.
struct PieKind {
  bool ring = false;
  bool proportional = false;
  bool bar = false;  ///< a bar beside the pie breaks up its smallest slices
};

constexpr PieKind PieKindOf(short minor) {
  switch (minor) {
    case MINOR_RING:
    case MINOR_MULTIPLE_RINGS: return {.ring = true};
    case MINOR_PROPORTIONAL_PIES: return {.proportional = true};
    case MINOR_PROPORTIONAL_RINGS: return {.ring = true, .proportional = true};
    case MINOR_PIE_WITH_BAR: return {.bar = true};
    case MINOR_RING_WITH_BAR: return {.ring = true, .bar = true};
    default: return {};
  }
}

/// Whether the minor type is one that PieKindOf reads.
constexpr bool IsKnownPieMinor(short minor) { return minor >= MINOR_PIE && minor <= MINOR_RING_WITH_BAR; }

/// The minor type of a pie chart. With one group there is one pie, and nothing for its size to be proportional to. No
/// control of the pie pages makes or removes a bar, and a pie with a bar has no proportional form.
constexpr ChartMinor PieMinor(PieKind kind, int groups) {
  if (kind.bar) return kind.ring ? MINOR_RING_WITH_BAR : MINOR_PIE_WITH_BAR;
  if (groups == 1) return kind.ring ? MINOR_RING : MINOR_PIE;
  if (kind.proportional) return kind.ring ? MINOR_PROPORTIONAL_RINGS : MINOR_PROPORTIONAL_PIES;
  return kind.ring ? MINOR_MULTIPLE_RINGS : MINOR_MULTIPLE_PIES;
}

/// Whether a pie of this minor type has a hole to show its total in.
constexpr bool HasHoleForTotal(short minor) { return PieKindOf(minor).ring; }
