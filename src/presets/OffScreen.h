#pragma once

#include "mfc/DC.h"

/// A bitmap for `dc` in the colour of the dialog, on which `paint(CDC&, const CRect&)` has drawn.
template <class Paint>
CBitmap PaintOffScreen(const CDC& dc, CSize size, Paint paint) {
  CBitmap bitmap;
  if (bitmap.CreateCompatibleBitmap(dc, size.cx, size.cy)) {
    CMemoryDC memory(&dc, bitmap);
    const CRect whole(CPoint(0, 0), size);
    memory.FillSolidRect(whole, GetSysColor(COLOR_BTNFACE));
    paint(memory, whole);
  }
  return bitmap;
}
