// Where the handles of a selected element go, and drawing and hitting them.
#include "torvane/selection/Handles.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <type_traits>

#include "torvane/draw/DrawEnv.h"

namespace torvane {
namespace {

using Shapes = std::vector<const Shape*>;

/// A handle is a square that reaches this many pixels from its middle one.
constexpr int kHandleReach = 2;
/// Handles on the outline would hide anything smaller, such as a marker; like a text, it gets them at its sides.
constexpr int kSmallestOutline = 14;

Box VisibleBounds(const Shape& shape) { return shape.clip ? shape.Bounds().Intersection(*shape.clip) : shape.Bounds(); }

Box BoundsOf(const Shapes& shapes) {
  Box bounds = VisibleBounds(*shapes.front());
  for (const Shape* shape : shapes) bounds = bounds.Union(VisibleBounds(*shape));
  return bounds;
}

bool HasKind(const Shapes& shapes, ShapeKind kind) { return std::ranges::count(shapes, kind, &Shape::kind) > 0; }

/// In the order of the SEL_HANDLE_ indices.
Path BoxHandles(const Box& box) {
  const Point middle = box.Center();
  return {{box.left, box.top}, {box.right, box.top},  {box.left, box.bottom}, {box.right, box.bottom},
          {middle.x, box.top}, {box.right, middle.y}, {box.left, middle.y},   {middle.x, box.bottom}};
}

Path LineEnds(const Shapes& lines) {
  Path ends;
  for (const Shape* line : lines) {
    ends.push_back(line->points.front());
    ends.push_back(line->points.back());
  }
  return ends;
}

double AreaOf(const Shape* face) {
  double doubled = 0;
  Point from = face->points.back();
  for (const Point to : face->points) {
    doubled += from.x * to.y - to.x * from.y;
    from = to;
  }
  return std::abs(doubled) / 2;
}

/// Marks on the outline of the largest face, which stay on a slice or an area where a box around it would not.
Path OutlineMarks(const Shapes& faces) {
  constexpr size_t kMarks = 4;
  const Path& outline = std::ranges::max(faces, {}, AreaOf)->points;
  Path marks;
  for (size_t i = 0; i < kMarks; ++i) marks.push_back(outline[i * outline.size() / kMarks]);
  return marks;
}

/// The elements of series and groups come many at a time and cannot be dragged, so they get fewer marks.
Path PlaceHandles(SelectedItem& item, const Shapes& shapes, const Box& bounds) {
  const bool standsAlone = item.series == ID_NONE && item.group == ID_NONE;
  if (item.shapeKind == SEL_SHAPE_LINE) {
    if (standsAlone && shapes.size() == 1) item.handleCount = SEL_LINE_HANDLES;
    return LineEnds(shapes);
  }
  if (standsAlone) {
    item.handleCount = SEL_BOX_HANDLES;
    return BoxHandles(bounds);
  }
  const bool tiny = std::max(bounds.Width(), bounds.Height()) < kSmallestOutline;
  if (item.shapeKind == SEL_SHAPE_AREA && !tiny) return OutlineMarks(shapes);

  const Box beside = bounds.Inflated(kHandleReach + 1, 0);
  return {{beside.left, beside.Center().y}, {beside.right, beside.Center().y}};
}

struct RegionDeleter {
  void operator()(HRGN region) const { DeleteObject(region); }
};
using Region = std::unique_ptr<std::remove_pointer_t<HRGN>, RegionDeleter>;

/// Inverts the union of the handles: one by one, two that coincide would erase each other.
void InvertHandles(HDC dc, std::span<const POINT> handles) {
  const Region all(CreateRectRgn(0, 0, 0, 0));
  for (const POINT at : handles) {
    const Region square(
        CreateRectRgn(at.x - kHandleReach, at.y - kHandleReach, at.x + kHandleReach + 1, at.y + kHandleReach + 1));
    CombineRgn(all.get(), all.get(), square.get(), RGN_OR);
  }
  InvertRgn(dc, all.get());
}

}  // namespace

void MeasureItem(SelectedItem& item, const Scene& scene) {
  item.rect = item.ends = {};
  item.handleCount = 0;
  item.shapeKind = SEL_SHAPE_NONE;
  item.marks.clear();
  item.handles.clear();

  Shapes shapes;
  for (const Shape& shape : scene.shapes) {
    if (shape.element == ElementOf(item) && !shape.points.empty()) shapes.push_back(&shape);
  }
  if (shapes.empty()) return;

  // The frame around a text is the text's own affair: it does not make the element an area.
  item.hasText = HasKind(shapes, ShapeKind::Text);
  item.hasFill = !item.hasText && HasKind(shapes, ShapeKind::Polygon);
  item.hasLine = !item.hasText;
  item.shapeKind = item.hasText ? SEL_SHAPE_TEXT : item.hasFill ? SEL_SHAPE_AREA : SEL_SHAPE_LINE;

  const Box bounds = BoundsOf(shapes);
  item.rect = scene.ToVirtual(bounds);
  for (const Point mark : PlaceHandles(item, shapes, bounds)) item.marks.push_back(scene.ToVirtual(mark));
  if (item.handleCount == SEL_LINE_HANDLES) {
    item.ends = {item.marks.front().x, item.marks.front().y, item.marks.back().x, item.marks.back().y};
  }
}

}  // namespace torvane

using namespace torvane;

void Select_CalcHandlesItem(TvDrawEnv* env, SelItem* item) {
  if (!env || !item) return;
  auto& selected = static_cast<SelectedItem&>(*item);
  selected.handles.clear();
  for (const POINT mark : selected.marks) selected.handles.push_back(env->ToDevice(mark));
}

void Select_CalcHandlesList(TvDrawEnv* env, TvSelList* list) {
  if (!list) return;
  for (SelItem& item : *list) Select_CalcHandlesItem(env, &item);
}

SelItem* Select_HandleHitTest(TvSelList* list, POINT point, short* handle) {
  if (!list) return nullptr;
  for (SelectedItem& item : *list) {
    if (item.handleCount <= 0) continue;
    const auto hit = std::ranges::find_if(item.handles, [&](POINT at) {
      return std::abs(at.x - point.x) <= kHandleReach && std::abs(at.y - point.y) <= kHandleReach;
    });
    if (hit == item.handles.end()) continue;
    *handle = static_cast<short>(hit - item.handles.begin());
    return &item;
  }
  return nullptr;
}

void Tolva_Select_DrawXorItem(TvGraph*, TvDrawEnv* env, const SelItem* item) {
  if (env && env->dc && item) InvertHandles(env->dc, static_cast<const SelectedItem*>(item)->handles);
}

void Tolva_Select_DrawXorList(TvGraph*, TvDrawEnv* env, TvSelList* list) {
  if (!env || !env->dc || !list) return;
  std::vector<POINT> handles;
  for (const SelectedItem& item : *list) handles.insert(handles.end(), item.handles.begin(), item.handles.end());
  InvertHandles(env->dc, handles);
}
