// The formatting dialog and its font, fill and line pages.
#pragma once

#include "resources/common/ComboIds.h"

#define IDD_FORMATTING  14104
#define IDD_FORMAT_FILL 14103

// The help topic of the number-format page in this dialog.
#define HID_FORMAT_NUMBER 14119

// All three pages.
#define IDC_FORMAT_COLOR  5720
#define IDC_FORMAT_SAMPLE 5721

// The font page.
#define IDC_FONT_FACE_LABEL     5828
#define IDC_FONT_FACE           5558
#define IDC_FONT_COLOR_LABEL    5829
#define IDC_FONT_SIZE_LABEL     5830
#define IDC_FONT_SIZE           5107
#define IDC_TEXT_FRAME_LABEL    5831
#define IDC_TEXT_ROTATION_LABEL 5649
#define IDC_FONT_SAMPLE_LABEL   5832
#define IDB_FONT_TOOLBAR        6148

// Its tool bar. Each command's tooltip is the string of the same number.
#define ID_ITALIC       10813
#define ID_ALIGN_CENTER 10814
#define ID_ALIGN_RIGHT  10815
#define ID_ALIGN_LEFT   10816
#define ID_BOLD         10817

// The fill page.
#define IDC_FILL_COLOR_LABEL  5837
#define IDC_CHOOSE_PATTERN    5332
#define IDC_CHOOSE_GRADIENT   5248
#define IDC_CHOOSE_TEXTURE    5276
#define IDC_CHOOSE_PICTURE    5308
#define IDC_FILL_SAMPLE_LABEL 5838

// The line page.
#define IDC_LINE_COLOR_LABEL     5833
#define IDC_DASH_STYLE_LABEL     5834
#define IDC_DASH_STYLE           5565
#define IDC_LINE_THICKNESS_LABEL 5835
#define IDC_LINE_SAMPLE_LABEL    5836

#define IDS_TAB_NUMBER          2288
#define IDS_TAB_TEXT            2308
#define IDS_TAB_FONT            2340
#define IDS_TAB_LINE            2341
#define IDS_TAB_FILL            2342
#define IDS_TAB_BORDER          16956
#define IDS_TIP_FORMATTING_TABS 16660

#define IDS_FORMAT_BACKGROUND     16932
#define IDS_FORMAT_CHART_FRAME    16933
#define IDS_FORMAT_GRIDLINES      16934
#define IDS_FORMAT_FOOTNOTE       16935
#define IDS_FORMAT_SUBTITLE       16936
#define IDS_FORMAT_USER_LINE      16937
#define IDS_FORMAT_TOTAL_LABEL    16938
#define IDS_FORMAT_PIE_LABEL      16939
#define IDS_FORMAT_AXIS_LINE      16940
#define IDS_FORMAT_DATA_LABELS    16941
#define IDS_FORMAT_CONNECTOR_LINE 16942
#define IDS_FORMAT_SERIES_MARKER  16943
#define IDS_FORMAT_SERIES_RISER   16944
#define IDS_FORMAT_PIE_SLICE      16945
#define IDS_FORMAT_FEELER_LINES   16946
#define IDS_FORMAT_AXIS_TITLE     16947
#define IDS_FORMAT_ZERO_LINE      16948
#define IDS_FORMAT_TREND_LINE     16949
#define IDS_FORMAT_LEGEND_ENTRY   16950
#define IDS_FORMAT_LEGEND         16951
#define IDS_FORMAT_TITLE          16952
#define IDS_FORMAT_SELECTED_ITEM  16953
#define IDS_FORMAT_AXIS_LABELS    16954
#define IDS_FORMAT_SERIES_LINE    16955

#define IDS_ANGLE_NORMAL 2372
#define IDS_ANGLE_45     2374
#define IDS_ANGLE_90     2375
#define IDS_ANGLE_180    2376
#define IDS_ANGLE_270    2377
#define IDS_ANGLE_315    2378
#define IDS_FONT_SAMPLE  20550

#define IDS_SAMPLE_TRANSPARENT 2418
#define IDS_SAMPLE_EFFECT      2419
#define IDS_SAMPLE_COLOR       2420
#define IDS_SAMPLE_PATTERN     2421
#define IDS_SAMPLE_GRADIENT    2422
