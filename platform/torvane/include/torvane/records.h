/* The value records of the charting engine, and the flags and closed value sets that fill them.
 *
 * Fields named `reserved` are the engine's own: read the record, change the named fields and write it back whole.
 */
#pragma once

#include <torvane/types.h>

/* TORVANE_ENUM declares a set of values that is stored in the given integer type, in C as in C++. */
#ifdef __cplusplus
#define TORVANE_ENUM(name, storage) enum name : storage
#define TORVANE_COMPARABLE(name)    friend bool operator==(const name&, const name&) = default;
#else
#define TORVANE_ENUM(name, storage) \
  typedef storage name;             \
  enum
#define TORVANE_COMPARABLE(name)
#endif

#define TORVANE_SIZE(record, size)            static_assert(sizeof(record) == (size), #record " changed its size")
#define TORVANE_OFFSET(record, field, offset) static_assert(offsetof(record, field) == (offset), #field " has moved")

/* ---- Addressing ---- */

/* The number of an attribute; see attributes.h. */
typedef short GraphAttrId;

/* What may stand in place of a series index at the start of a keyed record. */
TORVANE_ENUM(SeriesCode, short){
    SERIES_SELECTED = -10, /* the series of the selection */
    SERIES_EVERY = -11,
};

/* One short of one series. Set `series` (an index or a SeriesCode) before reading as well as before writing. */
typedef struct SeriesValue {
  short series;
  short value;
  TORVANE_COMPARABLE(SeriesValue)
} SeriesValue;

/* A rectangle in virtual units. */
typedef struct ShortRect {
  short left;
  short top;
  short right;
  short bottom;
  TORVANE_COMPARABLE(ShortRect)
} ShortRect;

typedef struct ShortQuad {
  short values[4];
} ShortQuad;

/* ---- Chart types ---- */

TORVANE_ENUM(ChartMajor, short){
    MAJOR_3D = 0, MAJOR_AREA = 1, MAJOR_BAR = 2, MAJOR_LINE = 3, MAJOR_PIE = 4, MAJOR_SPECIAL = 5,
};

TORVANE_ENUM(ChartMinor, short){
    /* MAJOR_AREA, MAJOR_BAR and MAJOR_LINE. DUAL has two data axes; SPLIT also gives each its own half. */
    MINOR_OVERLAID = 0,
    MINOR_OVERLAID_DUAL = 1,
    MINOR_OVERLAID_BIPOLAR = 2,
    MINOR_OVERLAID_SPLIT = 3,
    MINOR_STACKED = 4,
    MINOR_STACKED_DUAL = 5,
    MINOR_STACKED_BIPOLAR = 6,
    MINOR_STACKED_SPLIT = 7,
    MINOR_CLUSTERED = 8,
    MINOR_CLUSTERED_DUAL = 9,
    MINOR_CLUSTERED_BIPOLAR = 10,
    MINOR_CLUSTERED_SPLIT = 11,
    MINOR_PERCENT = 12,

    /* MAJOR_3D. Everything below MINOR_3D_BARS_END is a bar chart, and names the shape of its risers. */
    MINOR_3D_BAR = 0,
    MINOR_3D_FLOATING_CUBE = 1,
    MINOR_3D_FLOATING_SPHERE = 3,
    MINOR_3D_ROUND_COLUMN = 4,
    MINOR_3D_CONE = 5,
    MINOR_3D_BARS_END = 6,
    MINOR_3D_SERIES_AREA = 7,
    MINOR_3D_SERIES_LINE = 8,
    MINOR_3D_GROUP_AREA = 10,
    MINOR_3D_GROUP_LINE = 11,
    MINOR_3D_HONEYCOMB = 13,
    MINOR_3D_SURFACE_WITH_SIDES = 14,
    MINOR_3D_SURFACE = 15,
    MINOR_3D_SCATTER = 16,

    /* MAJOR_PIE. */
    MINOR_PIE = 0,
    MINOR_RING = 1,
    MINOR_MULTIPLE_PIES = 2,
    MINOR_PROPORTIONAL_PIES = 3,
    MINOR_MULTIPLE_RINGS = 4,
    MINOR_PROPORTIONAL_RINGS = 5,
    MINOR_PIE_WITH_BAR = 6,
    MINOR_RING_WITH_BAR = 7,

    /* MAJOR_SPECIAL. Spectral maps, polar charts and tables are not drawn as such. */
    MINOR_HISTOGRAM = 0,
    MINOR_SPECTRAL_MAP = 1,
    MINOR_POLAR = 2,
    MINOR_SCATTER = 3,
    MINOR_SCATTER_DUAL = 4,
    MINOR_STOCK = 5,
    MINOR_STOCK_DUAL = 6,
    MINOR_TABLE = 9,
    MINOR_POLAR_DUAL = 11,
    MINOR_RADAR = 12,
    MINOR_RADAR_STACKED = 13,
    MINOR_RADAR_DUAL = 14,
    MINOR_RADAR_STACKED_DUAL = 15,
    MINOR_BUBBLE = 17,
    MINOR_BUBBLE_DUAL = 18,
    MINOR_GANTT = 19,
    MINOR_RADAR_FILLED = 20,
    MINOR_STOCK_CANDLE = 21,
    MINOR_WATERFALL = 24,
    MINOR_WATERFALL_HORIZONTAL = 25,
    MINOR_GAUGE = 31,
    MINOR_FUNNEL = 32,
};

