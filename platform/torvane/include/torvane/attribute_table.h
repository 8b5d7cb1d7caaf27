/* Every attribute of a graph, once. This file is included with TORVANE_ATTRIBUTE defined as
 *
 *     TORVANE_ATTRIBUTE(name, number, value type, scope, default...)
 *
 * The scope says how many values an attribute has:
 *   Graph     one, whichever form addresses it;
 *   Element   one for each object, series and group. Some defaults depend on the element (model/Defaults.cpp);
 *   Series    one for each series, whichever of its objects is addressed;
 *   Keyed     one for each series, which the record's first short names (an index or a SeriesCode);
 *   Directed  like Keyed, and one for each direction in the record's second short;
 *   Plane     one for each GridPlane in the record's first short.
 * A write to the whole graph, or to TV_ALL, replaces every value that it covers. A short without a remark is a flag.
 */
/* clang-format off */

/* Chart type and layout. */
TORVANE_ATTRIBUTE(CHART_TYPE,             585, ChartType, Graph, MAJOR_BAR, MINOR_CLUSTERED)
TORVANE_ATTRIBUTE(ORIENTATION,             62, short, Graph, ORIENTATION_VERTICAL)   /* GraphOrientation */
TORVANE_ATTRIBUTE(DATA_VARIANT,            16, short, Graph, VARIANT_SCATTER_PAIRS)  /* DataVariant */
TORVANE_ATTRIBUTE(SWAP_SERIES_GROUPS,     560, short, Graph, 0)
TORVANE_ATTRIBUTE(REVERSE_GROUPS,         558, short, Graph, 0)
TORVANE_ATTRIBUTE(REVERSE_SERIES,         559, short, Graph, 0)
TORVANE_ATTRIBUTE(RISERS_FOLLOW_SERIES,    12, short, Graph, 1)    /* else they follow the group count */
TORVANE_ATTRIBUTE(SURFACE_RISER_COUNT,    548, short, Graph, 20)   /* colour steps of a surface */
TORVANE_ATTRIBUTE(RISER_OVERLAP,           10, short, Graph, 0)    /* -100 (overlapping) to 100 (narrow) */
TORVANE_ATTRIBUTE(GAP_WIDTH,               11, short, Graph, 30)   /* percent of a group, 0 to 99 */
TORVANE_ATTRIBUTE(USE_DEPTH,               21, short, Graph, 0)
TORVANE_ATTRIBUTE(DEPTH,                   20, short, Graph, 30)   /* 1 to 100 */
TORVANE_ATTRIBUTE(DEPTH_DIRECTION,         18, short, Graph, 45)   /* degrees */
TORVANE_ATTRIBUTE(SERIES_LINES_SHOWN,     249, short, Graph, 0)    /* connect the risers of a stack */
TORVANE_ATTRIBUTE(MISSING_DATA,           876, int32_t, Graph, 0)  /* MISSING_DATA_BREAKS_LINES */
TORVANE_ATTRIBUTE(PICTOGRAPH,             150, short, Graph, 0)    /* one picture per grid unit */
TORVANE_ATTRIBUTE(PLOT_RECT,              593, ShortRect, Graph, ) /* always reads as laid out */
TORVANE_ATTRIBUTE(PIE_RECT,               199, ShortRect, Graph, )
TORVANE_ATTRIBUTE(USER_VALUE,               9, short, Graph, 0)    /* kept for the host */
TORVANE_ATTRIBUTE(USER_FLAG,              246, short, Graph, 0)    /* kept for the host */

/* Titles and legend. */
TORVANE_ATTRIBUTE(TITLE_SHOWN,            598, short, Graph, 1)
TORVANE_ATTRIBUTE(SUBTITLE_SHOWN,         597, short, Graph, 1)
TORVANE_ATTRIBUTE(FOOTNOTE_SHOWN,         596, short, Graph, 1)
TORVANE_ATTRIBUTE(GROUP_TITLE_SHOWN,      124, short, Graph, 1)    /* the X title too */
TORVANE_ATTRIBUTE(Y1_TITLE_SHOWN,         125, short, Graph, 1)
TORVANE_ATTRIBUTE(Y2_TITLE_SHOWN,         126, short, Graph, 1)
TORVANE_ATTRIBUTE(LEGEND_SHOWN,           116, short, Graph, 1)
TORVANE_ATTRIBUTE(LEGEND_PLACEMENT,       644, short, Graph, LEGEND_RIGHT)         /* LegendPlacement */
TORVANE_ATTRIBUTE(LEGEND_LAYOUT,          637, short, Graph, LEGEND_MARKERS_LEFT)  /* LegendLayout */
TORVANE_ATTRIBUTE(LEGEND_VALUES,          555, short, Graph, LEGEND_NAMES_ONLY)    /* LegendValues */
TORVANE_ATTRIBUTE(LEGEND_FRAME,           250, FrameInfo, Graph, )
TORVANE_ATTRIBUTE(LEGEND_RECT,             52, ShortRect, Graph, )                 /* like PLOT_RECT */
TORVANE_ATTRIBUTE(SERIES_LABELS,          640, short, Graph, SERIES_LABELS_OFF)    /* SeriesLabelPlace; not drawn */

