#pragma once

#include "torvane/draw/SceneBuilder.h"

namespace torvane {

/// A slice of the plot's depth; all zero in a flat chart.
struct Layer {
  Point front;      ///< from the front of the plot
  Point thickness;  ///< from the slice's front to its back

  bool IsFlat() const { return thickness == Point{}; }

  /// Slice `index` of `count`, counted from the back.
  static Layer Slice(Point depth, int index, int count) {
    return {depth * (count - 1.0 - index) * (1.0 / count), depth * (1.0 / count)};
  }
};

/// Adds the sides that show of the body which `outline` is the front of.
void AddSides(SceneBuilder& builder, Element element, const Path& outline, Point thickness);

/// Adds a line as a band in its own colour.
void AddRibbon(SceneBuilder& builder, Element element, const Path& line, Point thickness);

}  // namespace torvane
