/*
 * Keeps a normal and a lit copy of one picture, both stretched to their place in the dialog, and a
 * region for each arrow in the same coordinates. ArrowAt finds the arrow under the mouse in those
 * regions, and Draw uses them as clips to mix the two pictures. Load must come first.
 */
#include "presets/view/ArrowPicture.h"

#include "engine/TransparentBitmap.h"
#include "presets/OffScreen.h"

namespace {

constexpr COLORREF kTransparent = RGB(255, 0, 255);

/// On the colour of the dialog.
CBitmap LoadStretched(UINT id, CSize size, CSize& originalSize) {
  CBitmap picture;
  picture.LoadBitmap(id);
  originalSize = picture.GetSize();
  return PaintOffScreen(CClientDC(nullptr), size, [&](CDC& memory, const CRect& rect) {
    // Drops or repeats pixels without mixing them, so kTransparent is not blended into the edges.
    memory.SetStretchBltMode(COLORONCOLOR);
    DrawTransparentBitmap(&memory, &picture, rect, kTransparent);
  });
}

CRgn StretchedRegion(ArrowOutline outline, CSize originalSize, const CRect& place) {
  std::vector<POINT> corners;
  for (const POINT& corner : outline) {
    // A corner at x 30 in a picture 120 wide, stretched to 180 wide from left 10, lands at 10 + 45
    // = 55.
    corners.push_back({place.left + MulDiv(corner.x, place.Width(), originalSize.cx),
                       place.top + MulDiv(corner.y, place.Height(), originalSize.cy)});
  }
  CRgn region;
  region.CreatePolygonRgn(corners.data(), static_cast<int>(corners.size()), ALTERNATE);
  return region;
}

}  // namespace

void CArrowPicture::Load(UINT normal, UINT lit, std::span<const ArrowOutline> outlines, const CRect& place) {
  m_place = place;
  CSize originalSize;
  m_normal = LoadStretched(normal, place.Size(), originalSize);
  // Overwrites originalSize, so the outlines are scaled by the lit picture; the two pictures must
  // be equally large.
  m_lit = LoadStretched(lit, place.Size(), originalSize);
  m_arrows.clear();
  for (const ArrowOutline& outline : outlines) m_arrows.push_back(StretchedRegion(outline, originalSize, place));
}

std::optional<int> CArrowPicture::ArrowAt(CPoint point) const {
  for (int arrow = 0; arrow < std::ssize(m_arrows); ++arrow) {
    if (m_arrows[arrow].PtInRegion(point)) return arrow;
  }
  return std::nullopt;
}

void CArrowPicture::Draw(CDC& dc, std::span<const int> litArrows) const {
  const ScopedDCState state(dc);
  for (const int arrow : litArrows) {
    if (arrow >= std::ssize(m_arrows)) continue;
    {
      const ScopedDCState unclipped(dc);
      ExtSelectClipRgn(dc, m_arrows[arrow], RGN_AND);
      dc.DrawBitmap(m_lit, m_place.TopLeft());
    }
    // No pixel is painted twice, so a held arrow does not flicker.
    ExtSelectClipRgn(dc, m_arrows[arrow], RGN_DIFF);
  }
  dc.DrawBitmap(m_normal, m_place.TopLeft());
}
