#pragma once

#include <vector>

#include "torvane/draw/SceneBuilder.h"

namespace torvane {

/// A text of a slice, and where it is to stand.
struct SliceLabel {
  Label label;
  short position = SLICE_LABEL_CENTER;

  bool IsOutside() const;
};

/// One series' part of a pie or a funnel. A negative value counts by its size.
struct Slice {
  int series = 0;
  double from = 0;  ///< where it begins and ends, as shares of the whole
  double to = 0;
  double detach = 0;  ///< 0 to 1
  std::vector<SliceLabel> labels;
};

/// The slices of a group that are drawn. A deleted one leaves a gap unless the chart rescales after suppression.
std::vector<Slice> SlicesOf(const SceneBuilder& builder, int group, double maxLabelWidth);

/// The sum of the sizes of all that takes up room in a group's pie.
double WholeOf(const Graph& graph, int group);

/// The sum of the values that a group's slices show.
double TotalOf(const Graph& graph, int group);

/// The size that the largest label outside a slice needs.
Size LargestOutsideLabel(const std::vector<Slice>& slices);

/// A label outside its slice.
struct Callout {
  SliceLabel text;
  Point target;  ///< on the slice: where its feeler starts
  Box box;       ///< where it would like to stand
};

/// Moves a column of callouts apart between `top` and `bottom`. When they cannot all fit, some are left out.
void SpreadOut(std::vector<Callout>& callouts, double top, double bottom);

/// Adds the label with its feeler.
void AddCallout(SceneBuilder& builder, const Callout& callout);

}  // namespace torvane
