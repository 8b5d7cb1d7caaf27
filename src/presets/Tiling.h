#pragma once

#include "mfc/DC.h"
#include "toolkit/Dib.h"

/// Repeats a bitmap over a rectangle, from its top left corner. One without pixels draws nothing.
void DrawTiled(CDC* dc, const CRect& rect, const SECDib& tile);
