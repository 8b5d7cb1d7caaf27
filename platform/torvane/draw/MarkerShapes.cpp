/*
 * Builds marker outlines in two steps: a shape around the origin, then scaling by half the
 * marker's size and moving to its centre. Circles bypass the unit shapes, and a code with an empty
 * unit shape becomes a box on whole pixels.
 */
#include "torvane/draw/MarkerShapes.h"

#include <torvane/records.h>

namespace torvane {
namespace {

// All outlines here reach about 1 from the origin.

Path Cross(double halfThickness, double angle) {
  constexpr int kArms = 4;
  Path outline;
  for (int arm = 0; arm < kArms; ++arm) {
    // Three corners per arm, the notch before it and the two at its end, so four arms make twelve
    // points.
    for (const Point corner : {Point{-halfThickness, -halfThickness}, {-halfThickness, -1}, {halfThickness, -1}}) {
      outline.push_back(Rotated(corner, angle - kTurn * arm / kArms));
    }
  }
  return outline;
}

Path Star() {
  constexpr int kCorners = 10;
  constexpr double kTip = 1.3;
  constexpr double kNotch = 0.55;
  Path outline;
  // Even corners are tips and odd ones notches, a tenth of a turn apart, which gives five tips.
  for (int i = 0; i < kCorners; ++i) outline.push_back(Rotated({0, i % 2 ? -kNotch : -kTip}, -kTurn * i / kCorners));
  return outline;
}

Path UnitOutline(short markerShape) {
  constexpr double kThin = 0.2;
  constexpr double kThick = 0.42;
  constexpr double kPointed = 1.2;  // looks as large as a square
  switch (markerShape) {
    case MARKER_X: return Cross(kThin, 45);
    case MARKER_THIN_PLUS: return Cross(kThin, 0);
    case MARKER_THICK_PLUS: return Cross(kThick, 0);
    case MARKER_DIAMOND: return {{0, -kPointed}, {kPointed, 0}, {0, kPointed}, {-kPointed, 0}};
    case MARKER_TRIANGLE: return {{0, -kPointed}, {kPointed, 1}, {-kPointed, 1}};
    case MARKER_STAR: return Star();
    default: return {};
  }
}

}  // namespace

Path MarkerOutline(short markerShape, Point center, double size) {
  if (markerShape == MARKER_CIRCLE) return Circle(center, size / 2);

  Path outline = UnitOutline(markerShape);
  for (Point& point : outline) point = center + point * (size / 2);
  if (!outline.empty()) return outline;

  constexpr double kRectangleHeight = 0.8;
  const double height = markerShape == MARKER_RECTANGLE ? size * kRectangleHeight : size;
  // Rounds up first: size 9 gives 9 by 9, or 9 by 8 for a rectangle, whose height is 7.2.
  return Box::Around(center, {std::ceil(size), std::ceil(height)}).Snapped().Corners();
}

}  // namespace torvane
