// Painting with a chart's fill pattern: solid, a hatch style or a bitmap.
#pragma once

#include "mfc/DC.h"

/// The brush of a bitmap pattern; null for any other.
CBrush LoadPatternBrush(int pattern);

/// A pattern with neither a hatch style nor a bitmap, such as a model, is drawn solid. A caller that keeps the result
/// of `LoadPatternBrush` passes it as `bitmapBrush`.
void FillWithPattern(CDC& dc, const CRect& rect, int pattern, COLORREF foreground, COLORREF background,
                     HBRUSH bitmapBrush = nullptr);
