// The calls that a CWnd makes on its window. Where Windows takes a null handle to mean the whole
// screen or the thread, an object without a window does nothing instead.

#include <algorithm>

#include "mfc/WinApp.h"
#include "mfc/Wnd.h"

namespace {

constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kCornersOfRect = 2;

BOOL ModifyWindowBits(HWND window, int index, DWORD remove, DWORD add, UINT positionFlags) {
  const DWORD before = GetWindowLongW(window, index);
  const DWORD after = (before & ~remove) | add;
  if (!window || after == before) return FALSE;
  SetWindowLongW(window, index, static_cast<LONG>(after));
  if (positionFlags) SetWindowPos(window, nullptr, 0, 0, 0, 0, kKeepPlace | positionFlags);
  return TRUE;
}

/// Where a stretch of `length` starts when centred on `middle` but kept within `low` and `high`.
LONG CenteredStart(LONG middle, LONG length, LONG low, LONG high) {
  return std::max(low, std::min(middle - length / 2, high - length));
}

}  // namespace

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return m_hWnd ? ::SendMessageW(m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::SendPointer(UINT message, WPARAM wParam, const void* pointer) const {
  return SendMessage(message, wParam, reinterpret_cast<LPARAM>(pointer));
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return m_hWnd && ::PostMessageW(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam) const {
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    ::SendMessageW(child, message, wParam, lParam);
    CWnd(child).SendMessageToDescendants(message, wParam, lParam);
  }
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return Item(id).SendMessage(message, wParam, lParam);
}

void CWnd::SendCommandToParent(UINT code) const {
  CWnd(::GetParent(m_hWnd)).SendPointer(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), m_hWnd);
}

LRESULT CWnd::SendNotifyToParent(UINT code) const {
  NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code};
  return CWnd(::GetParent(m_hWnd)).SendPointer(WM_NOTIFY, header.idFrom, &header);
}

CString CWnd::GetWindowText() const {
  const int length = GetWindowTextLength();
  CString text;
  text.ReleaseBuffer(::GetWindowTextW(m_hWnd, text.GetBuffer(length), length + 1));
  return text;
}

HFONT CWnd::GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }

void CWnd::SetFont(HFONT font, BOOL redraw) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT positionFlags) {
  return ModifyWindowBits(m_hWnd, GWL_STYLE, remove, add, positionFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags) {
  return ModifyWindowBits(m_hWnd, GWL_EXSTYLE, remove, add, positionFlags);
}

void CWnd::SetFocus() {
  if (m_hWnd) ::SetFocus(m_hWnd);
}

void CWnd::SetCapture() {
  if (m_hWnd) ::SetCapture(m_hWnd);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT milliseconds) {
  return m_hWnd ? ::SetTimer(m_hWnd, id, milliseconds, nullptr) : 0;
}

void CWnd::KillTimer(UINT_PTR id) {
  if (m_hWnd) ::KillTimer(m_hWnd, id);
}

CRect CWnd::GetClientRect() const {
  CRect rect;
  ::GetClientRect(m_hWnd, rect);
  return rect;
}

CRect CWnd::GetWindowRect() const {
  CRect rect;
  ::GetWindowRect(m_hWnd, rect);
  return rect;
}

CRect CWnd::GetDlgItemRect(int id) const {
  const CWnd control = Item(id);
  CRect rect = control.GetWindowRect();
  if (control.m_hWnd) ScreenToClient(rect);
  return rect;
}

void CWnd::ClientToScreen(RECT* rect) const {
  MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), kCornersOfRect);
}

void CWnd::ScreenToClient(RECT* rect) const {
  MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), kCornersOfRect);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT* rect, BOOL repaint) {
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter, x, y, width, height, flags);
}

void CWnd::CenterWindow() {
  const CWnd owner(::GetWindow(m_hWnd, GW_OWNER));
  const bool onOwner = owner.IsWindowVisible() && !IsIconic(owner.m_hWnd);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(onOwner ? owner.m_hWnd : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor)) return;

  const CRect work = monitor.rcWork;
  const CPoint middle = (onOwner ? owner.GetWindowRect() : work).CenterPoint();
  const CSize size = GetWindowRect().Size();
  SetWindowPos(nullptr, CenteredStart(middle.x, size.cx, work.left, work.right),
               CenteredStart(middle.y, size.cy, work.top, work.bottom), 0, 0, kKeepPlace & ~SWP_NOMOVE);
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase) {
  if (m_hWnd) ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::UpdateWindow() {
  if (m_hWnd) ::UpdateWindow(m_hWnd);
}

void CWnd::RedrawWindow(const RECT* rect, HRGN region, UINT flags) {
  if (m_hWnd) ::RedrawWindow(m_hWnd, rect, region, flags);
}

void CWnd::ScrollWindow(int dx, int dy, const RECT* area, const RECT* clip) {
  if (m_hWnd) ::ScrollWindow(m_hWnd, dx, dy, area, clip);
}

int CWnd::MessageBox(const wchar_t* text, const wchar_t* caption, UINT type) {
  if (!caption && AfxGetApp()) caption = AfxGetApp()->m_pszAppName;
  // Only a top-level window can be disabled as the box's owner.
  return ::MessageBoxW(GetAncestor(m_hWnd, GA_ROOT), text, caption, type);
}

void CWnd::WinHelp(DWORD_PTR data, UINT command) {
  const CWinApp* app = AfxGetApp();
  if (!app || !::WinHelpW(m_hWnd, app->m_pszHelpFilePath, command, data)) AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP);
}

INT_PTR CWnd::OnToolHitTest(CPoint, TOOLINFOW*) const { return -1; }