typedef struct ChartType {
  short major; /* ChartMajor */
  short minor; /* ChartMinor */
  TORVANE_COMPARABLE(ChartType)
} ChartType;

TORVANE_ENUM(GraphOrientation, short){ORIENTATION_HORIZONTAL = 0, ORIENTATION_VERTICAL = 1};

/* Which cells of the data sheet make one point (ATTR_DATA_VARIANT); the meaning depends on the chart type. */
TORVANE_ENUM(DataVariant, short){
    VARIANT_SCATTER_PAIRS = 1,
    VARIANT_SCATTER_LABELLED = 2,

    VARIANT_BUBBLE_TRIPLES = 1,
    VARIANT_BUBBLE_ALTERNATE = 2, /* drawn like the triples */
    VARIANT_BUBBLE_LABELLED = 3,

    VARIANT_STOCK_HIGH_LOW = 1,
    VARIANT_STOCK_HIGH_LOW_OPEN = 2,
    VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE = 3,
    VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE_VOLUME = 4,
    VARIANT_STOCK_WALL_STREET = 5,
    VARIANT_STOCK_HIGH_LOW_CLOSE = 6,
};

/* ---- Colours, fills, lines and text ---- */

/* Each channel holds a colour byte either shifted left by 8 or multiplied by 257; the engine draws the high byte. */
typedef struct EngineColor {
  unsigned short red;
  unsigned short green;
  unsigned short blue;
  TORVANE_COMPARABLE(EngineColor)
} EngineColor;
TORVANE_SIZE(EngineColor, 6);

/* Whether an area, line or text is painted. Any value but PAINT_COLOR is transparent. */
TORVANE_ENUM(PaintMode, short){PAINT_COLOR = 0, PAINT_NONE = 1};

TORVANE_ENUM(ColorMode, short){COLOR_BY_SERIES = 1, COLOR_BY_GROUP = 2, COLOR_BY_HEIGHT = 4};

TORVANE_ENUM(FillPattern, short){
    PATTERN_SOLID = 0,        PATTERN_FIRST_HATCH = 1, /* the Windows hatch styles, in order */
    PATTERN_LAST_HATCH = 6,   PATTERN_FIRST_BITMAP = 7,
    PATTERN_LAST_BITMAP = 55, PATTERN_FIRST_MODEL = 10000, /* plus the number of the model */
};

enum { LINE_STYLE_SOLID = 0, LINE_STYLE_COUNT = 16 };

