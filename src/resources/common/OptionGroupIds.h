// The controls of the option groups that CBasePageTab runs for its pages, and the entries of the shape combo.
#pragma once

#include "resources/common/ComboIds.h"

// Layout and orientation.
#define IDC_LAYOUT_3D          5363
#define IDC_LAYOUT_CLUSTERED   5589
#define IDC_LAYOUT_STACKED     5590
#define IDC_LAYOUT_PERCENT     5591
#define IDC_LAYOUT_OVERLAID    5592
#define IDC_HORIZONTAL         5594
#define IDC_VERTICAL           5595
#define IDC_SWAP_SERIES_GROUPS 5351

// Axes.
#define IDC_SPLIT_DUAL_AXES    5025
#define IDC_SHOW_Y2_AXIS       5461
#define IDC_DUAL_AXES          5606
#define IDC_SHOW_ZERO_LINE     5560
#define IDC_GRIDS_ON_TOP       5658
#define IDC_OUT_OF_SCALE_GROUP 5329
#define IDC_OUT_OF_SCALE_HIDE  5586
#define IDC_OUT_OF_SCALE_CLIP  5587
#define IDC_OUT_OF_SCALE_MARK  5588

// Kinds of scatter, bubble, surface, stock and pie chart.
#define IDC_SCATTER_PAIRS             5596
#define IDC_SCATTER_LABELLED          5597
#define IDC_BUBBLE_TRIPLES            5598
#define IDC_BUBBLE_LABELLED           5599
#define IDC_SURFACE_PLAIN             5600
#define IDC_SURFACE_WITH_SIDES        5601
#define IDC_SURFACE_HONEYCOMB         5602
#define IDC_SURFACE_CONTOUR           5603
#define IDC_STOCK_HIGH_LOW            5089
#define IDC_STOCK_HIGH_LOW_CLOSE      5091
#define IDC_STOCK_OPEN_HIGH_LOW_CLOSE 5093
#define IDC_STOCK_WALL_STREET         5096
#define IDC_STOCK_CANDLE              5097
#define IDC_STOCK_HIGH_LOW_OPEN       5684
#define IDC_PIE                       5418
#define IDC_RING_PIE                  5420
#define IDC_PROPORTIONAL_PIES         5422
#define IDC_FLAT_PIE                  5424
#define IDC_FLAT_FUNNEL               5424

// Depth.
#define IDC_ADVANCED_DRAWING 5412
#define IDC_USE_DEPTH        5612
#define IDC_DEPTH_LABEL      5614
#define IDC_DEPTH_SLIDER     5444
#define IDC_DEPTH_EDIT       5617
#define IDC_DEPTH_SPIN       5619
#define IDC_DIRECTION_LABEL  5621
#define IDC_DIRECTION_SLIDER 5624
#define IDC_DIRECTION_EDIT   5627
#define IDC_DIRECTION_SPIN   5630

// Walls, and the drop lines of a 3D scatter.
#define IDC_LEFT_WALL           5631
#define IDC_RIGHT_WALL          5632
#define IDC_FLOOR               5633
#define IDC_TIE_TO_FLOOR        5686
#define IDC_TIE_TO_LEFT_WALL    5687
#define IDC_3D_SCATTER_LABELLED 5690
#define IDC_TIE_TO_RIGHT_WALL   5700
#define IDC_TIE_TO_NEIGHBOR     6133

// Markers and lines.
#define IDC_SMOOTH_LINES       5080
#define IDC_SHOW_MARKERS       5252
#define IDC_MARKER_SIZE_LABEL  5368
#define IDC_MARKER_SIZE_SLIDER 5257
#define IDC_MARKER_SIZE_EDIT   5266
#define IDC_MARKER_SIZE_SPIN   5273
#define IDC_CONNECT_LINES      5287
#define IDC_SHAPE_LABEL        5415
#define IDC_LINE_STYLE_LABEL   5709

#define IDC_SHOW_DATA_LABELS 5356
#define IDC_CREATE_CHART     5036

#define IDS_SHAPE_RECTANGULAR_RISER 2252
#define IDS_SHAPE_ROUND_COLUMN      2253
#define IDS_SHAPE_CONE              2254
#define IDS_SHAPE_FLOATING_CUBE     2255
#define IDS_SHAPE_FLOATING_SPHERE   2256

#define IDS_SHAPE_RECTANGLE           2257
#define IDS_SHAPE_X                   2258
#define IDS_SHAPE_THIN_PLUS           2259
#define IDS_SHAPE_CIRCLE              2260
#define IDS_SHAPE_DIAMOND             2261
#define IDS_SHAPE_TRIANGLE            2262
#define IDS_SHAPE_THICK_PLUS          2263
#define IDS_SHAPE_SQUARE              2264
#define IDS_SHAPE_STAR                2265
#define IDS_SHAPE_BEVELED_BOX         2266
#define IDS_SHAPE_REVERSE_BEVELED_BOX 2267
