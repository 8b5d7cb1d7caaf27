// The options dialog itself.
#pragma once

#include "resources/common/SharedTabIds.h"

#define IDD_OPTIONS 14049

// Help topics that are not those of a template.
#define HID_CHART_NUMBERS     14112
#define HID_SERIES_NUMBERS    14114
#define HID_BUBBLE_SERIES     14502
#define HID_SCATTER_SERIES    14503
#define HID_PIE_SERIES_LABELS 14504

#define IDS_SERIES_OPTIONS   2171
#define IDS_VISUALIZE_DIALOG 2436

#define IDS_TAB_APPEARANCE    2087
#define IDS_TAB_DATA_LABELS   2119
#define IDS_TAB_LEGEND        2120
#define IDS_TAB_AXES          2121
#define IDS_TAB_MULTI_AXES    2123
#define IDS_TAB_TRENDLINE     2162
#define IDS_TAB_COLOR_MODE    2316
#define IDS_TAB_TRANSPARENCY  2437
#define IDS_TAB_GLOW          2438
#define IDS_TAB_SUPPRESS      2439
#define IDS_TAB_MOVE_SERIES   2448
#define IDS_TAB_QUALITY_BANDS 2475
#define IDS_TAB_TITLES        16925

#define IDS_TIP_OPTIONS_PREVIEW 16420
#define IDS_TIP_OPTIONS_TABS    16421
