#pragma once

#include "controls/SharedMemoryDC.h"
#include "mfc/DC.h"

/// `paint(CDC&, const CRect& whole)`, after `whole` is filled in the colour of the dialog: the ground of every
/// picture that a browser draws.
template <class Paint>
auto OnFace(Paint paint) {
  return [paint](CDC& dc, const CRect& whole) {
    dc.FillSolidRect(whole, GetSysColor(COLOR_BTNFACE));
    paint(dc, whole);
  };
}

/// A bitmap for `dc` in the colour of the dialog, on which `paint(CDC&, const CRect&)` has drawn, in the memory DC
/// that a `CSharedMemoryDC` lends where one does.
template <class Paint>
CBitmap PaintOffScreen(const CDC& dc, CSize size, Paint paint) {
  CBitmap bitmap = CSharedMemoryDC::CreateBitmap(dc, size);
  if (!bitmap) return bitmap;
  const auto draw = [&](CDC& memory) {
    // A shared DC is passed on as it was found.
    const ScopedDCState state(memory);
    OnFace(paint)(memory, CRect(CPoint(), size));
  };
  if (CDC* shared = CSharedMemoryDC::Holding(dc, bitmap)) {
    draw(*shared);
  } else {
    CMemoryDC memory(&dc, bitmap);
    draw(memory);
  }
  return bitmap;
}
