#pragma once

#include "resources/presets/FlipIds.h"

#define IDD_PICTURES         14100
#define IDR_BUILT_IN_PICTURE 35

#define IDC_PICTOGRAPH         5536
#define IDC_PICTURE_FILE_GROUP 5666
#define IDC_PICTURE_FILE       5534
#define IDC_BROWSE_PICTURE     5532

// All pictures are in one list, so these two stay hidden, and with them the captions of the vendors' tabs.
#define IDC_PICTURE_VENDORS 5570
#define IDC_PICTURE_FOLDERS 5530
#define IDS_OWN_PICTURES    16646
#define IDS_CLIP_ART_VENDOR 16647

#define IDS_PICTURES_SECTION 2181  // of the profile
#define IDS_BUILT_IN_PICTURE 2447

#define IDS_TIP_PICTURE_VENDORS         16638
#define IDS_TIP_PICTURE_FOLDERS         16639
#define IDS_TIP_PICTOGRAPH              16640
#define IDS_TIP_BROWSE_PICTURE          16641
#define IDS_TIP_PICTURE_FLIP_VERTICAL   16642
#define IDS_TIP_PICTURE_FLIP_NONE       16643
#define IDS_TIP_PICTURE_FLIP_HORIZONTAL 16644
#define IDS_TIP_PICTURE_FLIP_BOTH       16645
