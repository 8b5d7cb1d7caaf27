// Rectangles, and the measures of windows.
#pragma once

#include <windows.h>

class CWnd;

enum class WindowRectKind { Client = 0, ClientOnScreen = 1, Window = 2, WindowInClient = 3, FirstChild = 4 };

void NormalizeRect(RECT& rect);
void ClampPointToRect(RECT rect, POINT& point);
/// Never moves the rectangle above or left of the outer one. TRUE when it fits.
BOOL CenterRectInRect(RECT& rect, const RECT& outer);

void GetWindowRectOfKind(RECT* rect, const CWnd* window, WindowRectKind kind);
/// The part of the caption that its buttons leave free, in window coordinates.
void GetCaptionTextRect(const CWnd* window, RECT* rect);
BOOL IsCloseEnabled(const CWnd& window);
