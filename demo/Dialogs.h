#pragma once

#include <tolva/dialogs.h>

#include <array>
#include <span>
#include <string_view>

#include "demo/Chart.h"

namespace demo {

/// What the host hands to the dialogs, and keeps from one to the next.
struct Host : Chart {
  using Chart::Chart;

  HWND window = nullptr;  ///< owns the dialogs, and is invalidated by them when they apply a change
  int applied = 0;
  std::array<COLORREF, 16> customColors{};
  DropShadowRecord shadow{150, 150, 0x8080, 0x8080, 0x8080};  ///< the host's own: no part of the chart
};

/// One dialog export.
struct Dialog {
  const wchar_t* name;  ///< for command lines and file names
  const wchar_t* menuText;
  const wchar_t* sampleChart;  ///< shows the dialog at its best
  short sampleObject;          ///< what to select in that chart; OBJ_NONE for nothing
  int (*run)(Host& host);
};

std::span<const Dialog> Dialogs();

/// Null for an unknown name.
const Dialog* FindDialog(std::wstring_view name);

}  // namespace demo
