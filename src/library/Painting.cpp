#include "library/Painting.h"

#include <algorithm>
#include <iterator>

#include "mfc/DC.h"

namespace {

// Paints the brush where the source is black, and leaves the rest alone.
constexpr DWORD kBrushThroughMask = 0xB8074A;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

void FillWithBrush(CDC* dc, const CRect& rect, HBRUSH brush) {
  const ScopedSelection selection(*dc, brush);
  dc->PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATCOPY);
}

CBrush MakeHalftoneBrush() {
  static constexpr WORD kRows[] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  CBitmap pattern;
  pattern.CreateBitmap(std::size(kRows), std::size(kRows), 1, 1, kRows);
  CBrush brush;
  brush.CreatePatternBrush(pattern);
  return brush;
}

// A channel of the given band, stepped in 8.8 fixed point.
BYTE BandChannel(int from, int to, int band, int bands) {
  constexpr int kOne = 256;
  return static_cast<BYTE>((from * kOne + (to - from) * kOne / bands * band) / kOne);
}

}  // namespace

void FillSolidRect(CDC* dc, const RECT& rect, COLORREF color) { FillWithBrush(dc, rect, CBrush(color)); }

void FillHalftoneRect(CDC* dc, const RECT& rect) {
  static const CBrush halftone = MakeHalftoneBrush();
  const ScopedDCState state(*dc);
  dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
  dc->SetTextColor(GetSysColor(COLOR_3DHILIGHT));
  FillWithBrush(dc, rect, halftone);
}

void FillGradientRect(CDC* dc, const RECT& rect, int bands, COLORREF from, COLORREF to) {
  const int width = rect.right - rect.left;
  bands = std::min(bands, width);
  for (int band = 0; band < bands; ++band) {
    const RECT strip = {rect.left + MulDiv(width, band, bands), rect.top, rect.left + MulDiv(width, band + 1, bands),
                        rect.bottom};
    FillSolidRect(dc, strip,
                  RGB(BandChannel(GetRValue(from), GetRValue(to), band, bands),
                      BandChannel(GetGValue(from), GetGValue(to), band, bands),
                      BandChannel(GetBValue(from), GetBValue(to), band, bands)));
  }
}

void DrawEmbossedImage(CDC* dc, HIMAGELIST images, int index, POINT position, BOOL color) {
  int width = 0;
  int height = 0;
  if (!ImageList_GetIconSize(images, &width, &height)) return;
  CBitmap mask;
  if (color) {
    mask.CreateCompatibleBitmap(*dc, width, height);
  } else {
    mask.CreateBitmap(width, height, 1, 1, nullptr);
  }
  CMemoryDC maskDC(dc, mask);
  maskDC.PatBlt(0, 0, width, height, WHITENESS);
  ImageList_Draw(images, index, maskDC, 0, 0, ILD_TRANSPARENT);

  const ScopedDCState state(*dc);
  dc->SetBkColor(kWhite);
  dc->SetTextColor(kBlack);
  for (const auto& [offset, shade] : {std::pair{1, COLOR_3DHILIGHT}, std::pair{0, COLOR_3DSHADOW}}) {
    dc->SelectObject(GetSysColorBrush(shade));
    dc->BitBlt(position.x + offset, position.y + offset, width, height, &maskDC, 0, 0, kBrushThroughMask);
  }
}