/* Colouring of the series. */
TORVANE_ATTRIBUTE(COLOR_MODE,             549, short, Graph, COLOR_BY_SERIES)      /* ColorMode */
TORVANE_ATTRIBUTE(COLOR_MODE_CUSTOM,      602, short, Graph, 0)    /* cleared when a colour mode is chosen */
TORVANE_ATTRIBUTE(HEIGHT_COLOR_MODEL,     551, short, Graph, 0)    /* 0 blends the two colours below */
TORVANE_ATTRIBUTE(HEIGHT_START_COLOR,     552, EngineColor, Graph, Rgb(0xCFE3F5))
TORVANE_ATTRIBUTE(HEIGHT_END_COLOR,       553, EngineColor, Graph, Rgb(0x1B4A7E))

/* Areas. A new colour or pattern replaces the effect, and a new effect or pattern is painted; so for lines and text. */
TORVANE_ATTRIBUTE(FILL_MODE,              563, short, Element, PAINT_NONE)         /* PaintMode */
TORVANE_ATTRIBUTE(FILL_COLOR,             564, EngineColor, Element, Rgb(0xFFFFFF))
TORVANE_ATTRIBUTE(FILL_PATTERN,           566, short, Element, PATTERN_SOLID)      /* FillPattern */
TORVANE_ATTRIBUTE(PATTERN_BACKGROUND,     561, EngineColor, Element, Rgb(0xFFFFFF))
TORVANE_ATTRIBUTE(FILL_EFFECT,            567, SfxRecord, Element, )
TORVANE_ATTRIBUTE(DOCUMENT_COLOR_INDEX,   562, short, Element, 0)
TORVANE_ATTRIBUTE(LINE_DOCUMENT_COLOR_INDEX, 586, short, Element, 0)
TORVANE_ATTRIBUTE(TEXT_DOCUMENT_COLOR_INDEX, 572, short, Element, 0)

/* Lines. */
TORVANE_ATTRIBUTE(LINE_MODE,              587, short, Element, PAINT_COLOR)        /* PaintMode */
TORVANE_ATTRIBUTE(LINE_COLOR,             588, EngineColor, Element, Rgb(0x8C8C8C))
TORVANE_ATTRIBUTE(LINE_PATTERN,           589, short, Element, LINE_STYLE_SOLID)   /* a dash style */
TORVANE_ATTRIBUTE(LINE_EFFECT,            590, SfxRecord, Element, )
TORVANE_ATTRIBUTE(LINE_WIDTH_POINTS,      605, short, Element, 75)                 /* hundredths of a point */
TORVANE_ATTRIBUTE(LINE_WIDTH_VIRTUAL,     591, short, Element, 0)                  /* follows the points until set */

/* Text. */
TORVANE_ATTRIBUTE(SIZES_IN_POINTS,        604, short, Graph, 1)    /* ..._POINTS hold, not ..._VIRTUAL */
TORVANE_ATTRIBUTE(FONT,                   576, TextFont, Element, L"Arial", 0, DEFAULT_CHARSET)
TORVANE_ATTRIBUTE(FONT_SIZE_POINTS,       603, short, Element, 900)                /* hundredths of a point */
TORVANE_ATTRIBUTE(FONT_SIZE_VIRTUAL,      583, short, Element, 0)                  /* follows the points until set */
TORVANE_ATTRIBUTE(TEXT_STYLE,             584, short, Element, 0)                  /* TextStyle bits */
TORVANE_ATTRIBUTE(TEXT_ALIGNMENT,         570, short, Element, TEXT_ALIGN_CENTER)  /* TextAlignmentCode */
TORVANE_ATTRIBUTE(TEXT_ORIENTATION,       578, short, Element, TEXT_ROTATION_NORMAL) /* TextOrientation */
TORVANE_ATTRIBUTE(TEXT_MODE,              573, short, Element, PAINT_COLOR)        /* PaintMode */
TORVANE_ATTRIBUTE(TEXT_COLOR,             574, EngineColor, Element, Rgb(0x404040))
TORVANE_ATTRIBUTE(TEXT_PATTERN,           580, short, Element, PATTERN_SOLID)      /* FillPattern */
TORVANE_ATTRIBUTE(TEXT_PATTERN_BACKGROUND, 600, EngineColor, Element, Rgb(0xFFFFFF))
TORVANE_ATTRIBUTE(TEXT_EFFECT,            582, SfxRecord, Element, )
TORVANE_ATTRIBUTE(TEXT_FRAME,             601, FrameInfo, Element, )
TORVANE_ATTRIBUTE(TEXT_AUTOFIT,           875, uint32_t, Graph, 0xFFFFFFFF)        /* TV_PLACE_ bits of the texts */

