#pragma once

#include <windows.h>

namespace test {

// A visible window for dialogs to belong to. It counts how often it is asked to draw itself.
class HostWindow {
 public:
  HostWindow();
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  operator HWND() const { return m_window; }

  int paints = 0;
  int erasures = 0;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_window;
};

}  // namespace test
