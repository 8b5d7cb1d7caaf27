#pragma once

#include <windows.h>

class CBitmap;
class CDC;

/// Stretches a bitmap into a rectangle, and leaves the destination as it is wherever the bitmap has the key colour.
void DrawTransparentBitmap(CDC* dc, CBitmap* bitmap, const RECT* rect, COLORREF key);
