#include <windows.h>

#include <exception>

#include "library/TolvaDialogsDLL.h"

// Releases the reserve that the C++ run time keeps for exceptions. It comes from the engine's heap, which outlives us.
namespace __gnu_cxx {
void __freeres() noexcept;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) try {
  if (reason == DLL_PROCESS_ATTACH) return theApp.InitInstance();
  if (reason == DLL_PROCESS_DETACH) {
    theApp.ExitInstance();
    __gnu_cxx::__freeres();
  }
  return TRUE;
} catch (const std::exception&) {
  return FALSE;
}
