// The gallery's page for each chart family. Most of their controls belong to the option groups.
#pragma once

#include "resources/common/OptionGroupIds.h"
#include "resources/common/SharedTipIds.h"

#define IDD_GALLERY_3D_SCATTER 6132
#define IDD_GALLERY_GAUGE      10848
#define IDD_GALLERY_AREA       14025
#define IDD_GALLERY_PIE        14026
#define IDD_GALLERY_BAR        14027
#define IDD_GALLERY_SCATTER    14086
#define IDD_GALLERY_BUBBLE     14087
#define IDD_GALLERY_HISTOGRAM  14088
#define IDD_GALLERY_SURFACE    14089
#define IDD_GALLERY_WATERFALL  14105
#define IDD_GALLERY_STOCK      14140
#define IDD_GALLERY_GANTT      14145
#define IDD_GALLERY_FUNNEL     14149
#define IDD_GALLERY_RADAR      14154

#define IDC_RADAR_LINE    5730
#define IDC_RADAR_STACKED 5731

// These do nothing.
#define IDC_GALLERY_SMOOTH_AREAS 5080
#define IDC_GALLERY_WIREFRAME    5305
#define IDC_GALLERY_DATA_TABLE   5408

#define IDS_TIP_CREATE_CHART         16285
#define IDS_TIP_LINE_MARKERS         16538
#define IDS_TIP_RENDERED_CHART       16579
#define IDS_TIP_VERTICAL_WATERFALL   16658
#define IDS_TIP_HORIZONTAL_WATERFALL 16659

// These have no text.
#define IDS_TIP_GALLERY_DATA_TABLE     16468
#define IDS_TIP_GALLERY_WALL_STREET    16760
#define IDS_TIP_GALLERY_HIGH_LOW       16762
#define IDS_TIP_GALLERY_HIGH_LOW_OPEN  16763
#define IDS_TIP_GALLERY_HIGH_LOW_CLOSE 16764
#define IDS_TIP_GALLERY_STOCK_DUAL     16765
