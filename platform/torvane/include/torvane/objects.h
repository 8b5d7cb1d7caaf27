/* The kinds of chart element.
 *
 * An element is named by three ids: its object id from this file, its series and its group. An id
 * that does not apply is ID_NONE. The comments give (series, group) where they are not both
 * ID_NONE. Several shapes may carry the same three ids (the faces of a riser, the labels of a
 * numeric axis); together they are one element.
 *
 * Ids marked "reserved" are classified by clients but never drawn by this engine.
 */
#pragma once

/* The series or group of an element that belongs to none. */
enum { ID_NONE = -1 };

enum {
  OBJ_NONE = -1,

  /* Every chart. */
  OBJ_BACKGROUND = 1,
  OBJ_FRAME = 2, /* the plot area of a 2D chart; the dial of a gauge */
  OBJ_FOOTNOTE = 3,
  OBJ_SUBTITLE = 4,
  OBJ_TITLE = 5,

  /* The legend. An entry is (series, ID_NONE), or (ID_NONE, group) when coloured by groups. */
  OBJ_LEGEND_BOX = 6,
  OBJ_LEGEND_LINE = 7,
  OBJ_LEGEND_MARKER = 8,
  OBJ_LEGEND_TEXT = 9,
  OBJ_LEGEND_GROUP = 398, /* reserved */

  /* The data of 2D charts: (series, group), or (series, ID_NONE) for one shape per series. */
  OBJ_SERIES_AREA = 256,   /* area charts and filled radar */
  OBJ_SERIES_LINE = 258,   /* line, connected scatter, radar outline */
  OBJ_SERIES_MARKER = 259, /* line, scatter and radar points; bubbles */
  OBJ_SERIES_RISER = 286,  /* bar, column, histogram, waterfall, Gantt, candle; with all its faces */
  OBJ_RISER_SIDE = 287,    /* reserved */
  OBJ_FUNNEL_SEGMENT = 350,
  OBJ_GAUGE_NEEDLE = 396,
  OBJ_GAUGE_HUB = 397,
  OBJ_STOCK_RANGE_LINE = 282, /* from high to low */
  OBJ_STOCK_OPEN_TICK = 283,
  OBJ_STOCK_CLOSE_TICK = 284,
  OBJ_RISER_CONNECTOR = 285, /* between the risers of a stacked or waterfall chart */
  OBJ_FUNNEL_CONNECTOR = 431,
  OBJ_ERROR_BAR = 261,

  /* Data labels: (series, group). */
  OBJ_DATA_LABEL = 260,        /* every 2D family, pies and funnels included */
  OBJ_SERIES_NAME_LABEL = 338, /* reserved */
  OBJ_SERIES_LABEL = 400,      /* the name beside a series: (series, ID_NONE) */
  OBJ_POINT_LABEL = 401,       /* 401 to 407 reserved */
  OBJ_POINT_LABEL_LAST = 407,
  OBJ_STACK_LABEL = 418, /* the total above a stack: (ID_NONE, group) */

  /* Trendlines: (series, ID_NONE). */
  OBJ_TREND_MEAN = 257, /* reserved */
  OBJ_TREND_EXPONENTIAL = 263,
  OBJ_TREND_LINEAR = 264,
  OBJ_TREND_COMMON_LOG = 265, /* reserved */
  OBJ_TREND_LOGARITHMIC = 266,
  OBJ_TREND_POLYNOMIAL = 267,
  OBJ_TREND_TEXT = 268, /* the equation and its coefficients */
  OBJ_TREND_MOVING_AVERAGE = 269,
  OBJ_TREND_CURVE = 270,     /* reserved */
  OBJ_TREND_DEVIATION = 288, /* reserved */

  /* The group axis of 2D charts, the time axis and the spokes of a radar. Tick marks belong to the
   * gridlines of their axis. Labels are (ID_NONE, group). */
  OBJ_GROUP_AXIS_LINE = 271,
  OBJ_GROUP_LABELS = 272,
  OBJ_GROUP_MAJOR_GRID = 273,
  OBJ_GROUP_MINOR_GRID = 274,
  OBJ_GROUP_SEPARATOR = 275, /* reserved */
  OBJ_GROUP_TITLE = 276,