/* The data axis. */
TORVANE_ATTRIBUTE(Y1_DISPLAY,             128, short, Graph, kAxisWithGrid)        /* AxisDisplayFlag bits */
TORVANE_ATTRIBUTE(Y1_SIDE,                136, short, Graph, AXIS_SIDE_LEFT)       /* AxisSideCode */
TORVANE_ATTRIBUTE(Y1_SCALE,                40, ScaleInfo, Graph, kDefaultScale)
TORVANE_ATTRIBUTE(Y1_RANGE,                93, ScaleRange, Graph, )
TORVANE_ATTRIBUTE(Y1_INTERVAL,            645, MajorIntervalInfo, Graph, )
TORVANE_ATTRIBUTE(Y1_DESCENDING,           23, short, Graph, 0)
TORVANE_ATTRIBUTE(Y1_ZERO_OPTIONAL,        26, short, Graph, 0)    /* 0: the scale always includes zero */
TORVANE_ATTRIBUTE(Y1_ZERO_LINE,           131, short, Graph, 1)
TORVANE_ATTRIBUTE(Y1_OUT_OF_SCALE,        120, short, Graph, OUT_OF_SCALE_CLIPPED) /* OutOfScaleMode */
TORVANE_ATTRIBUTE(Y1_HIDDEN_LABELS,        75, short, Graph, 0)                    /* HiddenEndLabel bits */
TORVANE_ATTRIBUTE(Y1_STAGGER,             145, short, Graph, STAGGER_OFF)          /* StaggerMode */
TORVANE_ATTRIBUTE(Y1_LABEL_SKIP,           90, short, Graph, 0)    /* above 1: every n-th label */
TORVANE_ATTRIBUTE(Y1_FORMAT_ID,            34, short, Graph, NUMFMT_ID_GENERAL)    /* what a client fills an unset format with */
TORVANE_ATTRIBUTE(Y1_FORMAT,              619, NumberFormat, Graph, kUnsetFormat)
TORVANE_ATTRIBUTE(Y1_SLOTS,               649, AxisSlotRecord, Graph, )

/* The second data axis: as the first. */
TORVANE_ATTRIBUTE(Y2_DISPLAY,             129, short, Graph, kPlainAxis)
TORVANE_ATTRIBUTE(Y2_SIDE,                137, short, Graph, AXIS_SIDE_RIGHT)
TORVANE_ATTRIBUTE(Y2_SCALE,                41, ScaleInfo, Graph, kDefaultScale)
TORVANE_ATTRIBUTE(Y2_RANGE,                94, ScaleRange, Graph, )
TORVANE_ATTRIBUTE(Y2_INTERVAL,            646, MajorIntervalInfo, Graph, )
TORVANE_ATTRIBUTE(Y2_DESCENDING,           24, short, Graph, 0)
TORVANE_ATTRIBUTE(Y2_ZERO_OPTIONAL,        27, short, Graph, 0)
TORVANE_ATTRIBUTE(Y2_ZERO_LINE,           132, short, Graph, 0)
TORVANE_ATTRIBUTE(Y2_OUT_OF_SCALE,        121, short, Graph, OUT_OF_SCALE_CLIPPED)
TORVANE_ATTRIBUTE(Y2_HIDDEN_LABELS,        76, short, Graph, 0)
TORVANE_ATTRIBUTE(Y2_STAGGER,             146, short, Graph, STAGGER_OFF)
TORVANE_ATTRIBUTE(Y2_LABEL_SKIP,           91, short, Graph, 0)
TORVANE_ATTRIBUTE(Y2_FORMAT_ID,            35, short, Graph, NUMFMT_ID_GENERAL)
TORVANE_ATTRIBUTE(Y2_FORMAT,              620, NumberFormat, Graph, kUnsetFormat)
TORVANE_ATTRIBUTE(Y2_SLOTS,               650, AxisSlotRecord, Graph, )
TORVANE_ATTRIBUTE(SERIES_ON_Y2,           140, SeriesValue, Keyed, 0, 0)
TORVANE_ATTRIBUTE(AXIS_SPLIT_POSITION,    631, short, Graph, 50)   /* percent, 10 to 90 */
TORVANE_ATTRIBUTE(AXIS_SPLIT_SHOWN,       114, short, Graph, 1)

