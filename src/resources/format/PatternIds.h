// The pattern dialog.
#pragma once

#define IDD_PATTERN 14011

#define IDC_PATTERN_GRID_LABEL       5824
#define IDC_PATTERN_GRID             5204
#define IDC_PATTERN_NAME             5543
#define IDC_PATTERN_FOREGROUND_LABEL 5825
#define IDC_PATTERN_FOREGROUND       5538
#define IDC_PATTERN_BACKGROUND_LABEL 5826
#define IDC_PATTERN_BACKGROUND       5540
#define IDC_PATTERN_PREVIEW_LABEL    5827
#define IDC_PATTERN_PREVIEW          5104

// The bitmap of a pattern has this id plus the pattern's index.
#define IDB_PATTERN_BASE 1030

#define IDS_TIP_PATTERN_GRID       16648
#define IDS_TIP_PATTERN_BACKGROUND 16649
#define IDS_TIP_PATTERN_FOREGROUND 16650
#define IDS_TIP_PATTERN_PREVIEW    16651
#define IDS_TIP_PATTERN_NAME       16652
