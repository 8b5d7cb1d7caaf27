#pragma once

#include <windows.h>

class CWnd;

/// Finds the object of a window handle. Only the class library itself uses it.
namespace WindowMap {

/// A window whose messages come to us first.
struct Link {
  /// Null once the object is gone while another subclass keeps us from unlinking.
  CWnd* object = nullptr;
  WNDPROC nextProcedure = nullptr;
};

void Add(HWND window, Link link);
void Remove(HWND window);
/// An empty link for a window that is not ours.
Link Find(HWND window);

/// An object for a window that is not ours, kept until it is forgotten.
CWnd& Borrow(HWND window);
void ForgetBorrowedWindows();
/// Forgets only the borrowed windows that no longer exist.
void ForgetDestroyedWindows();

}  // namespace WindowMap
