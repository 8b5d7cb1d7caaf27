#include <iterator>

#include "mfc/Resources.h"
#include "mfc/Wnd.h"

namespace {

/// Windows leaves a DLL's window classes registered after it is unloaded, unless they are taken back.
struct RegisteredClasses {
  ~RegisteredClasses() {
    for (ATOM atom : atoms) {
      if (atom) UnregisterClassW(MAKEINTATOM(atom), AfxGetInstanceHandle());
    }
  }

  void Remember(ATOM atom) {
    if (count < std::size(atoms)) atoms[count++] = atom;
  }

  /// A fixed table, so that no heap block outlives the dialog that registered a class.
  static constexpr std::size_t kMostClasses = 32;
  ATOM atoms[kMostClasses]{};
  std::size_t count = 0;
};

RegisteredClasses g_registeredClasses;

}  // namespace

CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background) {
  const CString name = CString::Formatted(L"TolvaWindow:%x:%x:%x", classStyle, reinterpret_cast<UINT_PTR>(cursor),
                                          reinterpret_cast<UINT_PTR>(background));
  WNDCLASSW windowClass{};
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = AfxGetInstanceHandle();
  windowClass.hCursor = cursor;
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  if (const ATOM atom = RegisterClassW(&windowClass)) g_registeredClasses.Remember(atom);
  return name;
}
