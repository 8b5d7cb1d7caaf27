#include "library/WindowsVersion.h"

namespace {

constexpr DWORD kWindows4Major = 4;
constexpr DWORD kWindows2000Major = 5;

OSVERSIONINFOW SystemVersion() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  GetVersionExW(&version);
  return version;
}

bool IsWindows9x() { return SystemVersion().dwPlatformId == VER_PLATFORM_WIN32_WINDOWS; }

}  // namespace

BOOL IsWindows95() { return IsWindows9x() && SystemVersion().dwMinorVersion == 0; }

BOOL IsWindows98() { return IsWindows9x() && SystemVersion().dwMinorVersion != 0; }

BOOL IsWindowsNT() { return SystemVersion().dwPlatformId == VER_PLATFORM_WIN32_NT; }

BOOL IsWindows2000() { return IsWindowsNT() && SystemVersion().dwMajorVersion == kWindows2000Major; }

BOOL IsWindows4OrLater() { return LOBYTE(GetVersion()) >= kWindows4Major; }
