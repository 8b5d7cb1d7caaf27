/*
 * Turns a line style into pixel stretches by going round a row of kStyles, where even entries are
 * dashes and odd ones gaps, until the line's length is used up.
 */
#include "format/Dashes.h"

#include <torvane/records.h>

#include <algorithm>
#include <array>

namespace {

/// Dashes and gaps in turn; zeros end a row.
constexpr std::array<int, 8> kStyles[LINE_STYLE_COUNT] = {
    {39},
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
};

// A segment is its table length times the pen width, times kScale / kScaleUnit of the line's length.
constexpr long long kScale = 72;
constexpr long long kScaleUnit = 32768;

constexpr int kListPenWidth = 2;
constexpr int kListExtraGap = 4;
// At least one pixel, so that each dash moves `at` forward and the loop ends even when a short
// line scales its segments to 0.
constexpr int kShortestDash = 1;
constexpr int kShortestGap = 2;

}  // namespace

std::vector<Dash> DashesOf(int style, int length, int penWidth) {
  const auto& row = kStyles[style >= 0 && style < LINE_STYLE_COUNT ? style : LINE_STYLE_SOLID];
  const auto count = std::ranges::find(row, 0) - row.begin();
  const bool inList = penWidth == 0;
  // With style row {21, 10}, length 1000 and pen 2, the scale is 144000: the dash is 92 pixels and
  // the gap 43, giving 0-92, 135-227 and so on. A list entry has the same dashes but gaps of 47.
  const long long scale = kScale * (inList ? kListPenWidth : penWidth) * length;

  std::vector<Dash> dashes;
  // A row with one entry keeps the index at 0, so its dashes join without gaps. A length of 0
  // gives no dashes.
  for (int at = 0, index = 0; at < length; index = (index + 1) % count) {
    const int segment = static_cast<int>(row[index] * scale / kScaleUnit);
    if (index % 2 == 0) {
      dashes.push_back({at, std::min(at + std::max(segment, kShortestDash), length)});
      at = dashes.back().to;
    } else {
      at += std::max(segment + (inList ? kListExtraGap : 0), kShortestGap);
    }
  }
  return dashes;
}