TORVANE_ENUM(SfxType, short){SFX_NONE = 0, SFX_PICTURE = 4 /* or texture */, SFX_EMBEDDED_PICTURE = 6, SFX_WASH = 14};
TORVANE_ENUM(WashType, short){WASH_CIRCULAR = 9, WASH_RECTANGULAR = 10, WASH_LINEAR = 14};
TORVANE_ENUM(PicturePlacement, short){
    PICTURE_STRETCHED = 1,
    PICTURE_TILED = 4,
    PICTURE_BRICKS_HORIZONTAL = 7,
    PICTURE_BRICKS_VERTICAL = 8,
};
TORVANE_ENUM(PictureFlip, short){FLIP_NONE = 0, FLIP_HORIZONTAL = 1, FLIP_VERTICAL = 2, FLIP_BOTH = 3};

enum { SFX_PATH_SIZE = 260, SFX_PAYLOAD_SIZE = 1064 };

typedef struct SfxWash {
  EngineColor startColor;
  EngineColor endColor;
  short offsetX; /* the centre, in percent from the left */
  short offsetY; /* the centre, in percent from the top */
  short angle;   /* degrees */
  short step;
  short scale;
  short washType; /* WashType */
} SfxWash;
TORVANE_SIZE(SfxWash, 24);

typedef struct SfxPicture {
  short placement; /* PicturePlacement */
  short flip;      /* PictureFlip */
  short reserved[2];
  wchar_t path[SFX_PATH_SIZE];
} SfxPicture;
TORVANE_OFFSET(SfxPicture, path, 8);

/* A fill effect. `type` says which member of the union holds. */
typedef struct SfxRecord {
  short type; /* SfxType */
  short reserved[3];
  union {
    unsigned char payload[SFX_PAYLOAD_SIZE];
    SfxWash wash;
    SfxPicture picture;
  };
} SfxRecord;
TORVANE_SIZE(SfxRecord, 1072);
TORVANE_OFFSET(SfxRecord, wash, 8);

enum { FONT_FACE_SIZE = 32 };

typedef struct TextFont {
  wchar_t face[FONT_FACE_SIZE];
  unsigned char pitchAndFamily;
  unsigned char charSet;
} TextFont;
TORVANE_SIZE(TextFont, 66);

TORVANE_ENUM(TextStyle, short){TEXT_STYLE_BOLD = 0x1, TEXT_STYLE_ITALIC = 0x2};
TORVANE_ENUM(TextAlignmentCode, short){TEXT_ALIGN_LEFT = 0, TEXT_ALIGN_CENTER = 1, TEXT_ALIGN_RIGHT = 2};
TORVANE_ENUM(TextOrientation, short){
    TEXT_ROTATION_NORMAL = 0, /* the engine chooses */
    TEXT_ROTATION_0 = 1,      TEXT_ROTATION_90 = 2, TEXT_ROTATION_180 = 3,
    TEXT_ROTATION_270 = 4,    TEXT_ROTATION_45 = 5, TEXT_ROTATION_315 = 6,
};

TORVANE_ENUM(FrameStyle, short){
    FRAME_NONE = 0, FRAME_SINGLE = 1, FRAME_DOUBLE = 2, FRAME_BEVELED = 4, FRAME_REVERSE_BEVELED = 5,
};

/* The frame of a text, of the legend or of a gauge. */
typedef struct FrameInfo {
  short reserved;
  short style; /* FrameStyle */
  TORVANE_COMPARABLE(FrameInfo)
} FrameInfo;

/* ---- Titles, legend and placement ---- */

/* The TV_PLACE_ bits of drawing.h. Those of the texts also make up ATTR_TEXT_AUTOFIT. */
typedef uint32_t PlacementFlags;

/* The mode argument of PlaceDefaultElements: where it puts the legend. */
TORVANE_ENUM(PlacementMode, int){
    PLACEMENT_LEGEND_RIGHT = 0,
    PLACEMENT_LEGEND_LEFT = 1,
    PLACEMENT_LEGEND_BELOW = 2,
    PLACEMENT_LEGEND_ABOVE = 4,
};

