#pragma once

#include <memory>

#include "mfc/DC.h"
#include "mfc/GdiObject.h"

/// The off-screen copy of one area of a window that is drawn whole at each paint, as a preview is: its bitmap and the
/// memory DC that holds it are kept from one paint to the next, since making the two takes longer than the engine
/// takes to draw a small chart. The bitmap is in true colour whatever the display's depth, which a paint would
/// otherwise have to ask for: under Wine that question takes longer than the copy to the screen. Pictures that are
/// made once and kept, such as thumbnails, are bitmaps of their own (see `CSharedMemoryDC`); a bitmap drawn on once,
/// in passing, takes a `CMemoryDC`.
class CBackBuffer {
 public:
  /// Has `paint(CDC& memory, const CRect& whole)` draw on a bitmap the size of `place`, as `target` would show it, and
  /// copies that to `place` of `target`. Whatever `paint` leaves selected in the memory DC is undone.
  template <class Paint>
  void Show(CDC& target, const CRect& place, Paint paint) {
    CDC* memory = Prepare(target, place.Size());
    if (!memory) return;
    {
      const ScopedDCState state(*memory);
      paint(*memory, CRect(CPoint(), place.Size()));
    }
    target.BitBlt(place.left, place.top, place.Width(), place.Height(), memory, 0, 0, SRCCOPY);
  }

 private:
  /// Null when no bitmap of that size can be made.
  CDC* Prepare(const CDC& model, CSize size);

  CBitmap m_bitmap;
  std::unique_ptr<CMemoryDC> m_memory;  ///< goes before its bitmap
  CSize m_size;
};
