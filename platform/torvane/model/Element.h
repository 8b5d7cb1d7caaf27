#pragma once

#include <compare>

namespace torvane {

/// One part of a chart, as selection lists and attributes name it. It may be drawn with many shapes.
struct Element {
  static constexpr short kNone = -1;

  short object = kNone;
  short series = kNone;
  short group = kNone;

  constexpr Element() = default;
  constexpr Element(int objectId, int seriesIndex = kNone, int groupIndex = kNone)
      : object(static_cast<short>(objectId)),
        series(static_cast<short>(seriesIndex)),
        group(static_cast<short>(groupIndex)) {}

  /// False for mere decoration, which cannot be selected and lets a click through.
  bool IsSelectable() const { return object != kNone; }
  friend auto operator<=>(const Element&, const Element&) = default;
};

}  // namespace torvane
