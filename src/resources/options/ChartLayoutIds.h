// The pages that choose a chart's subtype within its family.
#pragma once

#include "resources/common/OptionGroupIds.h"
#include "resources/common/SharedTipIds.h"

#define IDD_3D_SCATTER_LAYOUT 6129
#define IDD_PIE_LAYOUT        14051
#define IDD_BAR_LAYOUT        14056
#define IDD_STOCK_LAYOUT      14070
#define IDD_SURFACE_LAYOUT    14071
#define IDD_BUBBLE_LAYOUT     14072
#define IDD_SCATTER_LAYOUT    14073
#define IDD_HISTOGRAM_LAYOUT  14076
#define IDD_FUNNEL_LAYOUT     14151

#define IDC_BUBBLE_LAYOUT_BOX  5629
#define IDC_SCATTER_LAYOUT_BOX 5635
#define IDC_3D_SCATTER_PLAIN   5689
#define IDC_PIE_TYPE_BOX       5775
#define IDC_BAR_TYPE_BOX       5776
#define IDC_STOCK_STYLE_BOX    5791
#define IDC_STOCK_LAYOUT_BOX   5792
#define IDC_SURFACE_TYPE_BOX   5793
#define IDC_HISTOGRAM_TYPE_BOX 5794

// Only a translated template may have these.
#define IDC_PIE_TYPE_ALTERNATE          5330
#define IDC_PROPORTIONAL_PIES_ALTERNATE 5336
#define IDC_FLAT_PIE_ALTERNATE          5340

#define IDS_LAYOUT_ABSOLUTE 2080
#define IDS_LAYOUT_3D_LINE  2349
#define IDS_LAYOUT_3D_AREA  2350

#define IDS_TIP_PIE_TYPE            16431
#define IDS_TIP_BUBBLE_DUAL_AXES    16509
#define IDS_TIP_SCATTER_DEPTH       16528
#define IDS_TIP_SCATTER_DUAL_AXES   16529
#define IDS_TIP_3D_SCATTER_LABELLED 16785
#define IDS_TIP_3D_SCATTER_PLAIN    16786
#define IDS_TIP_3D_RISER            16794
#define IDS_TIP_PIE_SIZE            16812

// These have no text.
#define IDS_TIP_BUBBLE_DEPTH 16508
