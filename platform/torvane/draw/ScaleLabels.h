#pragma once

#include <functional>
#include <span>
#include <vector>

#include "torvane/draw/SceneBuilder.h"
#include "torvane/model/Scale.h"

namespace torvane {

/// A label and its place along an axis, from 0 at the start to 1 at the end.
struct TickLabel {
  double fraction = 0;
  Label label;
};

/// The labels of a scale's major ticks: every `skip`-th, less the ends that the HiddenEndLabel bits of `hidden` name.
std::vector<TickLabel> ScaleLabels(const SceneBuilder& builder, Element element, const Scale& scale,
                                   short formatAttribute, short hidden, int skip);

/// How far an upright box reaches from its centre in a direction of length 1.
double Reach(Size size, Point direction);

/// The label's box when it stands wholly beyond `anchor` in a direction of length 1.
Box BoxBeyond(const Label& label, Point anchor, Point direction);

/// The smallest n for which every n-th of a row of label boxes keeps clear of the one before.
size_t ClearStride(std::span<const Box> boxes);

}  // namespace torvane
