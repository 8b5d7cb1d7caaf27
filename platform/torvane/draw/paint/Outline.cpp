/*
 * Turns a path into overlapping polygons that together cover the pen's stroke. Outline closes the
 * path, shifts it onto the pixel grid if it has no slanting segment, and cuts it into dashes if
 * the style asks for them. AddRun then gives one quad per segment and one joint per bend. The
 * order matters: dashes are cut from the closed and shifted path, so they land on the same pixels
 * as a solid line.
 */
#include "torvane/draw/paint/Outline.h"

#include <array>

namespace torvane {
namespace {

/// Dashes and gaps in turn, in thirds of the pen's width; a zero ends the row.
using DashLengths = std::array<int, 8>;

// Row 0 is empty and must not reach SplitIntoDashes. Every other row has an even number of
// entries, so wrapping round goes from a gap to a dash.
constexpr std::array<DashLengths, kDashStyleCount> kDashStyles = {{
    {},
    {21, 10},
    {3, 3},
    {23, 8, 3, 8},
    {21, 5, 3, 5, 3, 5},
    {9, 2},
    {3, 8},
    {30, 10},
    {10, 10},
    {3, 8, 3, 8, 3, 17},
    {12, 8, 12, 8, 3, 8},
    {12, 5, 12, 5, 3, 5, 3, 5},
    {25, 10, 10, 10},
    {25, 5, 8, 5, 8, 5},
    {35, 10, 35, 10, 10, 10},
    {37, 5, 37, 5, 8, 5, 8, 5},
}};

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

bool IsRectilinear(const Path& path) {
  constexpr double kTolerance = 1e-6;
  const auto slants = [](Point a, Point b) {
    return std::abs(a.x - b.x) > kTolerance && std::abs(a.y - b.y) > kTolerance;
  };
  return std::ranges::adjacent_find(path, slants) == path.end();
}

void SnapToPixels(Path& path, double width) {
  // It is the line's edge that lands on a whole pixel, not its centre: at width 1, 10.3 becomes
  // 10.5 and the line covers 10 to 11.
  const auto snap = [half = width / 2](double center) { return std::round(center - half) + half; };
  for (Point& point : path) point = {snap(point.x), snap(point.y)};
}

std::vector<Path> SplitIntoDashes(const Path& path, const DashLengths& lengths, double width) {
  constexpr double kLeastUnit = 0.6;  // keeps the dots of a thin line apart
  constexpr double kUnitsPerWidth = 3;
  const double unit = std::max(width / kUnitsPerWidth, kLeastUnit);
  // This is a divisor below, so the row needs at least one length.
  const size_t count = std::ranges::find(lengths, 0) - lengths.begin();

  std::vector<Path> dashes = {{path.front()}};
  size_t piece = 0;
  double left = lengths[piece] * unit;
  const auto inDash = [&piece] { return piece % 2 == 0; };
  for (size_t i = 1; i < path.size(); ++i) {
    const Point step = path[i] - path[i - 1];
    const double length = step.Length();
    double done = 0;
    while (length - done > left) {
      done += left;
      if (!inDash()) dashes.emplace_back();
      // One point serves both cases: it ends the current dash, or begins the one just added.
      dashes.back().push_back(path[i - 1] + step * (done / length));
      piece = (piece + 1) % count;
      left = lengths[piece] * unit;
    }
    // The rest carries over the bend. With unit 1 and {21, 10}, a segment of 40 is cut at 21 and
    // 31, and 12 of the next dash remain.
    left -= length - done;
    if (inDash()) dashes.back().push_back(path[i]);
  }
  return dashes;
}

/// Fills the gap on the outer side of a bend. `before` and `after` lead from the line to its edge.
Path Joint(Point pivot, Point before, Point after) {
  // After the swap both vectors point to the outer side, and the joint winds the same way as the
  // quads.
  if (Cross(before, after) > 0) {
    std::swap(before, after);
    before = before * -1;
    after = after * -1;
  }
  constexpr double kMiterLimit = 1.6;  // in half widths: a right angle keeps its corner
  constexpr double kNearlyZero = 1e-9;
  const Point middle = (before + after) * 0.5;
  const double stretch = before.Length() / std::max(middle.Length(), kNearlyZero);
  // A right angle has stretch 1.41, so its tip is the full corner. Sharper bends are cut off
  // straight.
  const Point tip = stretch < kMiterLimit ? middle * (stretch * stretch) : middle;
  return {pivot, pivot + before, pivot + tip, pivot + after};
}

void AddRun(const Path& run, bool closed, double width, std::vector<Path>& polygons) {
  std::vector<Point> edges;
  for (size_t i = 1; i < run.size(); ++i) {
    const Point step = run[i] - run[i - 1];
    // A repeated point has no direction, and its length would be a zero divisor.
    if (step == Point{}) continue;
    const Point edge = Point{-step.y, step.x} * (width / 2 / step.Length());
    polygons.push_back({run[i - 1] + edge, run[i] + edge, run[i] - edge, run[i - 1] - edge});
    if (!edges.empty()) polygons.push_back(Joint(run[i - 1], edges.back(), edge));
    edges.push_back(edge);
  }
  if (closed && !edges.empty()) polygons.push_back(Joint(run.front(), edges.back(), edges.front()));
}

}  // namespace

std::vector<Path> Outline(Path path, bool closed, double width, int dashStyle) {
  std::vector<Path> polygons;
  if (path.empty()) return polygons;
  if (closed) path.push_back(path.front());
  if (IsRectilinear(path)) SnapToPixels(path, width);

  if (dashStyle > 0 && dashStyle < kDashStyleCount) {
    for (const Path& dash : SplitIntoDashes(path, kDashStyles[dashStyle], width)) AddRun(dash, false, width, polygons);
  } else {
    AddRun(path, closed, width, polygons);
  }
  return polygons;
}

}  // namespace torvane
