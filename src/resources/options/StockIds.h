// The "Appearance" and ticks pages of a stock chart.
#pragma once

#include "resources/common/OptionGroupIds.h"
#include "resources/common/SharedTipIds.h"

#define IDD_STOCK_GENERAL 14066
#define IDD_STOCK_TICKS   14074

#define IDC_STOCK_GAP_LABEL  6685
#define IDC_STOCK_GAP_SLIDER 5314
#define IDC_STOCK_GAP_EDIT   5430
#define IDC_STOCK_GAP_SPIN   5432

#define IDC_TICK_LENGTH_LABEL      5784
#define IDC_TICK_LENGTH_SLIDER     5426
#define IDC_TICK_LENGTH_EDIT       5436
#define IDC_TICKS_PAGE_LENGTH_EDIT 5432
#define IDC_TICK_LENGTH_SPIN       5434

#define IDC_TICK_HEIGHT_LABEL  5785
#define IDC_TICK_HEIGHT_SLIDER 5427
#define IDC_TICK_HEIGHT_EDIT   5431
#define IDC_TICK_HEIGHT_SPIN   5433

#define IDC_SHOW_CLOSE_TICK    5351
#define IDC_STOCK_PRICES_GROUP 5786

// Only a translated template may have these.
#define IDC_STOCK_SPARE_1 5320
#define IDC_STOCK_SPARE_2 5325

#define IDS_TIP_PRICES_HIGH_LOW            16770
#define IDS_TIP_PRICES_HIGH_LOW_OPEN       16771
#define IDS_TIP_PRICES_HIGH_LOW_CLOSE      16772
#define IDS_TIP_PRICES_OPEN_HIGH_LOW_CLOSE 16773
#define IDS_TIP_TICK_HEIGHT                16774
#define IDS_TIP_SHOW_CLOSE_TICK            16775
#define IDS_TIP_TICK_LENGTH                16776

// These have no text.
#define IDS_TIP_STOCK_SPARE_1      16766
#define IDS_TIP_STOCK_SPARE_2      16767
#define IDS_TIP_WALL_STREET_PRICES 16769
