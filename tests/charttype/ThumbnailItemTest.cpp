/*
 * Checks where a template's thumbnail lands in cells of different sizes. The item is drawn into a
 * memory bitmap filled with one known colour, and the box around all pixels that differ from it is
 * compared with the expected rectangle.
 */
#include "charttype/ThumbnailItem.h"

#include "engine/Graph.h"
#include "mfc/DC.h"
#include "mfc/ScaleForDpi.h"
#include "support/LibraryTest.h"
#include "support/Sandbox.h"

namespace {

constexpr COLORREF kBackground = RGB(12, 34, 56);

using Edges = std::array<LONG, 4>;

// An array has the equality that the test macros need and prints its four numbers on a mismatch.
Edges EdgesOf(const CRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Where the item drew in a cell of that size.
Edges DrawnArea(CThumbnailItem& item, CSize cell) {
  CClientDC screen(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(screen, cell.cx, cell.cy);
  CMemoryDC dc(&screen, bitmap);
  dc.FillSolidRect(CRect(CPoint(), cell), kBackground);
  item.Draw(&dc, CRect(CPoint(), cell));

  // Starts inside out, so the first drawn pixel sets all four edges; if nothing is drawn it stays
  // so and matches no real rectangle.
  CRect drawn(cell.cx, cell.cy, 0, 0);
  for (int y = 0; y < cell.cy; ++y) {
    for (int x = 0; x < cell.cx; ++x) {
      if (dc.GetPixel(x, y) == kBackground) continue;
      // Right and bottom are exclusive, as in any CRect, hence the + 1.
      drawn = {std::min<int>(drawn.left, x), std::min<int>(drawn.top, y), std::max<int>(drawn.right, x + 1),
               std::max<int>(drawn.bottom, y + 1)};
    }
  }
  return EdgesOf(drawn);
}

using ThumbnailItem = test::LibraryTest;

// A larger font makes larger cells.
TEST_F(ThumbnailItem, StandsInTheMiddleOfItsCell) {
  CThumbnailItem item((test::SourceFolder() / L"data/Templates/Basic/Pie.KVT").c_str());
  const CSize thumbnail = ScaleForDpi(CGraph::kThumbnailSize);
  // The spare 40 x 30 pixels are halved: 20 on the left, 15 above.
  EXPECT_EQ(DrawnArea(item, CSize(thumbnail.cx + 40, thumbnail.cy + 30)), EdgesOf(CRect(CPoint(20, 15), thumbnail)));
  EXPECT_EQ(DrawnArea(item, thumbnail), EdgesOf(CRect(CPoint(), thumbnail)));
}

}  // namespace
