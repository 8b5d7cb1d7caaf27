// The grid and scale dialog and its pages. Those with stock combo entries are named in ComboIds.h.
#pragma once

#include "resources/common/ComboIds.h"
#include "resources/common/OptionGroupIds.h"
#include "resources/common/SharedTabIds.h"

#define IDD_GRID_SCALE          14007
#define IDD_NUMERIC_AXIS_LABELS 14029
#define IDD_ORDINAL_SCALE       14030
#define IDD_QUADRANTS           14036
#define IDD_AXIS_LAYOUT         14039
#define IDD_MINIMAL_AXIS_LAYOUT 14045
#define IDD_ORDINAL_AXIS_LABELS 14046
#define IDD_NUMERIC_SCALE       14047
#define IDD_3D_GRID             14153

// Help topics of pages that serve more than one kind of axis.
#define HID_NUMERIC_GRID        14028
#define HID_GROUP_AXIS_LAYOUT   14042
#define HID_3D_GROUP_SCALE      14043
#define HID_SERIES_AXIS_LAYOUT  14045
#define HID_AXIS_NUMBERS        14110
#define HID_SERIES_GRID         14117
#define HID_GROUP_GRID          14118
#define HID_SERIES_SCALE        14120
#define HID_GROUP_SCALE         14121
#define HID_3D_GROUP_GRID       14506
#define HID_NUMERIC_GROUP_SCALE 14507

// The dialog. Only a translated template may have the three buttons.
#define IDC_AXIS_SELECTOR  5367
#define IDC_CHOOSE_Y1_AXIS 5342
#define IDC_CHOOSE_Y2_AXIS 5347
#define IDC_CHOOSE_X_AXIS  5353

// Layout and labels.
#define IDC_AXIS_ON_LEFT           5211
#define IDC_AXIS_ON_RIGHT          5219
#define IDC_AXIS_ON_BOTH_SIDES     5227
#define IDC_DATA_FROM_ZERO         5292
#define IDC_AXIS_LABELS_SHOWN      5299
#define IDC_DATA_FROM_MINIMUM      5302
#define IDC_HIDE_MAXIMUM_LABEL     5324
#define IDC_HIDE_MINIMUM_LABEL     5327
#define IDC_STAGGER_LABELS         5335
#define IDC_STAGGER_LABELS_BY_HAND 5344
#define IDC_LABEL_SKIP             5369
#define IDC_SKIP_LABELS            5583
#define IDC_AXIS_LINE_SHOWN        5636
#define IDC_AXIS_LOCATION_LABEL    5732

// Numeric and ordinal scales.
#define IDC_AUTO_INTERVAL        5220
#define IDC_DESCENDING_AXIS      5239
#define IDC_AUTO_MAXIMUM         5278
#define IDC_SCALE_MAXIMUM        5291
#define IDC_AUTO_MINIMUM         5298
#define IDC_SCALE_MINIMUM        5317
#define IDC_CROSS_BETWEEN_GROUPS 5334
#define IDC_REVERSE_AXIS_ORDER   5339
#define IDC_MAJOR_INTERVAL       5348
#define IDC_INCLUDE_ZERO         5557
#define IDC_LOGARITHMIC_SCALE    5564
#define IDC_AUTO_MINOR_STEPS     5717
#define IDC_MINOR_STEPS          5718
#define IDC_SCALE_SEPARATOR      5766
#define IDC_AUTO_SCALE_LABEL     10840

// The time scale.
#define IDC_TIME_AUTO_MINIMUM  10826
#define IDC_TIME_AUTO_MAXIMUM  10827
#define IDC_TIME_AUTO_BASE     10828
#define IDC_TIME_AUTO_MAJOR    10829
#define IDC_TIME_AUTO_MINOR    10830
#define IDC_TIME_MAJOR_COUNT   10832
#define IDC_TIME_MINOR_COUNT   10835
#define IDC_TIME_MINIMUM       10838
#define IDC_TIME_MAXIMUM       10839
#define IDC_TIME_MINIMUM_LABEL 10841
#define IDC_TIME_MAXIMUM_LABEL 10842
#define IDC_TIME_MAJOR_LABEL   10843
#define IDC_TIME_MINOR_LABEL   10844
#define IDC_TIME_BASE_LABEL    10845

// Gridlines and quadrants.
#define IDC_FLAT_WALL_GRID          5017
#define IDC_CUSTOM_LINE_GROUP       5105
#define IDC_QUADRANT_CROSSING       5141
#define IDC_QUADRANTS_SHOWN         5293
#define IDC_QUADRANT_CROSSING_LABEL 5322
#define IDC_MAJOR_GRID_SHOWN        5328
#define IDC_MAJOR_GRID_STYLE_LABEL  5333
#define IDC_CUSTOM_LINE_SHOWN       5566
#define IDC_CUSTOM_LINE_VALUE       5568
#define IDC_MINOR_GRID_STYLE_LABEL  5715
#define IDC_MINOR_GRID_SHOWN        5716