TORVANE_ENUM(LegendPlacement, short){
    LEGEND_FREE = 0, /* left where the user put it */
    LEGEND_RIGHT = 1, LEGEND_LEFT = 2, LEGEND_BELOW = 3, LEGEND_ABOVE = 4,
};

TORVANE_ENUM(LegendLayout, short){
    LEGEND_MARKERS_LEFT = 0,  LEGEND_MARKERS_RIGHT = 1, LEGEND_TEXT_ON_MARKERS = 2,
    LEGEND_MARKERS_ABOVE = 3, LEGEND_MARKERS_BELOW = 4,
};

/* What the legend of a pie or funnel adds to each name. */
TORVANE_ENUM(LegendValues, short){
    LEGEND_NAMES_ONLY = 0,
    LEGEND_VALUES_AND_PERCENTS = 3,
    LEGEND_VALUES = 4,
    LEGEND_PERCENTS = 5,
};

/* Where the names beside the series stand, when they replace the legend. */
TORVANE_ENUM(SeriesLabelPlace, short){
    SERIES_LABELS_OFF = 0,
    SERIES_LABELS_AT_START = 1,
    SERIES_LABELS_AT_END = 2,
    SERIES_LABELS_AT_BOTH_ENDS = 3,
};

/* ---- Axes and scales ---- */

TORVANE_ENUM(AxisDisplayFlag, short){
    AXIS_SHOW_LINE = 0x1,       AXIS_SHOW_LABELS = 0x2,       AXIS_SHOW_MAJOR_GRID = 0x4,
    AXIS_SHOW_MINOR_GRID = 0x8, AXIS_SHOW_MAJOR_TICKS = 0x10,
};

/* On a horizontal axis, left stands for the bottom and right for the top. */
TORVANE_ENUM(AxisSideCode, short){AXIS_SIDE_LEFT = 0, AXIS_SIDE_RIGHT = 1, AXIS_SIDE_BOTH = 2};

TORVANE_ENUM(HiddenEndLabel, short){HIDE_MAXIMUM_LABEL = 0x1, HIDE_MINIMUM_LABEL = 0x2};
TORVANE_ENUM(StaggerMode, short){STAGGER_OFF = 1, STAGGER_ON = 2};
TORVANE_ENUM(LabelLayout, short){LABEL_LAYOUT_AUTOMATIC = 0, LABEL_LAYOUT_MANUAL = 2};
TORVANE_ENUM(DataBase, short){DATA_FROM_ZERO = 0, DATA_FROM_MINIMUM = 1};
TORVANE_ENUM(OutOfScaleMode, short){
    OUT_OF_SCALE_HIDDEN = 0,
    OUT_OF_SCALE_CLIPPED = 1,
    OUT_OF_SCALE_MARKED = 2,
    OUT_OF_SCALE_OVERFLOWING = 3,
};

TORVANE_ENUM(GridStyle, short){
    GRID_NONE = 0,        GRID_REGULAR = 1,     GRID_AND_TICKS = 2,
    GRID_INNER_TICKS = 3, GRID_OUTER_TICKS = 4, GRID_SPANNING_TICKS = 5,
};

enum { MIN_MINOR_STEPS = 1, MAX_MINOR_STEPS = 20 };

typedef struct ScaleInfo {
  short logarithmic;
  short automaticInterval;
  short gridsConfigured; /* set once the gridline styles have been chosen */
  short majorStyle;      /* GridStyle */
  short minorStyle;      /* GridStyle */
  short reserved;
  short minorSteps; /* minor gridlines between two major ones */
  TORVANE_COMPARABLE(ScaleInfo)
} ScaleInfo;
TORVANE_SIZE(ScaleInfo, 14);

TORVANE_ENUM(RangeMode, short){
    RANGE_AUTOMATIC = 0,
    RANGE_MANUAL = 1,
    RANGE_MANUAL_MINIMUM = 2,
    RANGE_MANUAL_MAXIMUM = 3,
};

