// What the preset browsers have in common. The preview is IDC_PREVIEW.
#pragma once

#include "resources/common/CommonIds.h"
#include "resources/framework/NumberEditIds.h"

// PresetLayout.h places these controls in the templates, so a number must stay unique within each
// dialog that holds them.
#define IDC_PRESET_GRID      5204
#define IDC_PRESET_NAMES     5189
#define IDC_FAST_REWIND      5106
#define IDC_PREVIOUS_PRESET  5111
#define IDC_STOP_SCAN        5177
#define IDC_NEXT_PRESET      5033
#define IDC_FAST_FORWARD     5116
#define IDC_ADVANCED_OPTIONS 5260
// PAGED_BROWSER_CONTROLS lays this button exactly over IDC_ADVANCED_OPTIONS, at 7, 196, and hides
// it at first.
#define IDC_PRESETS_ONLY     5268

#define IDC_NEW_PRESET       5099  // in no built-in template
// In the paged template these start hidden, and all but the rename button also disabled.
#define IDC_SAVE_PRESET      8048
#define IDC_SAVE_PRESET_AS   5541
#define IDC_RENAME_PRESET    5100
#define IDC_DELETE_PRESET    5101
#define IDC_DUPLICATE_PRESET 5102

// Hidden: where the standard buttons go in the advanced layout, and a marker as wide as what that layout adds.
#define IDC_ADVANCED_OK     5504
#define IDC_ADVANCED_CANCEL 5501
#define IDC_ADVANCED_APPLY  5508
#define IDC_ADVANCED_HELP   5764
// In the paged template the marker starts at 212 and is 184 wide, so it ends at 396, the
// template's full width.
#define IDC_ADVANCED_WIDTH  5480

#define IDD_PRESET_NAME       14006
#define IDC_PRESET_NAME_LABEL 5270
#define IDC_PRESET_NAME       5238

#define IDS_PRESET_COPY_PREFIX       2242
#define IDS_PRESET_COPY_FORMAT       2243
#define IDS_PRESET_OVERWRITE         2244
#define IDS_PRESET_CURRENT           2346
// Shares the caption of the number edit, so a change to that string shows here too.
#define IDS_PRESET_ERROR_CAPTION     IDS_NUMBER_ERROR_CAPTION
#define IDS_PRESET_OVERWRITE_CAPTION 2468
#define IDS_PRESET_DEFAULT           3005
#define IDS_PRESET_NOT_SAVED         20150
#define IDS_PRESET_NOT_RENAMED       20151
#define IDS_PRESET_NOT_DELETED       20152

// The two groups differ in order: gradients run text, fill, line, but textures text, line, fill.
// Adding 3 to the fill gradient's 2293 gives 2296, the line texture, so pick each string by name.
#define IDS_CHOOSE_TEXT_GRADIENT 2292
#define IDS_CHOOSE_FILL_GRADIENT 2293
#define IDS_CHOOSE_LINE_GRADIENT 2294
#define IDS_CHOOSE_TEXT_TEXTURE  2295
#define IDS_CHOOSE_LINE_TEXTURE  2296
#define IDS_CHOOSE_FILL_TEXTURE  2297

#define IDS_TIP_PREVIOUS_PRESET  16241
#define IDS_TIP_ADVANCED_OPTIONS 16586
#define IDS_TIP_PRESET_NAMES     16588
#define IDS_TIP_FAST_REWIND      16589
#define IDS_TIP_NEXT_PRESET      16590
#define IDS_TIP_FAST_FORWARD     16591
#define IDS_TIP_STOP_SCAN        16592
#define IDS_TIP_NEW_PRESET       16593
#define IDS_TIP_RENAME_PRESET    16594
#define IDS_TIP_DELETE_PRESET    16595
#define IDS_TIP_DUPLICATE_PRESET 16596
#define IDS_TIP_SAVE_PRESET      16597
#define IDS_TIP_PRESETS_ONLY     16598
#define IDS_TIP_PRESET_GRID      16628
#define IDS_TIP_SAVE_PRESET_AS   16719
