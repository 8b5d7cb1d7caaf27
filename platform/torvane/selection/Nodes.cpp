/*
 * Answers which elements a scene holds and which one lies at a point. Both searches walk the
 * scene's shapes, ElementsOf forwards in paint order and ElementAt backwards from the top, and
 * both pass over shapes whose element is not selectable. IsDataObject reduces an id to its style
 * owner and looks that up in a short table; IsSeriesObject accepts a second table of ids as well.
 */
#include "torvane/selection/Nodes.h"

#include <torvane/objects.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "torvane/model/Objects.h"

namespace torvane {
namespace {

/// Each stands for all the objects whose style it owns.
constexpr short kDataStyles[] = {OBJ_SERIES_RISER, OBJ_SERIES_LINE, OBJ_STOCK_RANGE_LINE, OBJ_STOCK_OPEN_TICK,
                                 OBJ_STOCK_CLOSE_TICK};
constexpr short kSeriesAdditions[] = {OBJ_TREND_LINEAR,      OBJ_TREND_LOGARITHMIC,    OBJ_TREND_POLYNOMIAL,
                                      OBJ_TREND_EXPONENTIAL, OBJ_TREND_MOVING_AVERAGE, OBJ_ERROR_BAR};

/// How far off a line a click may be, in pixels; more on a page that is laid out larger than a screen.
constexpr double kLineReach = 2.5;
// A page 2000 high gives 5; up to a height of 1000 the fixed 2.5 is the larger.
constexpr double kLineReachPerPageHeight = 1.0 / 400;

bool IsOneOf(short object, std::span<const short> objects) { return std::ranges::count(objects, object) > 0; }

double DistanceToSegment(Point point, Point from, Point to) {
  const Point along = to - from;
  const Point offset = point - from;
  const double lengthSquared = along.Dot(along);
  // share is the foot of the perpendicular, 0 at from and 1 at to; clamped, it makes points beyond
  // an end measure to that end. A segment of no length gets 0 instead of a division by zero.
  const double share = lengthSquared > 0 ? offset.Dot(along) / lengthSquared : 0;
  return (offset - along * std::clamp(share, 0.0, 1.0)).Length();
}

bool IsNear(const Path& line, Point point, double reach) {
  const auto segmentIsNear = [&](Point from, Point to) { return DistanceToSegment(point, from, to) <= reach; };
  return std::ranges::adjacent_find(line, segmentIsNear) != line.end();
}

bool IsHit(const Shape& shape, Point point, double lineReach) {
  if (shape.points.empty() || !shape.element.IsSelectable()) return false;
  if (shape.clip && !shape.clip->Inflated(lineReach).Contains(point)) return false;
  if (shape.kind == ShapeKind::Line) return IsNear(shape.points, point, std::max(lineReach, shape.stroke.width / 2));
  // The inflated clip above lets lines be hit slightly outside it; an area needs the point within
  // the exact clip.
  return Encloses(shape.points, point) && (!shape.clip || shape.clip->Contains(point));
}

}  // namespace

std::vector<Element> ElementsOf(const Scene& scene, const ElementFilter& filter) {
  std::vector<Element> elements;
  std::set<Element> seen;
  for (const Shape& shape : scene.shapes) {
    const Element element = shape.element;
    if (element.IsSelectable() && filter(element) && seen.insert(element).second) elements.push_back(element);
  }
  return elements;
}

std::optional<Element> ElementAt(const Scene& scene, Point point) {
  const double lineReach = std::max(kLineReach, scene.size.height * kLineReachPerPageHeight);
  for (const Shape& shape : scene.shapes | std::views::reverse) {
    if (IsHit(shape, point, lineReach)) return shape.element;
  }
  return std::nullopt;
}

bool IsSeriesObject(short object) { return IsDataObject(object) || IsOneOf(object, kSeriesAdditions); }

bool IsDataObject(short object) { return IsOneOf(StyleOwner(object), kDataStyles); }

}  // namespace torvane
