#pragma once

#include <windows.h>

/// Shows the hourglass until the end of the scope.
class [[nodiscard]] CWaitCursor {
 public:
  CWaitCursor() : m_previous(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  ~CWaitCursor() { SetCursor(m_previous); }

 private:
  HCURSOR m_previous;
};