/* An automatic bound reads as the value that the engine has chosen. */
typedef struct ScaleRange {
  short mode; /* RangeMode */
  short reserved[3];
  double maximum;
  double minimum;
  TORVANE_COMPARABLE(ScaleRange)
} ScaleRange;
TORVANE_SIZE(ScaleRange, 24);

typedef struct MajorIntervalInfo {
  short manual;
  short reserved[3];
  double interval;
  TORVANE_COMPARABLE(MajorIntervalInfo)
} MajorIntervalInfo;
TORVANE_SIZE(MajorIntervalInfo, 16);

typedef struct OrdinalScaleInfo {
  short majorStyle; /* GridStyle */
  short minorStyle; /* GridStyle */
  short minorCount;
  short majorStyleCopy;
  TORVANE_COMPARABLE(OrdinalScaleInfo)
} OrdinalScaleInfo;
TORVANE_SIZE(OrdinalScaleInfo, 8);

TORVANE_ENUM(TimeUnit, short){UNIT_DAY = 0, UNIT_MONTH = 1, UNIT_YEAR = 2};

/* The automatic fields read back as written until the chart is laid out, and then as the engine has chosen them. */
typedef struct TimeAxisInfo {
  short on;
  short reserved[3];
  double minimum; /* day serials of Make1900Date */
  double maximum;
  short baseUnit; /* TimeUnit, like the other units */
  short majorCount;
  short majorUnit;
  short minorCount;
  short minorUnit;
  short autoMinimum;
  short autoMaximum;
  short autoBaseUnit;
  short autoMajor;
  short autoMinor;
  short groupAxisNumeric;
  short reservedTail;
  TORVANE_COMPARABLE(TimeAxisInfo)
} TimeAxisInfo;
TORVANE_SIZE(TimeAxisInfo, 48);
TORVANE_OFFSET(TimeAxisInfo, groupAxisNumeric, 44);

/* The axis along which the gridlines on a wall of a 3D chart are spaced. */
TORVANE_ENUM(GridPlane, short){GRID_PLANE_SERIES = 0, GRID_PLANE_DATA = 1, GRID_PLANE_GROUP = 2};
enum { GRID_3D_OFF = 0, GRID_3D_ON = -1 };

/* One set of gridlines on one wall. Set `plane` before reading as well as before writing. */
typedef struct Grid3D {
  short plane; /* GridPlane */
  short on;    /* GRID_3D_ON or GRID_3D_OFF */
  TORVANE_COMPARABLE(Grid3D)
} Grid3D;

enum { QUADRANT_AT_PERCENT = 2 };

enum { AXIS_SLOT_COUNT = 3, AXIS_SLOT_TEXT_SIZE = 64, AXIS_SLOT_STEP_FACTOR = 15 };

/* Further settings of a numeric axis, which the engine keeps but does not draw. The arrays run from slot 2 to slot 0.
 */
typedef struct AxisSlotRecord {
  short slotShorts[AXIS_SLOT_COUNT];
  short reserved1;
  double value1;
  double value2;
  short slot2Flag;
  short slot0Flag;
  short short1;
  short short2;
  wchar_t slotTexts[AXIS_SLOT_COUNT][AXIS_SLOT_TEXT_SIZE];
  short short3;
  short short4;
  short short5;
  short short6;
  short reserved2;
  short step; /* times AXIS_SLOT_STEP_FACTOR */
  short short7;
  short short8;
  short flagOff;
  short short9;
  short reserved3[6];
} AxisSlotRecord;
TORVANE_SIZE(AxisSlotRecord, 448);
TORVANE_OFFSET(AxisSlotRecord, slotTexts, 32);
TORVANE_OFFSET(AxisSlotRecord, step, 426);

/* ---- Series ---- */

TORVANE_ENUM(SeriesLineFlag, short){SERIES_SHOW_MARKERS = 0x1, SERIES_SHOW_LINES = 0x2};

/* Both bits are set to break a line where a value is missing. */
enum { MISSING_DATA_BREAKS_LINES = 0x1 | 0x2 };

