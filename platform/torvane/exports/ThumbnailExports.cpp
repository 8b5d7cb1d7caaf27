#include <torvane/files.h>

#include <algorithm>
#include <vector>

#include "torvane/draw/paint/Canvas.h"
#include "torvane/exports/Boundary.h"
#include "torvane/files/Thumbnail.h"
#include "torvane/model/Graph.h"

using namespace torvane;

namespace {

/// Text shrinks no further than stays readable, which would leave a thumbnail no room for the chart. So the chart is
/// drawn this many times larger, and scaled down.
constexpr int kEnlargement = 4;

RGBQUAD AverageOfBlock(const Surface& surface, int left, int top) {
  int red = 0;
  int green = 0;
  int blue = 0;
  for (int y = top; y < top + kEnlargement; ++y) {
    for (int x = left; x < left + kEnlargement; ++x) {
      const Pixel pixel = surface.At(x, y);
      red += pixel.red;
      green += pixel.green;
      blue += pixel.blue;
    }
  }
  const auto mean = [](int sum) { return static_cast<BYTE>(sum / (kEnlargement * kEnlargement)); };
  return {mean(blue), mean(green), mean(red), 0};
}

/// From the bottom up; empty when the chart cannot be drawn.
std::vector<RGBQUAD> DrawSmall(const Graph& graph, int width, int height) {
  const RECT area{0, 0, width * kEnlargement, height * kEnlargement};
  const Surface surface(area.right, area.bottom);
  std::ranges::fill(surface.Pixels(), Pixel::Opaque(RGB(255, 255, 255)));

  const Scene scene = LayOutChart(graph, {static_cast<double>(area.right), static_cast<double>(area.bottom)});
  Canvas canvas(scene.size);
  canvas.Draw(scene.shapes);
  if (!canvas.CopyTo(surface.Dc(), area)) return {};
  GdiFlush();

  std::vector<RGBQUAD> pixels;
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) pixels.push_back(AverageOfBlock(surface, x * kEnlargement, y * kEnlargement));
  }
  return pixels;
}

}  // namespace

short ThumbWIN_UpdateInGraph(TvGraph* graph, short width, short height) {
  if (!graph || std::min(width, height) < 1 || std::max(width, height) > kLargestThumbnailSide) return TV_FAILED;
  return Status([&] {
    const std::vector<RGBQUAD> pixels = DrawSmall(*graph, width, height);
    if (!pixels.empty()) graph->Edit().thumbnail = MakeThumbnail(width, height, pixels);
    return !pixels.empty();
  });
}