  /* The series axis of 2D charts (reserved). */
  OBJ_SERIES_AXIS_LINE = 277,
  OBJ_SERIES_AXIS_LABELS = 278,
  OBJ_SERIES_MAJOR_GRID = 279,
  OBJ_SERIES_MINOR_GRID = 280,
  OBJ_SERIES_AXIS_TITLE = 281,

  /* The numeric X axis: scatter, bubble, histogram. */
  OBJ_X_AXIS_LINE = 289,
  OBJ_X_LABELS = 290,
  OBJ_X_MAJOR_GRID = 291,
  OBJ_X_MINOR_GRID = 292,
  OBJ_X_TITLE = 293,
  OBJ_X_ZERO_LINE = 294,

  /* The data axis; also the rings of a radar and the scale of a gauge. */
  OBJ_Y1_AXIS_LINE = 295,
  OBJ_Y1_LABELS = 296,
  OBJ_Y1_MAJOR_GRID = 297,
  OBJ_Y1_MINOR_GRID = 298,
  OBJ_Y1_TITLE = 299,
  OBJ_Y1_ZERO_LINE = 300,

  /* The second data axis. */
  OBJ_Y2_AXIS_LINE = 301,
  OBJ_Y2_LABELS = 302,
  OBJ_Y2_MAJOR_GRID = 303,
  OBJ_Y2_MINOR_GRID = 304,
  OBJ_Y2_TITLE = 305,
  OBJ_Y2_ZERO_LINE = 306,

  /* The user's own line across each numeric axis. */
  OBJ_Y1_CUSTOM_LINE = 414,
  OBJ_Y2_CUSTOM_LINE = 415,
  OBJ_X_CUSTOM_LINE = 416,
  OBJ_Z_CUSTOM_LINE = 417,

  /* The four quadrants of a scatter or bubble chart (reserved), and the lines between them. */
  OBJ_QUADRANT_FIRST = 410,
  OBJ_QUADRANT_LAST = 413,
  OBJ_QUADRANT_X_LINE = 469,
  OBJ_QUADRANT_Y_LINE = 470,

  /* Pies and rings: a series is a slice, a group is a pie. */
  OBJ_FEELER_LINE = 337,     /* (series, group); funnels too */
  OBJ_PIE_LABEL = 339,       /* the name below a pie, funnel or gauge: (ID_NONE, group) */
  OBJ_TOTAL_LABEL = 340,     /* the total inside a ring: (ID_NONE, group) */
  OBJ_PIE_SLICE = 341,       /* (series, group), with all its faces */
  OBJ_PIE_SLICE_CRUST = 342, /* 342 to 345 reserved */
  OBJ_PIE_SLICE_RING = 343,
  OBJ_PIE_SLICE_SIDE = 344,
  OBJ_PIE_CONNECTOR = 345,

  /* Polar axes and gauge scales of their own (reserved). */
  OBJ_POLAR_AXIS_LINE = 346,
  OBJ_POLAR_RIM = 347,
  OBJ_POLAR_GRID = 348,
  OBJ_POLAR_SPOKE = 349,
  OBJ_GAUGE_MAJOR_TICKS = 447,
  OBJ_GAUGE_MINOR_TICKS = 448,
  OBJ_GAUGE_VALUE = 449,
  OBJ_GAUGE_TEXT = 450,

  /* The five quality bands of a gauge, in order. */
  OBJ_GAUGE_BAND_FIRST = 451,
  OBJ_GAUGE_BAND_LAST = 455,

  /* The objects that carry the colours of an axis's slot record. */
  OBJ_Y1_SLOT2 = 422,
  OBJ_Y2_SLOT2 = 423,
  OBJ_X_SLOT2 = 424,
  OBJ_Y1_SLOT1 = 425,
  OBJ_Y2_SLOT1 = 426,
  OBJ_X_SLOT1 = 427,
  OBJ_Y1_SLOT0 = 428,
  OBJ_Y2_SLOT0 = 429,
  OBJ_X_SLOT0 = 430,