/* The numeric X axis, which also serves a group axis that carries numbers: as the data axis. */
TORVANE_ATTRIBUTE(X_DISPLAY,              127, short, Graph, kPlainAxis)
TORVANE_ATTRIBUTE(X_SIDE,                 135, short, Graph, AXIS_SIDE_LEFT)
TORVANE_ATTRIBUTE(X_SCALE,                 39, ScaleInfo, Graph, kDefaultScale)
TORVANE_ATTRIBUTE(X_RANGE,                 92, ScaleRange, Graph, )
TORVANE_ATTRIBUTE(X_INTERVAL,             647, MajorIntervalInfo, Graph, )
TORVANE_ATTRIBUTE(X_DESCENDING,            22, short, Graph, 0)
TORVANE_ATTRIBUTE(X_ZERO_OPTIONAL,         25, short, Graph, 0)
TORVANE_ATTRIBUTE(X_ZERO_LINE,            130, short, Graph, 0)
TORVANE_ATTRIBUTE(X_OUT_OF_SCALE,         119, short, Graph, OUT_OF_SCALE_CLIPPED)
TORVANE_ATTRIBUTE(X_HIDDEN_LABELS,         74, short, Graph, 0)
TORVANE_ATTRIBUTE(X_STAGGER,              144, short, Graph, STAGGER_OFF)
TORVANE_ATTRIBUTE(X_LABEL_SKIP,            89, short, Graph, 0)
TORVANE_ATTRIBUTE(X_FORMAT_ID,             33, short, Graph, NUMFMT_ID_GENERAL)
TORVANE_ATTRIBUTE(X_FORMAT,               618, NumberFormat, Graph, kUnsetFormat)  /* the time axis too */
TORVANE_ATTRIBUTE(X_SLOTS,                651, AxisSlotRecord, Graph, )

/* The Z axis of a 3D scatter: as the data axis. */
TORVANE_ATTRIBUTE(Z_SCALE,                658, ScaleInfo, Graph, kDefaultScale)
TORVANE_ATTRIBUTE(Z_RANGE,                659, ScaleRange, Graph, )
TORVANE_ATTRIBUTE(Z_INTERVAL,             665, MajorIntervalInfo, Graph, )
TORVANE_ATTRIBUTE(Z_ORDINAL_SCALE,        666, OrdinalScaleInfo, Graph, kDefaultOrdinalScale)
TORVANE_ATTRIBUTE(Z_DESCENDING,           664, short, Graph, 0)
TORVANE_ATTRIBUTE(Z_ZERO_OPTIONAL,        663, short, Graph, 0)
TORVANE_ATTRIBUTE(Z_HIDDEN_LABELS,        662, short, Graph, 0)
TORVANE_ATTRIBUTE(Z_STAGGER,              660, short, Graph, STAGGER_OFF)
TORVANE_ATTRIBUTE(Z_FORMAT,               621, NumberFormat, Graph, kUnsetFormat)

/* The group axis. */
TORVANE_ATTRIBUTE(GROUP_DISPLAY,          117, short, Graph, kPlainAxis)
TORVANE_ATTRIBUTE(GROUP_SIDE,             133, short, Graph, AXIS_SIDE_LEFT)
TORVANE_ATTRIBUTE(GROUP_SCALE,             37, OrdinalScaleInfo, Graph, kDefaultOrdinalScale)
TORVANE_ATTRIBUTE(GROUP_HIDDEN_LABELS,    635, short, Graph, 0)
TORVANE_ATTRIBUTE(GROUP_STAGGER,          142, short, Graph, STAGGER_OFF)
TORVANE_ATTRIBUTE(GROUP_LABEL_SKIP,        87, short, Graph, 0)
TORVANE_ATTRIBUTE(GROUP_LABEL_LAYOUT,      48, short, Graph, LABEL_LAYOUT_AUTOMATIC) /* LabelLayout */
TORVANE_ATTRIBUTE(GROUP_LABEL_LIMITS,      46, ShortQuad, Graph, ) /* kept for the host */
TORVANE_ATTRIBUTE(USE_ENTIRE_GROUP_AXIS,  642, short, Graph, 0)    /* lines and areas run from edge to edge */
TORVANE_ATTRIBUTE(TIME_AXIS,              684, TimeAxisInfo, Graph, kDefaultTimeAxis)