// Controls that our templates lack. They keep their tooltips for the sake of translated templates.
#define IDC_ORDINAL_LAYOUT_SPARE_1 5212
#define IDC_GROUP_GRID_COUNT       5246
#define IDC_NUMERIC_LAYOUT_SPARE   5263
#define IDC_GRID_ON_SURFACE        5280
#define IDC_MANUAL_GRID_INTERVAL   5343
#define IDC_ORDINAL_LAYOUT_SPARE_2 5400
#define IDC_ORDINAL_LAYOUT_SPARE_3 5404

#define IDS_TAB_SCALES 2088
#define IDS_TAB_LAYOUT 2118

#define IDS_SELECTOR_Y1         2091
#define IDS_SELECTOR_Y2         2092
#define IDS_SELECTOR_X          2093
#define IDS_SELECTOR_GROUP      2104
#define IDS_SELECTOR_SERIES     2105
#define IDS_SELECTOR_Z          2112
#define IDS_SELECTOR_3D_SCATTER 2464

#define IDS_GROUP_AXIS_SETTINGS  16927
#define IDS_SERIES_AXIS_SETTINGS 16928
#define IDS_Y1_AXIS_SETTINGS     16929
#define IDS_Y2_AXIS_SETTINGS     16930
#define IDS_X_AXIS_SETTINGS      16931

#define IDS_SHOW_ZERO_PLANE      2094
#define IDS_AXIS_ON_LEFT_WALL    2106
#define IDS_AXIS_ON_RIGHT_WALL   2107
#define IDS_AXIS_ON_LEFT         2108
#define IDS_AXIS_ON_RIGHT        2109
#define IDS_AXIS_ON_TOP          2110
#define IDS_AXIS_ON_BOTTOM       2111
#define IDS_REVERSE_SERIES_ORDER 2113
#define IDS_SKIP_SERIES_LABELS   2114

#define IDS_TIP_CHOOSE_Y1_AXIS         16355
#define IDS_TIP_CHOOSE_Y2_AXIS         16356
#define IDS_TIP_CHOOSE_X_AXIS          16357
#define IDS_TIP_GRID_SCALE_PREVIEW     16358
#define IDS_TIP_GRID_SCALE_TABS        16359
#define IDS_TIP_AXIS_ON_LEFT           16360
#define IDS_TIP_AXIS_ON_RIGHT          16361
#define IDS_TIP_AXIS_ON_BOTH_SIDES     16362
#define IDS_TIP_DESCENDING_AXIS        16363
#define IDS_TIP_AXIS_LINE              16364
#define IDS_TIP_ZERO_LINE              16365
#define IDS_TIP_INCLUDE_ZERO           16366
#define IDS_TIP_LOGARITHMIC_SCALE      16367
#define IDS_TIP_MANUAL_MAXIMUM         16368
#define IDS_TIP_SCALE_MAXIMUM          16369
#define IDS_TIP_MANUAL_MINIMUM         16370
#define IDS_TIP_SCALE_MINIMUM          16371
#define IDS_TIP_AXIS_LABELS            16372
#define IDS_TIP_HIDE_MAXIMUM_LABEL     16374
#define IDS_TIP_HIDE_MINIMUM_LABEL     16375
#define IDS_TIP_AXIS_GRID              16376
#define IDS_TIP_GRID_STYLE_LABEL       16377
#define IDS_TIP_AUTO_INTERVAL          16378
#define IDS_TIP_MANUAL_GRID_INTERVAL   16379
#define IDS_TIP_MAJOR_INTERVAL         16380
#define IDS_TIP_DATA_FROM_ZERO         16383
#define IDS_TIP_DATA_FROM_MINIMUM      16384
#define IDS_TIP_NUMERIC_LAYOUT_SPARE   16385
#define IDS_TIP_GRID_STYLE             16386
#define IDS_TIP_QUADRANTS              16395
#define IDS_TIP_OUT_OF_SCALE_HIDE      16397
#define IDS_TIP_ORDINAL_LAYOUT_SPARE_1 16401
#define IDS_TIP_AXIS_ON_BOTTOM         16404
#define IDS_TIP_AXIS_ON_TOP_AND_BOTTOM 16405
#define IDS_TIP_AXIS_ON_TOP            16406
#define IDS_TIP_CROSS_BETWEEN_GROUPS   16407
#define IDS_TIP_GROUP_AXIS_LINE        16408
#define IDS_TIP_REVERSE_AXIS_ORDER     16409
#define IDS_TIP_GROUP_GRID_COUNT       16412
#define IDS_TIP_SKIP_LABELS            16413
#define IDS_TIP_LABEL_SKIP             16414
#define IDS_TIP_STAGGER_LABELS_BY_HAND 16415
#define IDS_TIP_STAGGER_LABELS         16418
#define IDS_TIP_GRID_ON_SURFACE        16419

// These tips have no text.
#define IDS_TIP_FLAT_WALL_GRID         16381
#define IDS_TIP_OUT_OF_SCALE_GROUP     16400
#define IDS_TIP_ORDINAL_LAYOUT_SPARE_2 16402
#define IDS_TIP_ORDINAL_LAYOUT_SPARE_3 16403
#define IDS_TIP_QUADRANT_CROSSING      16671