  /* Further texts (reserved). */
  OBJ_TABLE_HEADING_FIRST = 311,
  OBJ_TABLE_HEADING_LAST = 314,
  OBJ_TABLE_CELL_FIRST = 322,
  OBJ_TABLE_CELL_LAST = 325,
  OBJ_TABLE_TITLE = 334,
  OBJ_EXTRA_AXIS1_LABELS = 356,
  OBJ_EXTRA_AXIS2_LABELS = 357,
  OBJ_EXTRA_AXIS3_LABELS = 358,
  OBJ_EXTRA_AXIS4_LABELS = 359,
  OBJ_NESTED_GROUP_LABELS_FIRST = 364,
  OBJ_NESTED_GROUP_LABELS_LAST = 395,
  OBJ_SLOT_TEXT_FIRST = 419,
  OBJ_SLOT_TEXT_LAST = 421,
  OBJ_FREE_TEXT_FIRST = 768,
  OBJ_FREE_TEXT_LAST = 774,
  OBJ_FREE_TEXT_BLOCK = 779,
  OBJ_ANNOTATION_TEXT = 1038,
  OBJ_ANNOTATION_CALLOUT = 1041,

  /* 3D texts. Each has a twin, _BACK, for the far side of the cube (reserved). */
  OBJ_3D_GROUP_LABELS_BACK = 512,
  OBJ_3D_GROUP_LABELS = 513, /* (ID_NONE, group); the Z scale of a 3D scatter */
  OBJ_3D_GROUP_TITLE_BACK = 515,
  OBJ_3D_GROUP_TITLE = 516,
  OBJ_3D_DATA_LABEL = 518, /* (series, group) */
  OBJ_3D_LEFT_LABELS_BACK = 531,
  OBJ_3D_LEFT_LABELS = 532, /* the data axis on the left */
  OBJ_3D_LEFT_TITLE_BACK = 534,
  OBJ_3D_LEFT_TITLE = 535,
  OBJ_3D_SERIES_LABELS_BACK = 552,
  OBJ_3D_SERIES_LABELS = 553, /* (series, ID_NONE); the X scale of a 3D scatter */
  OBJ_3D_SERIES_TITLE_BACK = 555,
  OBJ_3D_SERIES_TITLE = 556,
  OBJ_3D_RIGHT_LABELS_BACK = 558,
  OBJ_3D_RIGHT_LABELS = 559, /* the data axis on the right */
  OBJ_3D_RIGHT_TITLE_BACK = 561,
  OBJ_3D_RIGHT_TITLE = 562,

  /* The 3D cube. A wall is drawn with all its faces under its first id; the edges are reserved. */
  OBJ_3D_FLOOR = 521,
  OBJ_3D_FLOOR_LEFT_EDGE = 522,
  OBJ_3D_FLOOR_RIGHT_EDGE = 523,
  OBJ_3D_LEFT_WALL = 528,
  OBJ_3D_LEFT_WALL_TOP_EDGE = 529,
  OBJ_3D_LEFT_WALL_SIDE_EDGE = 530,
  OBJ_3D_RIGHT_WALL = 537,
  OBJ_3D_RIGHT_WALL_TOP_EDGE = 538,
  OBJ_3D_RIGHT_WALL_SIDE_EDGE = 539,
  OBJ_3D_FLOOR_GRID = 524,
  OBJ_3D_LEFT_WALL_GRID = 525,
  OBJ_3D_RIGHT_WALL_GRID = 526,
  OBJ_3D_RISER_GRID_X = 549, /* the mesh on risers and surfaces */
  OBJ_3D_RISER_GRID_Y = 550,
  OBJ_3D_RISER_GRID_Z = 551,

  /* 3D data: (series, group). */
  OBJ_3D_RISER = 540,           /* bar, ribbon, area, surface patch or scatter point, all faces */
  OBJ_3D_RISER_LAST_FACE = 548, /* 541 to 548 reserved */
  OBJ_3D_FLOOR_DROP_LINE = 564,
  OBJ_3D_LEFT_DROP_LINE = 565,
  OBJ_3D_RIGHT_DROP_LINE = 566,
  OBJ_3D_SCATTER_LINE = 567,
};
