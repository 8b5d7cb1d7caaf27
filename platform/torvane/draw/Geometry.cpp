/*
 * Turns, bounds, arcs and a hit test for shapes on the page. Because y grows downwards, the signs
 * differ from the textbook formulas.
 */
#include "torvane/draw/Geometry.h"

namespace torvane {

// For example, (1, 0) turned by 90 degrees becomes (0, -1), which is up on the page.
Point Rotated(Point offset, double degrees) {
  const double sine = std::sin(Radians(degrees));
  const double cosine = std::cos(Radians(degrees));
  return {offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine};
}

Size RotatedExtent(Size size, double degrees) {
  // Absolute values make the extent right in every quadrant: 40 by 10 turned by 90 degrees is 10
  // by 40.
  const double sine = std::abs(std::sin(Radians(degrees)));
  const double cosine = std::abs(std::cos(Radians(degrees)));
  return {size.width * cosine + size.height * sine, size.width * sine + size.height * cosine};
}

Path TurnedCorners(const Box& box, double degrees) {
  Path corners = box.Corners();
  for (Point& corner : corners) corner = box.Center() + Rotated(corner - box.Center(), degrees);
  return corners;
}

Box BoundsOf(std::span<const Point> points) {
  if (points.empty()) return {};
  // Seeded with the first point, so that the origin is not drawn into the bounds.
  Box bounds = Box::Between(points.front(), points.front());
  for (const Point& point : points) bounds = bounds.Union(Box::Between(point, point));
  return bounds;
}

Path Arc(Point center, double radiusX, double radiusY, double fromDegrees, double toDegrees) {
  // A chord then strays from the curve by about a twentieth of a pixel.
  constexpr double kStepsPerRadian = 1.6;
  constexpr double kMaxSteps = 360;
  const double sweep = Radians(toDegrees - fromDegrees);
  // Steps grow with the root of the radius: a quarter turn at radius 100 wants 25.1, so 26 steps
  // and 27 points.
  const double wanted = std::abs(sweep) * kStepsPerRadian * std::sqrt(std::max({radiusX, radiusY, 1.0}));
  const int steps = wanted >= 1 ? static_cast<int>(std::min(std::ceil(wanted), kMaxSteps)) : 1;
  Path path;
  for (int i = 0; i <= steps; ++i) {
    const double angle = Radians(fromDegrees) + sweep * i / steps;
    path.push_back({center.x + radiusX * std::sin(angle), center.y - radiusY * std::cos(angle)});
  }
  return path;
}

bool Encloses(const Path& polygon, Point point) {
  if (polygon.empty()) return false;
  bool inside = false;
  Point from = polygon.back();
  for (const Point to : polygon) {
    // Counting only one end of each edge makes a shared corner count once. It also skips level
    // edges, so the division below never has a zero divisor.
    const bool crosses = (from.y > point.y) != (to.y > point.y);
    if (crosses && point.x < from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y)) inside = !inside;
    from = to;
  }
  return inside;
}

Path Circle(Point center, double radius) {
  Path path = Arc(center, radius, radius, 0, kTurn);
  // The last point repeats the first after a full turn.
  path.pop_back();
  return path;
}

}  // namespace torvane