/* The series axis: as the group axis. */
TORVANE_ATTRIBUTE(SERIES_AXIS_DISPLAY,    118, short, Graph, kPlainAxis)
TORVANE_ATTRIBUTE(SERIES_AXIS_SIDE,       134, short, Graph, AXIS_SIDE_LEFT)
TORVANE_ATTRIBUTE(SERIES_AXIS_SCALE,       38, OrdinalScaleInfo, Graph, kDefaultOrdinalScale)
TORVANE_ATTRIBUTE(SERIES_AXIS_HIDDEN_LABELS, 636, short, Graph, 0)
TORVANE_ATTRIBUTE(SERIES_AXIS_STAGGER,    143, short, Graph, STAGGER_OFF)
TORVANE_ATTRIBUTE(SERIES_AXIS_LABEL_SKIP,  88, short, Graph, 0)
TORVANE_ATTRIBUTE(SERIES_AXIS_LABEL_LAYOUT, 49, short, Graph, LABEL_LAYOUT_AUTOMATIC)
TORVANE_ATTRIBUTE(SERIES_AXIS_LABEL_LIMITS, 47, ShortQuad, Graph, )

/* Lines across the plot. */
TORVANE_ATTRIBUTE(DATA_BASE,               73, short, Graph, DATA_FROM_ZERO)       /* DataBase: where risers start */
TORVANE_ATTRIBUTE(GRIDS_ON_TOP,           641, short, Graph, 0)
TORVANE_ATTRIBUTE(CUSTOM_LINE_SHOWN,      632, short, Element, 0)                  /* of an OBJ_..._CUSTOM_LINE */
TORVANE_ATTRIBUTE(CUSTOM_LINE_VALUE,      633, double, Element, 0.0)
TORVANE_ATTRIBUTE(CUSTOM_LINE_AXIS,       634, short, Element, TV_AXIS_Y1)         /* a TV_AXIS_ index */
TORVANE_ATTRIBUTE(QUADRANTS_SHOWN,        122, short, Graph, 0)
TORVANE_ATTRIBUTE(QUADRANT_X_MODE,        241, short, Graph, QUADRANT_AT_PERCENT)
TORVANE_ATTRIBUTE(QUADRANT_Y_MODE,        242, short, Graph, QUADRANT_AT_PERCENT)
TORVANE_ATTRIBUTE(QUADRANT_X_PERCENT,     243, short, Graph, 50)
TORVANE_ATTRIBUTE(QUADRANT_Y_PERCENT,     244, short, Graph, 50)

/* Markers and lines of the series. */
TORVANE_ATTRIBUTE(SERIES_DISPLAY,          97, short, Series, SERIES_AS_CHART)     /* SeriesDisplayCode */
TORVANE_ATTRIBUTE(SERIES_LINE_FLAGS,       96, SeriesValue, Keyed, 0, kMarkersAndLines) /* SeriesLineFlag bits */
TORVANE_ATTRIBUTE(SMOOTH_LINES,            99, SeriesValue, Keyed, 0, 0)                   /* not drawn */
TORVANE_ATTRIBUTE(MARKER_SHAPE,            60, short, Series, MARKER_RECTANGLE)    /* MarkerShape; of risers too */
TORVANE_ATTRIBUTE(MARKER_SIZE,             61, short, Series, 600)                 /* times MARKER_SIZE_FACTOR */
TORVANE_ATTRIBUTE(SERIES_MARKER_SHAPE,    683, SeriesValue, Keyed, 0, 0)           /* MARKER_SHAPE as a keyed record */
TORVANE_ATTRIBUTE(SERIES_MARKER_SIZE,     671, SeriesValue, Keyed, 0, 0)           /* MARKER_SIZE as a keyed record */

/* Trendlines. */
TORVANE_ATTRIBUTE(TREND_LINEAR,           104, short, Series, 0)
TORVANE_ATTRIBUTE(TREND_LOGARITHMIC,      106, short, Series, 0)
TORVANE_ATTRIBUTE(TREND_POLYNOMIAL,       107, short, Series, 0)
TORVANE_ATTRIBUTE(TREND_EXPONENTIAL,      102, short, Series, 0)
TORVANE_ATTRIBUTE(TREND_MOVING_AVERAGE,   110, short, Series, 0)
TORVANE_ATTRIBUTE(TREND_ORDER,            108, short, Series, 2)   /* of the polynomial */
TORVANE_ATTRIBUTE(TREND_PERIOD,            14, short, Series, 2)   /* of the moving average */
TORVANE_ATTRIBUTE(TREND_EQUATION_SHOWN,   103, short, Series, 0)
TORVANE_ATTRIBUTE(TREND_COEFFICIENTS_SHOWN, 101, short, Series, 0)
TORVANE_ATTRIBUTE(TREND_SERIES_COLOR,      13, short, Series, 0)   /* drawn in the colour of its series */

