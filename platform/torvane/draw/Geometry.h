#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace torvane {

/// A place or an offset on the page, in pixels; y grows downwards.
struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(Point, Point) = default;
  double Length() const { return std::hypot(x, y); }
  double Dot(Point other) const { return x * other.x + y * other.y; }
};

using Path = std::vector<Point>;

struct Size {
  double width = 0;
  double height = 0;

  friend bool operator==(Size, Size) = default;
};

/// An upright rectangle on the page, with top above bottom.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static Box Between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  static Box Around(Point center, Size size) {
    const Point half{size.width / 2, size.height / 2};
    return Between(center - half, center + half);
  }

  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  Size Extent() const { return {Width(), Height()}; }
  Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool IsEmpty() const { return !(right > left && bottom > top); }
  bool Contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  bool Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }

  Box Inflated(double dx, double dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
  Box Inflated(double margin) const { return Inflated(margin, margin); }
  Box Moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  Box Intersection(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  Box Union(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  /// With its edges on pixel boundaries, where they are painted sharp.
  Box Snapped() const { return {std::round(left), std::round(top), std::round(right), std::round(bottom)}; }
  /// Clockwise from the top left.
  Path Corners() const { return {{left, top}, {right, top}, {right, bottom}, {left, bottom}}; }
};

/// In degrees.
constexpr double kTurn = 360;
constexpr double kHalfTurn = kTurn / 2;
constexpr double kQuarterTurn = kTurn / 4;
constexpr double kTurnRadians = 2 * std::numbers::pi;

constexpr double Radians(double degrees) { return degrees * kTurnRadians / kTurn; }

/// `offset` turned counter-clockwise as seen on the page.
Point Rotated(Point offset, double degrees);

/// The size of the upright box around a turned one.
Size RotatedExtent(Size size, double degrees);

/// The corners of a box that is turned counter-clockwise around its centre.
Path TurnedCorners(const Box& box, double degrees);

Box BoundsOf(std::span<const Point> points);

/// By the even-odd rule, so that the hole of a ring is outside.
bool Encloses(const Path& polygon, Point point);

/// Points along an ellipse, both ends included. Angles are degrees clockwise from twelve o'clock.
Path Arc(Point center, double radiusX, double radiusY, double fromDegrees, double toDegrees);

Path Circle(Point center, double radius);

}  // namespace torvane
