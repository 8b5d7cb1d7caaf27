// The controls of a browser with editing pages, for a template of 396 x 243 dialog units.
#pragma once

#include "resources/presets/PagedPresetIds.h"
#include "resources/presets/PresetLayout.h"

// clang-format off
#define PAGED_BROWSER_CONTROLS(duplicateText, applyStyle) \
  PRESET_GRID(7, 7) \
  ADVANCED_OPTIONS(7, 196, 90, 14) \
  PRESETS_ONLY(7, 196, 90) \
  PRESET_NAMES(212, 7, 140) \
  PRESET_PREVIEW(212, 26, 70) \
  PLAYER_BUTTONS(212, 101) \
  PUSHBUTTON "&Save", IDC_SAVE_PRESET, 329, 26, 60, 14, WS_GROUP | WS_DISABLED | NOT WS_VISIBLE \
  PUSHBUTTON "S&ave as...", IDC_SAVE_PRESET_AS, 329, 44, 60, 14, WS_DISABLED | NOT WS_VISIBLE \
  PUSHBUTTON "&Rename", IDC_RENAME_PRESET, 329, 62, 60, 14, NOT WS_VISIBLE \
  PUSHBUTTON "&Delete", IDC_DELETE_PRESET, 329, 80, 60, 14, WS_DISABLED | NOT WS_VISIBLE \
  PUSHBUTTON duplicateText, IDC_DUPLICATE_PRESET, 329, 98, 60, 14, WS_DISABLED | NOT WS_VISIBLE \
  CONTROL "", IDC_EDITING_TABS, "SysTabControl32", WS_GROUP | WS_TABSTOP | NOT WS_VISIBLE, 212, 124, 177, 90 \
  COMPACT_BUTTONS(221, applyStyle) \
  ADVANCED_PLACEHOLDERS(389, 221) \
  LTEXT "", IDC_PAGE_FRAME, 215, 141, 170, 70, NOT WS_VISIBLE \
  ADVANCED_WIDTH(212, 0, 184, 4)
// clang-format on