/* Error bars. */
TORVANE_ATTRIBUTE(Y_ERROR_BARS_USED,      624, short, Graph, 0)
TORVANE_ATTRIBUTE(X_ERROR_BARS_USED,      625, short, Graph, 0)
TORVANE_ATTRIBUTE(Y_ERROR_BARS_SHOWN,     626, SeriesValue, Keyed, 0, 0)
TORVANE_ATTRIBUTE(X_ERROR_BARS_SHOWN,     627, SeriesValue, Keyed, 0, 0)
TORVANE_ATTRIBUTE(ERROR_BAR_TYPE,         628, ErrorBarTypeInfo, Directed, )
TORVANE_ATTRIBUTE(ERROR_BAR_DISPLAY,      629, ErrorBarDisplayInfo, Directed, )
TORVANE_ATTRIBUTE(ERROR_BAR_VALUES,       630, ErrorBarValues, Directed, )

/* Data labels. Pies and funnels have SLICE_... attributes in place of the first six. */
TORVANE_ATTRIBUTE(DATA_LABELS_SHOWN,      247, SeriesValue, Keyed, 0, 0)
TORVANE_ATTRIBUTE(DATA_LABEL_CONTENT,     113, short, Graph, LABEL_VALUE | LABEL_ABSOLUTE) /* DataLabelContent bits */
TORVANE_ATTRIBUTE(DATA_LABEL_POSITION,     66, short, Series, LABEL_OUTSIDE_HIGH)  /* LabelPosition along the data axis */
TORVANE_ATTRIBUTE(DATA_LABEL_POSITION_NEGATIVE, 67, short, Series, LABEL_OUTSIDE_HIGH) /* the same for values below 0 */
TORVANE_ATTRIBUTE(DATA_LABEL_SIDE,         65, short, Series, LABEL_CENTER)        /* LabelPosition across it */
TORVANE_ATTRIBUTE(DATA_LABEL_JUSTIFICATION, 63, short, Series, LABEL_CENTER)       /* LabelPosition across a riser */
TORVANE_ATTRIBUTE(DATA_FORMAT,            616, NumberFormat, Graph, kUnsetFormat)
TORVANE_ATTRIBUTE(SLICE_LABEL_CONTENT,    205, SeriesValue, Keyed, 0, 0)           /* DataLabelContent bits; 0 hides */
TORVANE_ATTRIBUTE(SLICE_VALUE_POSITION,   638, short, Series, SLICE_LABEL_CENTER)  /* SliceLabelPosition */
TORVANE_ATTRIBUTE(SLICE_TEXT_POSITION,    639, short, Series, SLICE_LABEL_OUTSIDE) /* SliceLabelPosition */
TORVANE_ATTRIBUTE(SLICE_LEADER_LINES,     204, SeriesValue, Keyed, 0, 1)
TORVANE_ATTRIBUTE(SLICE_FORMAT,           622, NumberFormat, Graph, kUnsetFormat)

/* Pies and funnels. */
TORVANE_ATTRIBUTE(PIE_TILTED,             212, short, Graph, 1)    /* PIE_TILT holds */
TORVANE_ATTRIBUTE(PIE_TILT,               211, short, Graph, 30)   /* degrees, 0 to 80 */
TORVANE_ATTRIBUTE(PIE_DEPTH,              192, short, Graph, 30)   /* 0 to 300; the width of a funnel */
TORVANE_ATTRIBUTE(PIE_ROTATION,           202, short, Graph, 0)    /* degrees; the height of a funnel's neck */
TORVANE_ATTRIBUTE(PIE_HOLE_SIZE,          198, short, Graph, 50)   /* percent */
TORVANE_ATTRIBUTE(CHARTS_PER_ROW,         201, short, Graph, 2)    /* pies, funnels or gauges */
TORVANE_ATTRIBUTE(PIE_NAME_SHOWN,         206, short, Graph, 1)
TORVANE_ATTRIBUTE(PIE_TOTAL_SHOWN,        207, short, Graph, 1)    /* inside a ring */
TORVANE_ATTRIBUTE(PIE_TOTAL_FORMAT,       623, NumberFormat, Graph, kUnsetFormat)
TORVANE_ATTRIBUTE(SLICE_DELETED,          208, SeriesValue, Keyed, 0, 0)
TORVANE_ATTRIBUTE(SLICE_DETACH,           209, SeriesValue, Keyed, 0, 0)           /* 0 to 100 */
TORVANE_ATTRIBUTE(RESTORE_SLICES,         210, short, Graph, 0)    /* a command: undoes the two above */

