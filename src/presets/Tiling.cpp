/*
 * Fills the rectangle with a pattern brush made from the tile for this one call.
 */
#include "presets/Tiling.h"

void DrawTiled(CDC* dc, const CRect& rect, const SECDib& tile) {
  const CBitmap bitmap = tile.MakeBitmap(*dc);
  CBrush brush;
  if (!bitmap || !brush.CreatePatternBrush(bitmap)) return;
  const ScopedDCState state(*dc);
  // A pattern is aligned to the brush origin, not to the rectangle that is filled.
  SetBrushOrgEx(*dc, rect.left, rect.top, nullptr);
  dc->FillRect(rect, brush);
}
