// Running the tests at another resolution (TOLVA_DPI) or with a host's font (TOLVA_FONT_POINTS).
#pragma once

#include <windows.h>

#include <cstdlib>

namespace test {

inline constexpr wchar_t kHostFontFace[] = L"MS Shell Dlg";

// The size that every dialog is to have in place of its template's; 0 for none.
inline WORD HostFontPoints() {
  const char* points = std::getenv("TOLVA_FONT_POINTS");
  return static_cast<WORD>(points ? std::atoi(points) : 0);
}

// Stories that click at pixel positions miss then, so only what `User::Inspect` finds counts.
inline bool OnlyLayoutCounts() { return HostFontPoints() != 0 || std::getenv("TOLVA_DPI"); }

// How the failures of `User::Inspect` begin.
inline constexpr char kLayoutFault[] = "Layout of ";

}  // namespace test