/* Stock charts. */
TORVANE_ATTRIBUTE(STOCK_GAP_WIDTH,        221, short, Graph, 60)
TORVANE_ATTRIBUTE(STOCK_LABEL,            222, short, Graph, STOCK_LABEL_HIGH)     /* StockLabel */
TORVANE_ATTRIBUTE(STOCK_TICK_HEIGHT,      224, short, Graph, 50)
TORVANE_ATTRIBUTE(STOCK_TICK_LENGTH,      225, short, Graph, 100)
TORVANE_ATTRIBUTE(STOCK_CLOSE_TICK_SHOWN, 226, short, Graph, 1)

/* Gauges. */
TORVANE_ATTRIBUTE(GAUGE,                  668, GaugeInfo, Graph, kDefaultGauge)
TORVANE_ATTRIBUTE(GAUGE_FRAME,            669, FrameInfo, Graph, )
TORVANE_ATTRIBUTE(GAUGE_VALUE_FORMAT,     670, NumberFormat, Graph, kUnsetFormat)

/* 3D charts. On a 3D scatter the series axis is X and the group axis is Z. */
TORVANE_ATTRIBUTE(3D_VIEW,                337, View3DRecord, Graph, kDefaultView)
TORVANE_ATTRIBUTE(3D_FLOOR_SHOWN,         327, short, Graph, 1)
TORVANE_ATTRIBUTE(3D_LEFT_WALL_SHOWN,     329, short, Graph, 1)
TORVANE_ATTRIBUTE(3D_RIGHT_WALL_SHOWN,    330, short, Graph, 1)
TORVANE_ATTRIBUTE(3D_WALLS_LINKED,        260, short, Graph, 0)    /* the walls take the colour of the floor */
TORVANE_ATTRIBUTE(3D_FLOOR_GRID,          277, Grid3D, Plane, 0, GRID_3D_ON)       /* series and group planes */
TORVANE_ATTRIBUTE(3D_LEFT_WALL_GRID,      278, Grid3D, Plane, 0, GRID_3D_ON)       /* data and group planes */
TORVANE_ATTRIBUTE(3D_RIGHT_WALL_GRID,     280, Grid3D, Plane, 0, GRID_3D_ON)       /* data and series planes */
TORVANE_ATTRIBUTE(3D_GROUP_AXIS_SHOWN,    318, short, Graph, 1)
TORVANE_ATTRIBUTE(3D_GROUP_TITLE_SHOWN,   319, short, Graph, 1)
TORVANE_ATTRIBUTE(3D_LEFT_AXIS_SHOWN,     321, short, Graph, 1)    /* the data axis on the left wall */
TORVANE_ATTRIBUTE(3D_LEFT_TITLE_SHOWN,    322, short, Graph, 1)
TORVANE_ATTRIBUTE(3D_RIGHT_AXIS_SHOWN,    323, short, Graph, 0)
TORVANE_ATTRIBUTE(3D_RIGHT_TITLE_SHOWN,   324, short, Graph, 0)
TORVANE_ATTRIBUTE(3D_SERIES_AXIS_SHOWN,   325, short, Graph, 1)
TORVANE_ATTRIBUTE(3D_SERIES_TITLE_SHOWN,  326, short, Graph, 1)
TORVANE_ATTRIBUTE(3D_LEGEND_SHOWN,        328, short, Graph, 0)
TORVANE_ATTRIBUTE(3D_SERIES_LABEL_SKIP,   299, short, Graph, 0)
TORVANE_ATTRIBUTE(3D_DATA_LABEL_SKIP,     300, short, Graph, 0)    /* the labels of the data axis */
TORVANE_ATTRIBUTE(3D_GROUP_LABEL_SKIP,    301, short, Graph, 0)
TORVANE_ATTRIBUTE(3D_DATA_BASE,           295, short, Graph, DATA_FROM_ZERO)       /* DataBase */
TORVANE_ATTRIBUTE(3D_MIXED_SHAPES,        276, short, Graph, 0)    /* 3D_SERIES_SHAPE holds */
TORVANE_ATTRIBUTE(3D_SERIES_SHAPE,        312, SeriesValue, Keyed, 0, SHAPE_3D_BAR) /* Series3DShape; else the chart's */
TORVANE_ATTRIBUTE(3D_MARKER_SHAPE,        290, short, Series, MARKER_CIRCLE)       /* MarkerShape */
TORVANE_ATTRIBUTE(3D_MARKER_SIZE,         292, short, Graph, 300)
TORVANE_ATTRIBUTE(3D_SCATTER_LABELLED,    320, short, Graph, 0)    /* each point has a label cell */
TORVANE_ATTRIBUTE(3D_TIE_TO_NEIGHBOR,     308, short, Graph, 0)
TORVANE_ATTRIBUTE(3D_TIE_TO_LEFT_WALL,    309, short, Graph, 0)
TORVANE_ATTRIBUTE(3D_TIE_TO_FLOOR,        310, short, Graph, 1)
TORVANE_ATTRIBUTE(3D_TIE_TO_RIGHT_WALL,   311, short, Graph, 0)

