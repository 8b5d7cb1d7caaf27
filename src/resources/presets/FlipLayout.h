// What the templates of the picture and the texture browser share: their grids lie in a frame that ends at 221.
#pragma once

#include "resources/presets/PresetLayout.h"

// clang-format off
#define ADVANCED_OPTIONS_ABOVE_FRAME ADVANCED_OPTIONS(121, 7, 100, 14)

#define BUTTONS_BELOW_FRAME(y) \
  PUSHBUTTON "Apply", IDC_APPLY, 7, y, 50, 14, WS_GROUP | NOT WS_VISIBLE \
  DEFPUSHBUTTON "OK", IDOK, 63, y, 50, 14, WS_GROUP \
  PUSHBUTTON "Cancel", IDCANCEL, 117, y, 50, 14 \
  PUSHBUTTON "Help", IDHELP, 171, y, 50, 14
// clang-format on
