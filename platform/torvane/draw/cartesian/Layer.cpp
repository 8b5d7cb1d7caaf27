/*
 * Gives outlines and lines their depth by painting a face for a segment, from the segment to its
 * copy shifted by the thickness. Segments are sorted so that nearer faces cover farther ones, and
 * the light of a face follows from its normal.
 */
#include "torvane/draw/cartesian/Layer.h"

namespace torvane {
namespace {

struct Segment {
  Point from;
  Point to;

  /// To the left of the way from `from` to `to`: outwards on a clockwise outline.
  Point Normal() const { return {to.y - from.y, from.x - to.x}; }
};

/// In painting order: the eye looks from the direction that the depth points to.
std::vector<Segment> SegmentsOf(const Path& path, Point thickness) {
  std::vector<Segment> segments;
  for (size_t i = 1; i < path.size(); ++i) {
    // A segment of no length has a zero normal, which `LightOf` would divide by.
    if (path[i - 1] != path[i]) segments.push_back({path[i - 1], path[i]});
  }
  std::ranges::stable_sort(segments, {}, [thickness](const Segment& s) { return (s.from + s.to).Dot(thickness); });
  return segments;
}

/// Light falls from above.
double LightOf(Point normal) {
  constexpr double kSide = 0.75;
  constexpr double kTop = 1.25;
  // A face that points straight up gets 1.25, one that points sideways or down 0.75, and one at 45
  // degrees about 1.10.
  return std::lerp(kSide, kTop, std::max(-normal.y / normal.Length(), 0.0));
}

Path Face(const Segment& segment, Point thickness) {
  return {segment.from, segment.to, segment.to + thickness, segment.from + thickness};
}

}  // namespace

void AddSides(SceneBuilder& builder, Element element, const Path& outline, Point thickness) {
  if (thickness == Point{} || outline.empty()) return;
  Path closed = outline;
  closed.push_back(outline.front());
  const std::vector<Segment> segments = SegmentsOf(closed, thickness);
  double area = 0;
  // The sum is twice the signed area, positive for a clockwise outline on the screen. Its sign
  // tells which way the normals have to be turned to point outwards.
  for (const Segment& segment : segments) area += segment.from.Dot(segment.Normal());
  for (const Segment& segment : segments) {
    const Point outward = segment.Normal() * (area < 0 ? -1 : 1);
    if (outward.Dot(thickness) <= 0) continue;
    builder.AddPolygon(element, Face(segment, thickness), LightOf(outward)).seamless = true;
  }
}

void AddRibbon(SceneBuilder& builder, Element element, const Path& line, Point thickness) {
  const Paint paint = builder.StrokeOf(element).paint;
  for (const Segment& segment : SegmentsOf(line, thickness)) {
    // A line has no inside, so no face is dropped; the normal is turned towards the eye to light
    // the side that shows.
    const Point shown = segment.Normal() * (segment.Normal().Dot(thickness) < 0 ? -1 : 1);
    builder.Add(
        {.element = element, .points = Face(segment, thickness), .fill = paint.Lit(LightOf(shown)), .seamless = true});
  }
}

}  // namespace torvane