/* Lighting of 3D charts. */
TORVANE_ATTRIBUTE(LIGHT_1,                345, LightRecord, Graph, WhiteLight(true, 5, 10, 14))
TORVANE_ATTRIBUTE(LIGHT_2,                346, LightRecord, Graph, WhiteLight(false, -10, 4, 8))
TORVANE_ATTRIBUTE(LIGHT_3,                347, LightRecord, Graph, WhiteLight(false, 0, -6, 12))
TORVANE_ATTRIBUTE(AMBIENT_LIGHT,          368, double, Graph, 0.65)                /* 0 to 1, like the next two */
TORVANE_ATTRIBUTE(LIGHT_GLOW,             369, double, Graph, 0.0)
TORVANE_ATTRIBUTE(RADIOSITY,              370, double, Graph, 0.0)
TORVANE_ATTRIBUTE(MATERIAL,               350, MaterialRecord, Graph, )

/* Advanced (rendered) drawing. The engine keeps these settings and draws the plain chart. */
TORVANE_ATTRIBUTE(ADVANCED_DRAWING,       342, short, Graph, 0)
TORVANE_ATTRIBUTE(RENDER_QUALITY,         344, short, Graph, 0)
TORVANE_ATTRIBUTE(RENDER_SHADOWS,         349, short, Graph, 0)
TORVANE_ATTRIBUTE(RENDER_DEPTH,           353, double, Graph, 0.3)                 /* DEPTH as a fraction */
TORVANE_ATTRIBUTE(RENDER_CAMERA_X,        354, double, Graph, 0.0)
TORVANE_ATTRIBUTE(RENDER_CAMERA_Y,        355, double, Graph, 0.0)
TORVANE_ATTRIBUTE(RENDER_CAMERA_Z,        356, double, Graph, 6.0)
TORVANE_ATTRIBUTE(RENDER_REFLECTIONS,     357, short, Graph, 0)
TORVANE_ATTRIBUTE(RENDER_SMOOTHING,       358, short, Graph, 1)
TORVANE_ATTRIBUTE(RENDER_FOOTER,          364, short, Graph, 0)
TORVANE_ATTRIBUTE(RENDER_MARGIN,          365, double, Graph, 10.0)
TORVANE_ATTRIBUTE(RENDER_ROUNDING,        366, double, Graph, 0.0)                 /* 0 to 1 */
TORVANE_ATTRIBUTE(RENDER_BEVEL,           372, double, Graph, 0.5)
TORVANE_ATTRIBUTE(RENDER_PIE_EDGE,        373, short, Graph, 1)                    /* the index of an edge style */
TORVANE_ATTRIBUTE(RENDER_PIE_SHADOW,      374, short, Graph, 0)

/* Visual effects. */
TORVANE_ATTRIBUTE(FILL_OPACITY,           608, short, Element, OPACITY_FULL)
TORVANE_ATTRIBUTE(LINE_OPACITY,           609, short, Element, OPACITY_FULL)
TORVANE_ATTRIBUTE(GLOW,                   870, short, Element, 0)
TORVANE_ATTRIBUTE(GLOW_COLOR,             869, EngineColor, Element, Rgb(0xFFAC40))
TORVANE_ATTRIBUTE(GLOW_MODE,              871, short, Element, GLOW_OUTER)         /* GlowMode */
TORVANE_ATTRIBUTE(GLOW_THICKNESS,         872, short, Element, 6)
TORVANE_ATTRIBUTE(SUPPRESSED,             611, short, Element, 0)  /* not drawn; cannot be set for the whole graph */
TORVANE_ATTRIBUTE(RESCALE_AFTER_SUPPRESSION, 339, short, Graph, 0)
TORVANE_ATTRIBUTE(SERIES_POSITION,        648, short, Series, SERIES_AT_INITIAL_POSITION) /* SeriesPosition in a stack */
