#pragma once

#include <windows.h>

/// Keeps a dialog's owner from taking input. An owner that was disabled already is left to whoever did that.
class DisabledOwner {
 public:
  explicit DisabledOwner(HWND owner)
      : m_owner(IsWindowEnabled(owner) && owner != GetDesktopWindow() ? owner : nullptr) {
    if (m_owner) EnableWindow(m_owner, FALSE);
  }
  DisabledOwner(const DisabledOwner&) = delete;
  DisabledOwner& operator=(const DisabledOwner&) = delete;
  ~DisabledOwner() {
    if (m_owner) EnableWindow(m_owner, TRUE);
  }

 private:
  HWND m_owner;
};
