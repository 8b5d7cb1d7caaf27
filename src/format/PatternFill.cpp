#include "format/PatternFill.h"

#include <torvane/records.h>

#include "resources/format/PatternIds.h"

namespace {

CBrush MakeBrush(int pattern, COLORREF foreground) {
  if (pattern >= PATTERN_FIRST_HATCH && pattern <= PATTERN_LAST_HATCH) {
    return CBrush(CreateHatchBrush(HS_HORIZONTAL + pattern - PATTERN_FIRST_HATCH, foreground));
  }
  CBrush brush = LoadPatternBrush(pattern);
  if (!brush) brush.CreateSolidBrush(foreground);
  return brush;
}

}  // namespace

CBrush LoadPatternBrush(int pattern) {
  CBrush brush;
  CBitmap bitmap;
  if (pattern >= PATTERN_FIRST_BITMAP && pattern <= PATTERN_LAST_BITMAP &&
      bitmap.LoadBitmap(IDB_PATTERN_BASE + pattern)) {
    brush.CreatePatternBrush(bitmap);
  }
  return brush;
}

void FillWithPattern(CDC& dc, const CRect& rect, int pattern, COLORREF foreground, COLORREF background,
                     HBRUSH bitmapBrush) {
  const ScopedDCState state(dc);
  dc.SetTextColor(foreground);
  dc.SetBkColor(background);
  // Or the gaps of a hatch might be left unpainted.
  dc.SetBkMode(OPAQUE);
  if (bitmapBrush) {
    dc.FillRect(rect, bitmapBrush);
  } else {
    dc.FillRect(rect, MakeBrush(pattern, foreground));
  }
}
