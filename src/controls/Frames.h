// Frames along the inside of a rectangle, one pixel wide but for the deep sunken one.
#pragma once

#include "mfc/DC.h"

inline void DrawFlatFrame(CDC& dc, const CRect& rect, COLORREF color) { dc.Draw3dRect(rect, color, color); }

inline void DrawSunkenFrame(CDC& dc, const CRect& rect) {
  dc.Draw3dRect(rect, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
}

/// Two sunken frames, one inside the other, around a sample or a thumbnail.
inline constexpr int kDeepSunkenFrameWidth = 2;

inline void DrawDeepSunkenFrame(CDC& dc, const CRect& rect) {
  for (int inset = 0; inset < kDeepSunkenFrameWidth; ++inset) DrawSunkenFrame(dc, rect.Deflated(inset, inset));
}

inline void DrawRaisedFrame(CDC& dc, const CRect& rect) {
  dc.Draw3dRect(rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
}