/* How a series of a 2D chart is drawn (ATTR_SERIES_DISPLAY): as one of the two other kinds of its chart type. */
TORVANE_ENUM(SeriesDisplayCode, short){
    SERIES_AS_CHART = 0,      BAR_SERIES_AS_LINE = 1,   BAR_SERIES_AS_AREA = 2,  AREA_SERIES_AS_LINE = 1,
    AREA_SERIES_AS_RISER = 2, LINE_SERIES_AS_RISER = 1, LINE_SERIES_AS_AREA = 2,
};

TORVANE_ENUM(MarkerShape, short){
    MARKER_RECTANGLE = 1,
    MARKER_X = 2,
    MARKER_THIN_PLUS = 3,
    MARKER_CIRCLE = 4,
    MARKER_DIAMOND = 5,
    MARKER_TRIANGLE = 8,
    MARKER_THICK_PLUS = 10,
    MARKER_SQUARE = 24,
    MARKER_STAR = 37,
    MARKER_BEVELED_BOX = 40,
    MARKER_REVERSE_BEVELED_BOX = 41,
};

/* A marker size is stored as this many times the size that the user sees. */
enum { MARKER_SIZE_FACTOR = 30 };

/* The shape of one series of a 3D chart (ATTR_3D_SERIES_SHAPE). */
TORVANE_ENUM(Series3DShape, short){
    SHAPE_3D_BAR = 0,           SHAPE_3D_GROUP_AREA = 1,      SHAPE_3D_GROUP_LINE = 2,
    SHAPE_3D_FLOATING_CUBE = 4, SHAPE_3D_FLOATING_SPHERE = 6, SHAPE_3D_ROUND_COLUMN = 9,
    SHAPE_3D_CONE = 10,         SHAPE_3D_AREA = 11,           SHAPE_3D_LINE = 12,
    SHAPE_3D_SCATTER = 14,
};

TORVANE_ENUM(ErrorBarType, short){
    ERROR_BAR_VALUE = 0,          ERROR_BAR_PERCENTAGE = 1, ERROR_BAR_DEVIATION = 2,
    ERROR_BAR_STANDARD_ERROR = 3, ERROR_BAR_CUSTOM = 4,
};
TORVANE_ENUM(ErrorBarDisplay, short){ERROR_BAR_BOTH = 0, ERROR_BAR_PLUS = 1, ERROR_BAR_MINUS = 2};
TORVANE_ENUM(ErrorBarDirection, short){ERROR_BAR_ALONG_Y = 0, ERROR_BAR_ALONG_X = 1};

/* The three error-bar records are keyed by their first two fields: set both before reading. */
typedef struct ErrorBarTypeInfo {
  short series;
  short direction; /* ErrorBarDirection */
  short type;      /* ErrorBarType */
} ErrorBarTypeInfo;

typedef struct ErrorBarDisplayInfo {
  short series;
  short direction;
  short reserved;
  short display; /* ErrorBarDisplay */
} ErrorBarDisplayInfo;

typedef struct ErrorBarValues {
  short series;
  short direction;
  short reserved1[2];
  double value; /* the specific value, the percentage or the custom upper value */
  double lowerValue;
  short reserved2;
  short deviations;
  short reserved3[2];
} ErrorBarValues;
TORVANE_OFFSET(ErrorBarValues, value, 8);
TORVANE_OFFSET(ErrorBarValues, deviations, 26);

/* ---- Data labels ---- */

TORVANE_ENUM(DataLabelContent, short){
    LABEL_VALUE = 0x1,       LABEL_TEXT = 0x2, /* the point's own label, else the series name */
    LABEL_ABSOLUTE = 0x4,                      /* in a stack: the value itself, not the running total */
    LABEL_STACK_TOTAL = 0x8, LABEL_BUBBLE_SIZE = 0x10, LABEL_PERCENT = 0x20, LABEL_CONTENT_CHOSEN = 0x100,
};

/* Where a data label stands along its riser, or beside its marker (low = below or left, high = above or right). */
TORVANE_ENUM(LabelPosition, short){
    LABEL_CENTER = 0, LABEL_OUTSIDE_LOW = 1, LABEL_INSIDE_LOW = 2, LABEL_INSIDE_HIGH = 3, LABEL_OUTSIDE_HIGH = 4,
};

