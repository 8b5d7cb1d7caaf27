/*
 * Computes how much of each pixel polygons cover, and combines, inverts and blurs such covers.
 * Polygon edges are first recorded as changes of cover per row, and a running sum along each row
 * turns them into bytes. A mask keeps the area it was made with: combining touches only the pixels
 * common to both, and a halo cannot spread past the border.
 */
#include "torvane/draw/paint/Mask.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr int kFull = 255;

/// Each edge leaves in the cells it crosses how the cover changes there; summing along a row gives the exact cover.
class CoverChanges {
 public:
  // Each row has one cell more than there are pixels, because a crossing in the last pixel also
  // writes to the cell after it.
  CoverChanges(int width, int height)
      : m_width(width), m_height(height), m_cells(static_cast<size_t>(width + 1) * height) {}

  void AddEdge(Point from, Point to) {
    if (from.y == to.y) return;
    const double direction = from.y < to.y ? 1 : -1;
    // Edges are walked downwards, with the sign remembering their real direction, so that the two
    // sides of a polygon cancel and the cover ends at the far side.
    if (direction < 0) std::swap(from, to);
    const auto xAt = [&](double y) { return from.x + (to.x - from.x) * ((y - from.y) / (to.y - from.y)); };
    const double end = std::min<double>(to.y, m_height);
    // One step for each row touched: an edge from 0.5 to 2 gives a piece of height 0.5 in row 0
    // and one of height 1 in row 1.
    for (double y = std::max(from.y, 0.0); y < end; y = std::floor(y) + 1) {
      const double next = std::min(std::floor(y) + 1, end);
      const double x1 = xAt(y);
      const double x2 = xAt(next);
      AddCrossing(Row(static_cast<int>(y)), std::min(x1, x2), std::max(x1, x2), (next - y) * direction);
    }
  }

  float* Row(int y) { return &m_cells[static_cast<size_t>(y) * (m_width + 1)]; }

 private:
  /// The piece of an edge that lies in one row, where it spans `height`.
  void AddCrossing(float* row, double left, double right, double height) const {
    constexpr double kLeastWidth = 1e-4;
    // A vertical edge has no width to divide by, so it is given a tiny one.
    right = std::max(right, left + kLeastWidth);
    const double heightPerPixel = height / (right - left);
    // What crosses left of the mask still covers all pixels to its right, so it is booked in the
    // first cell. What crosses beyond the right end affects no pixel and is dropped.
    if (left < 0) row[0] += static_cast<float>((std::min(right, 0.0) - left) * heightPerPixel);
    const double end = std::min<double>(right, m_width);
    for (double x = std::max(left, 0.0); x < end;) {
      const int cell = static_cast<int>(x);
      const double next = std::min(cell + 1.0, end);
      const double part = (next - x) * heightPerPixel;
      const double middle = (x + next) / 2 - cell;
      // A vertical edge of height 1 at x = 2.25 adds 0.75 to cell 2 and 0.25 to cell 3. Summed up,
      // pixel 2 is three quarters covered and those after it fully.
      row[cell] += static_cast<float>(part * (1 - middle));
      row[cell + 1] += static_cast<float>(part * middle);
      x = next;
    }
  }

  int m_width;
  int m_height;
  std::vector<float> m_cells;
};

/// Replaces each of `count` values, `stride` apart, by the mean of those within `reach` of it.
void BlurLine(std::uint8_t* first, int count, int stride, int reach, std::vector<int>& sums) {
  sums.assign(count + 1, 0);
  // Running sums make the cost independent of `reach`, and as they are complete before the first
  // write, the line can be blurred in place. With a reach of 1, a lone 255 between zeros becomes
  // 85 in three places. At the ends the mean is over fewer values.
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * stride];
  for (int i = 0; i < count; ++i) {
    const int from = std::max(i - reach, 0);
    const int to = std::min(i + reach + 1, count);
    first[i * stride] = static_cast<std::uint8_t>((sums[to] - sums[from]) / (to - from));
  }
}

}  // namespace

