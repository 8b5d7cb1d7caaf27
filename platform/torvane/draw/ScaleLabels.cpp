/*
 * Makes the labels of a scale and helps to space them: ScaleLabels styles the ticks, BoxBeyond
 * sets a label off from its anchor by its Reach, and ClearStride finds how far apart the shown
 * ones must be.
 */
#include "torvane/draw/ScaleLabels.h"

namespace torvane {
namespace {

bool KeepClear(std::span<const Box> boxes, size_t stride) {
  for (size_t i = stride; i < boxes.size(); i += stride) {
    if (boxes[i].Overlaps(boxes[i - stride])) return false;
  }
  return true;
}

}  // namespace

std::vector<TickLabel> ScaleLabels(const SceneBuilder& builder, Element element, const Scale& scale,
                                   short formatAttribute, short hidden, int skip) {
  const std::vector<double> ticks = scale.MajorTicks();
  std::vector<TickLabel> labels;
  for (size_t i = 0; i < ticks.size(); i += std::max(skip, 1)) {
    if (i == 0 && (hidden & HIDE_MINIMUM_LABEL)) continue;
    if (i + 1 == ticks.size() && (hidden & HIDE_MAXIMUM_LABEL)) continue;
    labels.push_back({scale.Fraction(ticks[i]), builder.MakeNumberLabel(element, ticks[i], formatAttribute)});
  }
  return labels;
}

double Reach(Size size, Point direction) {
  // Half the box's projection on the direction: 40 by 10 towards {0.6, 0.8} reaches 16.
  return (std::abs(direction.x) * size.width + std::abs(direction.y) * size.height) / 2;
}

Box BoxBeyond(const Label& label, Point anchor, Point direction) {
  return label.BoxAt(anchor + direction * Reach(label.Extent(), direction));
}

size_t ClearStride(std::span<const Box> boxes) {
  // Ends at the latest when the stride equals the number of boxes, as no pair is left; an empty
  // row gives 1.
  size_t stride = 1;
  while (!KeepClear(boxes, stride)) ++stride;
  return stride;
}

}  // namespace torvane
