// Fills and effects on a device context. Each leaves the context's colours and selections as they were.
#pragma once

#include <commctrl.h>
#include <windows.h>

class CDC;

void FillSolidRect(CDC* dc, const RECT& rect, COLORREF color);
/// The checkerboard of a pressed-in button.
void FillHalftoneRect(CDC* dc, const RECT& rect);
/// Vertical bands that step from one colour, at the left, towards the other.
void FillGradientRect(CDC* dc, const RECT& rect, int bands, COLORREF from, COLORREF to);

/// Draws an image in the look of a disabled control. With `color` its mask is a colour bitmap, else a monochrome one.
void DrawEmbossedImage(CDC* dc, HIMAGELIST images, int index, POINT position, BOOL color);
