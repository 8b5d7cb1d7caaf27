/*
 * Creates the host window and counts its paint and erase messages through a pointer kept in the
 * window's user data.
 */
#include "support/HostWindow.h"

namespace test {

HostWindow::HostWindow() {
  WNDCLASSW type{};
  type.lpfnWndProc = Procedure;
  type.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  type.lpszClassName = L"TestHost";
  // Later windows register the class again; that call fails and the first registration serves
  // them.
  RegisterClassW(&type);
  m_window = CreateWindowExW(0, type.lpszClassName, L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 350, 400, 300,
                             nullptr, nullptr, nullptr, nullptr);
  UpdateWindow(m_window);
  // Set after UpdateWindow, so the first painting is not counted.
  SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

HostWindow::~HostWindow() { DestroyWindow(m_window); }

LRESULT CALLBACK HostWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (auto* host = reinterpret_cast<HostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    host->paints += message == WM_PAINT;
    host->erasures += message == WM_ERASEBKGND;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace test
