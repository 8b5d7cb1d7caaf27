#include "engine/TransparentBitmap.h"

#include "mfc/DC.h"

void DrawTransparentBitmap(CDC* dc, CBitmap* bitmap, const RECT* rect, COLORREF key) {
  const CSize size = bitmap->GetSize();
  CBitmap mask;
  if (!mask.CreateBitmap(size.cx, size.cy, 1, 1, nullptr)) return;

  // A copy into a monochrome bitmap is white where the source has its DC's background colour.
  CMemoryDC pictureDC(nullptr, *bitmap);
  CMemoryDC maskDC(nullptr, mask);
  pictureDC.SetBkColor(key);
  maskDC.BitBlt(0, 0, size.cx, size.cy, &pictureDC, 0, 0, SRCCOPY);

  // The way back turns white and black into the destination's background and text colours.
  const ScopedDCState state(*dc);
  dc->SetBkColor(RGB(255, 255, 255));
  dc->SetTextColor(RGB(0, 0, 0));

  const CRect target(*rect);
  const auto stretch = [&](const CDC& source, DWORD operation) {
    dc->StretchBlt(target.left, target.top, target.Width(), target.Height(), &source, 0, 0, size.cx, size.cy,
                   operation);
  };
  stretch(pictureDC, SRCINVERT);
  stretch(maskDC, SRCAND);
  stretch(pictureDC, SRCINVERT);
}
