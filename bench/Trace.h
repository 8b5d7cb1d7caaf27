#pragma once

#include <windows.h>

#include <vector>

#include "bench/Timing.h"

namespace bench {

/// What the library asks of Windows and of the engine. It is observed from outside, by redirecting entries of the DLL's
/// import table, so the library that is measured is the one that ships.
struct Trace {
  /// A dialog or a page.
  struct Creation {
    const DLGTEMPLATE* dialogTemplate;
    HWND window;
    HWND parent;
  };

  /// Something that the engine drew during a WM_PAINT.
  struct Picture {
    HWND window = nullptr;
    RECT place{};  ///< empty when it was drawn straight on the window
    int draws = 0;
    Milliseconds drawing{};
    Milliseconds copying{};  ///< to the screen
    bool foundMark = false;  ///< the middle of its place still had kMark
    Clock::time_point shown{};

    bool Replaces(const Picture& other) const { return window == other.window && EqualRect(&place, &other.place); }
  };

  static constexpr COLORREF kMark = RGB(0xFE, 0x01, 0xFD);

  std::vector<Creation> creations;  ///< parents first
  std::vector<Picture> pictures;
  int draws = 0;       ///< also those outside any paint
  bool asked = false;  ///< a message box or a second modal dialog came up, and was dismissed
};

/// Redirects the imports. Call it once.
void StartTracing();

/// What has happened since the last call.
Trace TakeTrace();

inline POINT MiddleOf(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

}  // namespace bench
