/*
 * Converts between page pixels and the virtual rectangle, loads the effects of paints, and keeps a
 * graph's scene for reuse. SceneOf lays out again only when there is no scene yet, or when the
 * graph's revision or the capped page size differs. The scene is shared, so a caller's pointer
 * stays good after the graph replaces its own.
 */
#include "torvane/draw/Scene.h"

#include <cwchar>

#include "torvane/files/DiskFile.h"
#include "torvane/model/Graph.h"

namespace torvane {
namespace {

constexpr double kVirtualSpan = 2.0 * kVirtualLimit;

LONG VirtualOffset(double offset, double length) {
  constexpr double kFarOutside = 1e9;
  if (length == 0) return 0;
  // The clamp must come before the rounding, because LONG has 32 bits.
  return std::lround(std::clamp(offset / length * kVirtualSpan, -kFarOutside, kFarOutside));
}

}  // namespace

POINT PageToVirtual(Point point, Size size) {
  return {VirtualOffset(point.x, size.width) - kVirtualLimit, kVirtualLimit - VirtualOffset(point.y, size.height)};
}

Point VirtualToPage(POINT point, Size size) {
  const double limit = kVirtualLimit;
  return {(point.x + limit) / kVirtualSpan * size.width, (limit - point.y) / kVirtualSpan * size.height};
}

Size PageSizeFor(Size destination) {
  constexpr double kLongestSide = 2560;
  // Never above 1, so pages only shrink: 5120 by 2880 becomes 2560 by 1440.
  const double scale = kLongestSide / std::max({destination.width, destination.height, kLongestSide});
  const auto side = [scale](double length) { return length * scale >= 1 ? std::round(length * scale) : 1; };
  return {side(destination.width), side(destination.height)};
}

void Paint::SetEffect(const SfxRecord& record, const Graph* graph) {
  if (record.type == SFX_NONE) return;
  effect = std::make_shared<const SfxRecord>(record);
  if (record.type == SFX_WASH) return;

  // The length is bounded, so a path that fills its array needs no terminator.
  const std::wstring path(record.picture.path, wcsnlen(record.picture.path, SFX_PATH_SIZE));
  if (graph) picture = graph->Picture(path);
  if (picture) return;
  // If the read fails, the effect stays set without a picture.
  if (std::optional<Bytes> file = ReadDiskFile(path, kLargestPicture)) {
    picture = std::make_shared<const Bytes>(std::move(*file));
  }
}

RECT Scene::ToVirtual(const Box& box) const {
  const POINT topLeft = ToVirtual(Point{box.left, box.top});
  const POINT bottomRight = ToVirtual(Point{box.right, box.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

std::shared_ptr<const Scene> SceneOf(Graph& graph, Size size) {
  // Capped before the comparison, since the kept scene has the capped size; otherwise a very large
  // destination would be laid out on every call.
  size = PageSizeFor(size);
  if (!graph.scene || graph.sceneRevision != graph.Revision() || graph.scene->size != size) {
    graph.scene = std::make_shared<const Scene>(LayOutChart(graph, size));
    graph.sceneRevision = graph.Revision();
  }
  return graph.scene;
}

std::shared_ptr<const Scene> SceneOf(Graph& graph) {
  const Document::Size document = graph.Content().size;
  return SceneOf(graph, graph.scene ? graph.scene->size : Size{document.width, document.height});
}

}  // namespace torvane
