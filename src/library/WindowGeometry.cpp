#include "library/WindowGeometry.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "library/WindowsVersion.h"
#include "mfc/Wnd.h"

namespace {

void MapRect(HWND from, HWND to, RECT* rect) {
  constexpr UINT kCorners = sizeof(RECT) / sizeof(POINT);
  MapWindowPoints(from, to, reinterpret_cast<POINT*>(rect), kCorners);
}

int CaptionButtonsWidth(const CWnd& window) {
  const int boxes = std::popcount<DWORD>(window.GetStyle() & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  const int buttons = boxes + (IsCloseEnabled(window) ? 1 : 0);
  return buttons * GetSystemMetrics(SM_CXSIZE) + (boxes > 0 ? GetSystemMetrics(SM_CXBORDER) : 0);
}

}  // namespace

void NormalizeRect(RECT& rect) {
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
}

void ClampPointToRect(RECT rect, POINT& point) {
  NormalizeRect(rect);
  point.x = std::max(rect.left, std::min(point.x, rect.right - 1));
  point.y = std::max(rect.top, std::min(point.y, rect.bottom - 1));
}

BOOL CenterRectInRect(RECT& rect, const RECT& outer) {
  const LONG spareX = (outer.right - outer.left) - (rect.right - rect.left);
  const LONG spareY = (outer.bottom - outer.top) - (rect.bottom - rect.top);
  OffsetRect(&rect, outer.left + std::max(spareX, 0L) / 2 - rect.left, outer.top + std::max(spareY, 0L) / 2 - rect.top);
  return spareX >= 0 && spareY >= 0;
}

void GetWindowRectOfKind(RECT* rect, const CWnd* window, WindowRectKind kind) {
  const HWND handle = window->GetSafeHwnd();
  SetRectEmpty(rect);
  switch (kind) {
    case WindowRectKind::Client: GetClientRect(handle, rect); break;
    case WindowRectKind::ClientOnScreen:
      GetClientRect(handle, rect);
      MapRect(handle, HWND_DESKTOP, rect);
      break;
    case WindowRectKind::Window: GetWindowRect(handle, rect); break;
    case WindowRectKind::WindowInClient:
      GetWindowRect(handle, rect);
      MapRect(HWND_DESKTOP, handle, rect);
      break;
    case WindowRectKind::FirstChild: GetWindowRect(GetWindow(handle, GW_CHILD), rect); break;
  }
}

void GetCaptionTextRect(const CWnd* window, RECT* rect) {
  RECT frame;
  GetWindowRectOfKind(&frame, window, WindowRectKind::Window);
  rect->left = GetSystemMetrics(SM_CXFRAME);
  rect->top = GetSystemMetrics(SM_CYFRAME) - (window->GetStyle() & WS_THICKFRAME ? 0 : 1);
  rect->right = frame.right - frame.left - GetSystemMetrics(SM_CXFRAME);
  rect->bottom = rect->top + GetSystemMetrics(SM_CYSIZE);
  if (IsWindows4OrLater()) rect->right -= CaptionButtonsWidth(*window);
}

BOOL IsCloseEnabled(const CWnd& window) {
  // A missing menu or command answers all bits set.
  const UINT state = GetMenuState(GetSystemMenu(window.GetSafeHwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND);
  return (state & (MF_GRAYED | MF_DISABLED)) == 0;
}