TORVANE_ENUM(SliceLabelPosition, short){
    SLICE_LABEL_CENTER = 0,  SLICE_LABEL_OUTSIDE_EDGE = 1, SLICE_LABEL_INSIDE_EDGE = 3,
    SLICE_LABEL_OUTSIDE = 4, SLICE_LABEL_AT_SIDE = 5,
};

TORVANE_ENUM(StockLabel, short){STOCK_LABEL_HIGH = 0, STOCK_LABEL_LOW = 1, STOCK_LABEL_OPEN = 2, STOCK_LABEL_CLOSE = 3};

/* ---- Number formats ---- */

TORVANE_ENUM(NumberFormatKind, int32_t){
    NUMFMT_UNSET = 0,
    NUMFMT_GENERAL = 1,
    NUMFMT_NUMBER = 2,
    NUMFMT_SCIENTIFIC = 3,
    NUMFMT_PERCENT = 4,
    NUMFMT_FRACTION = 5,
    NUMFMT_CURRENCY = 6,
    NUMFMT_DATE = 7,
    NUMFMT_TIME = 8,
    NUMFMT_DATE_TIME = 9,
    NUMFMT_ZIP = 10,
    NUMFMT_ZIP_PLUS_4 = 11,
    NUMFMT_SOCIAL_SECURITY = 12,
    NUMFMT_PHONE = 13,
    NUMFMT_CUSTOM = 15,
};

enum {
  NUMFMT_NO_PERCENT_SIGN = 0x2, /* in `flags` */
  NUMFMT_NEUTRAL_LOCALE = 127,  /* in `currencyLocale`: the euro sign and the ISO codes */
  NUMFMT_PATTERN_SIZE = 32,
  NUMFMT_NAME_SIZE = 20,
  NUMFMT_CUSTOM_SIZE = 256,
};

/* Ids of the ready-made formats of GetAdvFormat. */
enum { NUMFMT_ID_GENERAL = 0, NUMFMT_ID_PERCENT = 12 };

typedef struct NumberFormat {
  int32_t kind;        /* NumberFormatKind */
  int32_t leadingZero; /* LOCALE_ILZERO */
  int32_t decimals;    /* for a fraction: its digits */
  int32_t reserved1[2];
  wchar_t exponentLetter[3];
  wchar_t reserved2;
  wchar_t decimalSeparator[4];
  wchar_t thousandSeparator[4]; /* empty for no grouping */
  int32_t reserved3;
  int32_t currencyDecimals;
  int32_t currencyGrouping;
  int32_t negativeCurrencyFormat; /* LOCALE_INEGCURR */
  int32_t positiveCurrencyFormat; /* LOCALE_ICURRENCY */
  wchar_t currencySymbol[5];
  wchar_t currencyDecimalSeparator[5];
  wchar_t currencyThousandSeparator[5];
  wchar_t timePattern[NUMFMT_PATTERN_SIZE];
  wchar_t datePattern[NUMFMT_PATTERN_SIZE];
  wchar_t reserved4[NUMFMT_NAME_SIZE];
  wchar_t abbreviationSuffix[NUMFMT_NAME_SIZE];
  wchar_t positiveColor[NUMFMT_NAME_SIZE];
  wchar_t negativeColor[NUMFMT_NAME_SIZE];
  wchar_t reserved5[21];
  int32_t flags;
  int32_t fractionDenominator; /* 0 lets the digits decide */
  double abbreviationDivisor;  /* 0 for none */
  int32_t negativeStyle;       /* 1: the colour alone marks a negative amount */
  int32_t currencyLocale;      /* a LANGID, or NUMFMT_NEUTRAL_LOCALE */
  wchar_t customFormat[NUMFMT_CUSTOM_SIZE];
} NumberFormat;
TORVANE_SIZE(NumberFormat, 960);
TORVANE_OFFSET(NumberFormat, exponentLetter, 20);
TORVANE_OFFSET(NumberFormat, thousandSeparator, 36);
TORVANE_OFFSET(NumberFormat, currencyDecimals, 48);
TORVANE_OFFSET(NumberFormat, currencySymbol, 64);
TORVANE_OFFSET(NumberFormat, timePattern, 94);
TORVANE_OFFSET(NumberFormat, datePattern, 158);
TORVANE_OFFSET(NumberFormat, abbreviationSuffix, 262);
TORVANE_OFFSET(NumberFormat, negativeColor, 342);
TORVANE_OFFSET(NumberFormat, flags, 424);
TORVANE_OFFSET(NumberFormat, abbreviationDivisor, 432);
TORVANE_OFFSET(NumberFormat, customFormat, 448);

