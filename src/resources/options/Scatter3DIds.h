// The option pages of a 3D scatter.
#pragma once

#include "resources/common/OptionGroupIds.h"
#include "resources/common/SharedTipIds.h"
#include "resources/options/LegendIds.h"

#define IDD_3D_SCATTER_GENERAL        6128
#define IDD_3D_SCATTER_AXES           6131
#define IDD_SERIES_3D_SCATTER_GENERAL 6133

#define IDC_3D_TIE_LINES_GROUP    5416
#define IDC_3D_MARKER_GROUP       5417
#define IDC_3D_TIE_TO_RIGHT_WALL  5688
#define IDC_3D_SERIES_SIZE_SLIDER 5701
#define IDC_3D_SERIES_SIZE_EDIT   5702
#define IDC_3D_SERIES_SIZE_SPIN   5704
#define IDC_3D_SERIES_SHAPE       5703

#define IDC_3D_LINK_WALLS          5691
#define IDC_3D_LEGEND_LAYOUT_LABEL 5843
#define IDC_3D_LEGEND_FRAME_LABEL  5693

#define IDC_3D_AXES_HEADING 5844
#define IDC_3D_X_AXIS       5694
#define IDC_3D_Y_AXIS       5695
#define IDC_3D_Z_AXIS       5696
#define IDC_3D_GRID_HEADING 5845
#define IDC_3D_X_GRID       5471
#define IDC_3D_Y_GRID       5473
#define IDC_3D_Z_GRID       5206
#define IDC_3D_LEGEND       5463
#define IDC_3D_LEFT_WALL    5697
#define IDC_3D_RIGHT_WALL   5698
#define IDC_3D_FLOOR        5747

#define IDS_TIP_3D_MARKER_SIZE_EDIT 16784
