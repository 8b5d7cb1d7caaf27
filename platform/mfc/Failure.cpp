#include "mfc/Failure.h"

#include <new>

#include "mfc/ScopedValue.h"
#include "mfc/WinApp.h"

namespace {

constexpr LRESULT kRefuseCreation = -1;

/// The message box runs a message loop, in which the same failure may come again.
bool g_reporting = false;

UINT DescribeCurrentException() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return AFX_IDP_OUT_OF_MEMORY;
  } catch (...) {
    return AFX_IDP_INTERNAL_FAILURE;
  }
}

}  // namespace

void ReportCurrentException() noexcept {
  if (g_reporting) return;
  const ScopedValue reporting(g_reporting, true);
  try {
    AfxMessageBox(DescribeCurrentException(), MB_ICONERROR);
  } catch (...) {
    MessageBeep(MB_ICONERROR);
  }
}

LRESULT RecoverFromFailedMessage(HWND window, UINT message) noexcept {
  switch (message) {
    case WM_CREATE: return kRefuseCreation;
    case WM_PAINT:
      // Left invalid, or uncovered by a message box, the window would fail again without end.
      ValidateRect(window, nullptr);
      return 0;
    case WM_ERASEBKGND:
    case WM_DRAWITEM: return 0;
    default: ReportCurrentException(); return 0;
  }
}