/* ---- Gauges ---- */

enum { GAUGE_BAND_COUNT = 5, GAUGE_THICKNESS_FACTOR = 20 };

typedef struct GaugeBand {
  short on;
  short reserved[3];
  double start;
  double end;
} GaugeBand;

typedef struct GaugeInfo {
  short startAngle; /* degrees clockwise from twelve o'clock */
  short stopAngle;
  short thickness; /* of the ring, times GAUGE_THICKNESS_FACTOR */
  short reserved[5];
  GaugeBand bands[GAUGE_BAND_COUNT];
  short reservedTail[4];
} GaugeInfo;
TORVANE_SIZE(GaugeInfo, 144);
TORVANE_OFFSET(GaugeInfo, bands, 16);

/* ---- 3D view and lighting ---- */

/* Indexes the walls of a View3DRecord. */
enum { CUBE_X = 0, CUBE_Y = 1, CUBE_Z = 2, CUBE_AXIS_COUNT = 3 };

typedef struct View3DRecord {
  int32_t rotationX; /* hundredths of a degree: tilt towards the viewer, turn, roll */
  int32_t rotationY;
  int32_t rotationZ;
  int32_t moveX; /* along the cube's axes, in the units of the walls */
  int32_t moveY;
  int32_t moveZ;
  int32_t panX; /* thousandths of the plot, to the right and up */
  int32_t panY;
  int32_t zoom;        /* 1000 fits the plot */
  int32_t perspective; /* 0 (parallel) to 100 */
  int32_t reserved[17];
  int32_t wallLength[CUBE_AXIS_COUNT];
  int32_t wallThickness[CUBE_AXIS_COUNT];
  int32_t reservedTail;
  TORVANE_COMPARABLE(View3DRecord)
} View3DRecord;
TORVANE_SIZE(View3DRecord, 136);
TORVANE_OFFSET(View3DRecord, wallLength, 108);
TORVANE_OFFSET(View3DRecord, wallThickness, 120);

enum { LIGHT_COUNT = 3 };

typedef struct LightRecord {
  short on;
  short reserved[3];
  double red; /* 0 to 1, like green and blue */
  double green;
  double blue;
  double diffuse;
  double specular;
  double x; /* along the viewer's axes, -20 to 20 */
  double y;
  double z;
  double reservedTail[3];
} LightRecord;
TORVANE_SIZE(LightRecord, 96);
TORVANE_OFFSET(LightRecord, x, 48);

typedef struct MaterialRecord {
  double reserved[6];
  double shininess; /* 0 to 40 */
  double reservedTail[3];
} MaterialRecord;
TORVANE_SIZE(MaterialRecord, 80);
TORVANE_OFFSET(MaterialRecord, shininess, 48);

/* ---- Visual effects ---- */

enum { OPACITY_FULL = 255, MIN_GLOW_THICKNESS = 1, MAX_GLOW_THICKNESS = 20 };
TORVANE_ENUM(GlowMode, short){GLOW_OUTER = 1, GLOW_INNER = 2, GLOW_BOTH = 3};
TORVANE_ENUM(SeriesPosition, short){SERIES_AT_INITIAL_POSITION = 0, SERIES_ON_TOP = 1, SERIES_ON_BOTTOM = 2};
