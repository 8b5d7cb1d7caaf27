// The controls that every browser's template holds. A template is drawn in its wide, advanced size, with the controls
// of the advanced layout hidden and, where they stay so until a preset is chosen, disabled, as the browser opens in
// the compact layout.
#pragma once

#include "resources/common/Layout.h"
#include "resources/presets/PresetIds.h"

// clang-format off
#define PRESET_GRID(x, y) CONTROL "", IDC_PRESET_GRID, "Static", SS_NOTIFY | WS_GROUP | WS_TABSTOP, x, y, 198, 182

// Without SS_NOTIFY, so that the mouse reaches the dialog.
#define PRESET_PREVIEW(x, y, height) CONTROL "", IDC_PREVIEW, "Static", SS_BLACKFRAME | NOT WS_VISIBLE, x, y, 106, height

// The dialog keeps the names in the order of the grid.
#define PRESET_NAMES(x, y, height) \
  COMBOBOX IDC_PRESET_NAMES, x, y, 106, height, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP | NOT WS_VISIBLE

// Five buttons in a row as wide as the preview. Their captions name their bitmaps.
#define PLAYER_BUTTON_STYLE BS_OWNERDRAW | WS_TABSTOP | WS_DISABLED | NOT WS_VISIBLE
#define PLAYER_BUTTONS(x, y) \
  CONTROL "FAST_REW", IDC_FAST_REWIND, "Button", PLAYER_BUTTON_STYLE | WS_GROUP, x, y, 21, 11 \
  CONTROL "PREVIOUS", IDC_PREVIOUS_PRESET, "Button", PLAYER_BUTTON_STYLE, (x) + 22, y, 21, 11 \
  CONTROL "STOP", IDC_STOP_SCAN, "Button", PLAYER_BUTTON_STYLE, (x) + 43, y, 21, 11 \
  CONTROL "NEXT", IDC_NEXT_PRESET, "Button", PLAYER_BUTTON_STYLE, (x) + 64, y, 20, 11 \
  CONTROL "FAST_FWD", IDC_FAST_FORWARD, "Button", PLAYER_BUTTON_STYLE, (x) + 84, y, 21, 11

#define ADVANCED_OPTIONS(x, y, width, height) \
  PUSHBUTTON "Advanced Options  >>", IDC_ADVANCED_OPTIONS, x, y, width, height, WS_GROUP
#define PRESETS_ONLY(x, y, width) \
  PUSHBUTTON "<<  Presets Only", IDC_PRESETS_ONLY, x, y, width, 14, WS_GROUP | NOT WS_VISIBLE

// The standard buttons as the compact layout has them. `applyStyle` is WS_VISIBLE or NOT WS_VISIBLE.
#define COMPACT_BUTTONS(y, applyStyle) \
  PUSHBUTTON "Apply", IDC_APPLY, 7, y, 45, 15, WS_GROUP | applyStyle \
  DEFPUSHBUTTON "OK", IDOK, 55, y, 45, 15, WS_GROUP \
  PUSHBUTTON "Cancel", IDCANCEL, 104, y, 54, 15 \
  PUSHBUTTON "Help", IDHELP, 161, y, 45, 15

// Their places in the advanced layout, in a row that ends at `right`.
#define ADVANCED_PLACEHOLDERS(right, y) \
  PUSHBUTTON "Apply", IDC_ADVANCED_APPLY, 7, y, 50, 14, NOT WS_VISIBLE \
  PUSHBUTTON "OK", IDC_ADVANCED_OK, (right) - 162, y, 50, 14, NOT WS_VISIBLE \
  PUSHBUTTON "Cancel", IDC_ADVANCED_CANCEL, (right) - 105, y, 52, 14, NOT WS_VISIBLE \
  PUSHBUTTON "Help", IDC_ADVANCED_HELP, (right) - 45, y, 45, 14, NOT WS_VISIBLE

#define ADVANCED_WIDTH(x, y, width, height) LTEXT "", IDC_ADVANCED_WIDTH, x, y, width, height, NOT WS_VISIBLE
// clang-format on
