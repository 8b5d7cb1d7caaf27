// Frames one pixel wide, along the inside of a rectangle.
#pragma once

#include "mfc/DC.h"

inline void DrawFlatFrame(CDC& dc, const CRect& rect, COLORREF color) { dc.Draw3dRect(rect, color, color); }

inline void DrawSunkenFrame(CDC& dc, const CRect& rect) {
  dc.Draw3dRect(rect, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
}

inline void DrawRaisedFrame(CDC& dc, const CRect& rect) {
  dc.Draw3dRect(rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
}
