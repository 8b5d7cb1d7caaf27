#pragma once

#include "controls/SharedMemoryDC.h"
#include "mfc/DC.h"

/// A bitmap for `dc` in the colour of the dialog, on which `paint(CDC&, const CRect&)` has drawn, in the memory DC
/// that a `CSharedMemoryDC` lends where one does.
template <class Paint>
CBitmap PaintOffScreen(const CDC& dc, CSize size, Paint paint) {
  CBitmap bitmap = CSharedMemoryDC::CreateBitmap(dc, size);
  if (!bitmap) return bitmap;
  const auto draw = [&](CDC& memory) {
    // A shared DC is passed on as it was found.
    const ScopedDCState state(memory);
    const CRect whole(CPoint(0, 0), size);
    memory.FillSolidRect(whole, GetSysColor(COLOR_BTNFACE));
    paint(memory, whole);
  };
  if (CDC* shared = CSharedMemoryDC::Holding(dc, bitmap)) {
    draw(*shared);
  } else {
    CMemoryDC memory(&dc, bitmap);
    draw(memory);
  }
  return bitmap;
}