Mask::Mask(const Box& box) {
  if (box.IsEmpty()) return;
  // Rounding outwards takes in pixels that are only touched: 1.2 to 3.5 becomes 1 to 4. An empty
  // box leaves an area of zero size, on which all loops do nothing.
  m_area = {static_cast<LONG>(std::floor(box.left)), static_cast<LONG>(std::floor(box.top)),
            static_cast<LONG>(std::ceil(box.right)), static_cast<LONG>(std::ceil(box.bottom))};
  m_cover.resize(static_cast<size_t>(Width()) * Height());
}

Mask Mask::OfPolygons(std::span<const Path> polygons, const Box& clip) {
  Box bounds = polygons.empty() ? Box{} : BoundsOf(polygons.front());
  for (const Path& polygon : polygons) bounds = bounds.Union(BoundsOf(polygon));
  Mask mask(bounds.Intersection(clip));

  CoverChanges changes(mask.Width(), mask.Height());
  const Point origin{static_cast<double>(mask.m_area.left), static_cast<double>(mask.m_area.top)};
  for (const Path& polygon : polygons) {
    for (size_t i = 0; i < polygon.size(); ++i) {
      // The last point is joined to the first, so a path need not repeat it.
      changes.AddEdge(polygon[i] - origin, polygon[(i + 1) % polygon.size()] - origin);
    }
  }

  std::uint8_t* cover = mask.m_cover.data();
  for (int y = 0; y < mask.Height(); ++y) {
    float sum = 0;
    for (const float change : std::span(changes.Row(y), mask.Width())) {
      // The absolute value lets a polygon run either way round, and the limit holds overlaps at
      // full. Overlapping polygons of opposite direction would cancel here.
      sum += change;
      *cover++ = static_cast<std::uint8_t>(std::min(std::abs(sum), 1.0f) * kFull + 0.5f);
    }
  }
  return mask;
}

template <typename Combine>
void Mask::CombineWith(const Mask& other, Combine combine) {
  RECT common;
  // Without an overlap the common area is empty and nothing changes.
  IntersectRect(&common, &m_area, &other.m_area);
  for (int y = common.top; y < common.bottom; ++y) {
    for (int x = common.left; x < common.right; ++x) {
      At(x, y) = static_cast<std::uint8_t>(combine(At(x, y), other.At(x, y)));
    }
  }
}

void Mask::Add(const Mask& other) {
  // A sum, not the larger of the two, so that parts of 128 and 127 in one pixel fill it.
  CombineWith(other, [](int mine, int theirs) { return std::min(mine + theirs, kFull); });
}

void Mask::Subtract(const Mask& other) {
  // Takes out a share: 200 less a cover of 51 leaves 200 * 204 / 255, or 160.
  CombineWith(other, [](int mine, int theirs) { return mine * (kFull - theirs) / kFull; });
}

Mask Mask::Inverted() const {
  Mask inverse = *this;
  for (std::uint8_t& cover : inverse.m_cover) cover = kFull - cover;
  return inverse;
}

Mask Mask::Halo(double radius) const {
  // A blur is half-way at a straight edge, and fainter beside a thin line.
  constexpr int kPasses = 2;
  constexpr double kGain = 2.5;
  // Each pass spreads by `reach`, so both together span the radius, rounded up: 5 gives a reach of
  // 3 and a spread of 6.
  const int reach = static_cast<int>(std::ceil(radius / kPasses));
  Mask halo = *this;
  std::vector<int> sums;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int y = 0; y < Height(); ++y) BlurLine(halo.m_cover.data() + y * Width(), Width(), 1, reach, sums);
    for (int x = 0; x < Width(); ++x) BlurLine(halo.m_cover.data() + x, Height(), Width(), reach, sums);
  }
  // The half cover at a straight edge, about 127, exceeds 255 after the gain and is capped, so the
  // halo is full there and fades further out.
  for (std::uint8_t& cover : halo.m_cover) cover = static_cast<std::uint8_t>(std::min<double>(cover * kGain, kFull));
  return halo;
}

}  // namespace torvane
