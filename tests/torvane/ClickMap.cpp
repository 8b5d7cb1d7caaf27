/*
 * Clicks on a grid of points across a drawn chart, keeps the nodes that were hit, and later
 * averages the hits of chosen elements into a Patch.
 */
#include "ClickMap.h"

#include "Drawing.h"

namespace test {

ClickMap::ClickMap(const Chart& chart) {
  constexpr int kSteps = 100;
  const Drawing drawn(chart, {480, 360});
  for (int row = 0; row < kSteps; ++row) {
    for (int column = 0; column < kSteps; ++column) {
      const double x = (column + 0.5) / kSteps;
      const double y = (row + 0.5) / kSteps;
      // Maps 0 to 1 onto minus to plus the extent, so 0.5 becomes 0.
      const auto toVirtual = [](double share) { return static_cast<LONG>((2 * share - 1) * int{TV_VIRTUAL_EXTENT}); };
      DetNodeRef ref{};
      if (FindDetNode(chart, {toVirtual(x), toVirtual(y)}, &ref)) m_clicks.push_back({*LockDetNodeRef(&ref), x, y});
    }
  }
}

Patch ClickMap::Of(short object, short series, short group) const {
  Patch patch;
  for (const auto& [node, x, y] : m_clicks) {
    if (node.object != object || (series != TV_ALL && node.series != series)) continue;
    if (group != TV_ALL && node.group != group) continue;
    ++patch.clicks;
    // A running mean: 0.2 and then 0.4 give 0.2 + 0.2 / 2 = 0.3. Without hits it stays 0.
    patch.x += (x - patch.x) / patch.clicks;
    patch.y += (y - patch.y) / patch.clicks;
  }
  return patch;
}

}  // namespace test
