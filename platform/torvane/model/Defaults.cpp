/*
 * Supplies the document that a new graph starts with, and the defaults that depend on an element,
 * the chart type or the document's height. When nothing is stored for a key, Graph::Read copies
 * the attribute table's default into a buffer and has it refined here, mostly from tables searched
 * by object id. Some defaults are derived from other attributes through Graph::Get, which can lead
 * back into this code. Graph::Store asks whether a default is fixed before it leaves out a value
 * that equals it, so the two switches over attributes have to be kept in step.
 */
#include "torvane/model/Defaults.h"

#include <torvane/drawenv.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "torvane/model/Colors.h"

namespace torvane {
namespace {

// 160 by 120 millimetres.
constexpr Document::Size kDocumentSize{16000, 12000};
constexpr short kHistogramGap = 5;

/// The background, ten colours that neighbour well, the same lighter and darker, and a grey.
constexpr unsigned kScheme[TV_SCHEME_SIZE] = {
    0xFFFFFF, 0x3574B5, 0xE8863A, 0x4FA265, 0xCF4B4B, 0x8468B3, 0x35A3B0, 0xE0B432, 0xD171A4, 0x8C6A4F, 0x7F8C99,
    0x8FB5DD, 0xF4BC8E, 0x9DCFAA, 0xE59A9A, 0xBBACD6, 0x8ED0D7, 0xEFD78A, 0xE7B1CE, 0xC0AA98, 0xB9C1C8, 0x214A75,
    0x9E561C, 0x30683F, 0x8A2C2C, 0x543F78, 0x1F6971, 0x94741A, 0x8F4069, 0x5A4230, 0x4E5862, 0x333333};

constexpr const wchar_t* kSampleTitle = L"Sales by Region";
constexpr const wchar_t* kSampleSeries[] = {L"North", L"South", L"West"};
constexpr const wchar_t* kSampleGroups[] = {L"Q1", L"Q2", L"Q3", L"Q4"};
// The bounds come from the label lists, so a label added without its numbers gives zeros, while
// surplus numbers do not compile.
constexpr double kSampleValues[std::size(kSampleSeries)][std::size(kSampleGroups)] = {
    {42, 55, 61, 74}, {30, 38, 52, 47}, {18, 27, 33, 58}};

/// The default of the objects from `first` to `last`.
template <class T>
struct ObjectDefault {
  // Both ends are included, so a range row relies on the numeric order of the object ids and also
  // takes in any id that lies between them.
  short first;
  short last;
  T value;

  constexpr ObjectDefault(int object, T ownValue) : ObjectDefault(object, object, ownValue) {}
  constexpr ObjectDefault(int firstObject, int lastObject, T ownValue)
      : first(static_cast<short>(firstObject)), last(static_cast<short>(lastObject)), value(ownValue) {}
};

constexpr EngineColor kWallColor = Rgb(0xF2F2F2);
constexpr EngineColor kEdgeColor = Rgb(0xBFBFBF);
constexpr EngineColor kMajorGridColor = Rgb(0xD0D0D0);
constexpr EngineColor kMinorGridColor = Rgb(0xE4E4E4);
constexpr EngineColor kInkColor = Rgb(0x404040);

// Risers have no row here, because RefineDefault takes their colour from the scheme before it
// searches this table.
constexpr ObjectDefault<EngineColor> kFillColors[] = {
    {OBJ_3D_FLOOR, OBJ_3D_FLOOR_RIGHT_EDGE, kWallColor},
    {OBJ_3D_LEFT_WALL, OBJ_3D_LEFT_WALL_SIDE_EDGE, kWallColor},
    {OBJ_3D_RIGHT_WALL, OBJ_3D_RIGHT_WALL_SIDE_EDGE, kWallColor},
    {OBJ_GAUGE_HUB, kInkColor},
    {OBJ_GAUGE_BAND_FIRST, Rgb(0xD9534F)},
    {OBJ_GAUGE_BAND_FIRST + 1, Rgb(0xF0954A)},
    {OBJ_GAUGE_BAND_FIRST + 2, Rgb(0xF2D04B)},
    {OBJ_GAUGE_BAND_FIRST + 3, Rgb(0xA3C95B)},
    {OBJ_GAUGE_BAND_LAST, Rgb(0x4FA265)},
};

constexpr ObjectDefault<short> kFillModes[] = {
    {OBJ_BACKGROUND, PAINT_COLOR},
    {OBJ_SERIES_RISER, PAINT_COLOR},
    {OBJ_GAUGE_HUB, PAINT_COLOR},
    {OBJ_GAUGE_BAND_FIRST, OBJ_GAUGE_BAND_LAST, PAINT_COLOR},
    {OBJ_3D_FLOOR, OBJ_3D_FLOOR_RIGHT_EDGE, PAINT_COLOR},
    {OBJ_3D_LEFT_WALL, OBJ_3D_LEFT_WALL_SIDE_EDGE, PAINT_COLOR},
    {OBJ_3D_RIGHT_WALL, OBJ_3D_RIGHT_WALL_SIDE_EDGE, PAINT_COLOR},
};

constexpr ObjectDefault<short> kLineModes[] = {
    {OBJ_BACKGROUND, OBJ_FRAME, PAINT_NONE},
    {OBJ_SERIES_RISER, PAINT_NONE},
    {OBJ_GAUGE_HUB, PAINT_NONE},
    {OBJ_GAUGE_BAND_FIRST, OBJ_GAUGE_BAND_LAST, PAINT_NONE},
};

// The lines that IsLineOfSeries names never reach this table; they follow the fill of their series
// instead.
constexpr ObjectDefault<EngineColor> kLineColors[] = {
    {OBJ_BACKGROUND, OBJ_FRAME, kEdgeColor},
    {OBJ_LEGEND_BOX, kEdgeColor},
    {OBJ_SERIES_RISER, kInkColor},
    {OBJ_ERROR_BAR, kInkColor},
    {OBJ_3D_RISER_GRID_X, OBJ_3D_RISER_GRID_Z, Rgb(0x000000)},
    {OBJ_TREND_EXPONENTIAL, OBJ_TREND_CURVE, kInkColor},
    {OBJ_Y1_CUSTOM_LINE, OBJ_Z_CUSTOM_LINE, Rgb(0xC0392B)},
    {OBJ_GROUP_MAJOR_GRID, kMajorGridColor},
    {OBJ_SERIES_MAJOR_GRID, kMajorGridColor},
    {OBJ_X_MAJOR_GRID, kMajorGridColor},
    {OBJ_Y1_MAJOR_GRID, kMajorGridColor},
    {OBJ_Y2_MAJOR_GRID, kMajorGridColor},
    {OBJ_GROUP_MINOR_GRID, kMinorGridColor},
    {OBJ_SERIES_MINOR_GRID, kMinorGridColor},
    {OBJ_X_MINOR_GRID, kMinorGridColor},
    {OBJ_Y1_MINOR_GRID, kMinorGridColor},
    {OBJ_Y2_MINOR_GRID, kMinorGridColor},
    {OBJ_3D_FLOOR, OBJ_3D_FLOOR_RIGHT_EDGE, kEdgeColor},
    {OBJ_3D_LEFT_WALL, OBJ_3D_LEFT_WALL_SIDE_EDGE, kEdgeColor},
    {OBJ_3D_RIGHT_WALL, OBJ_3D_RIGHT_WALL_SIDE_EDGE, kEdgeColor},
    {OBJ_3D_FLOOR_GRID, OBJ_3D_RIGHT_WALL_GRID, Rgb(0xD0D0D0)},
};

constexpr ObjectDefault<short> kLineWidths[] = {
    {OBJ_SERIES_LINE, 200},
    {OBJ_STOCK_RANGE_LINE, OBJ_STOCK_CLOSE_TICK, 150},
    {OBJ_TREND_EXPONENTIAL, OBJ_TREND_POLYNOMIAL, 150},
    {OBJ_TREND_MOVING_AVERAGE, 150},
    {OBJ_Y1_CUSTOM_LINE, OBJ_Z_CUSTOM_LINE, 150},
    {OBJ_GROUP_MAJOR_GRID, OBJ_GROUP_MINOR_GRID, 50},
    {OBJ_SERIES_MAJOR_GRID, OBJ_SERIES_MINOR_GRID, 50},
    {OBJ_X_MAJOR_GRID, OBJ_X_MINOR_GRID, 50},
    {OBJ_Y1_MAJOR_GRID, OBJ_Y1_MINOR_GRID, 50},
    {OBJ_Y2_MAJOR_GRID, OBJ_Y2_MINOR_GRID, 50},
    {OBJ_3D_FLOOR_GRID, OBJ_3D_RIGHT_WALL_GRID, 50},
    {OBJ_3D_RISER_GRID_X, OBJ_3D_RISER_GRID_Z, 50},
};

// Also hundredths of a point, so the title has 14 points.
constexpr ObjectDefault<short> kFontSizes[] = {
    {OBJ_TITLE, 1400},     {OBJ_SUBTITLE, 1000},   {OBJ_FOOTNOTE, 800},
    {OBJ_DATA_LABEL, 800}, {OBJ_STACK_LABEL, 800}, {OBJ_TREND_TEXT, 800},
};
constexpr ObjectDefault<short> kTextStyles[] = {{OBJ_TITLE, TEXT_STYLE_BOLD},
                                                {OBJ_STACK_LABEL, TEXT_STYLE_BOLD},
                                                {OBJ_TOTAL_LABEL, TEXT_STYLE_BOLD},
                                                {OBJ_GAUGE_VALUE, TEXT_STYLE_BOLD}};
constexpr ObjectDefault<short> kTextAlignments[] = {{OBJ_FOOTNOTE, TEXT_ALIGN_LEFT},
                                                    {OBJ_LEGEND_TEXT, TEXT_ALIGN_LEFT}};
constexpr ObjectDefault<EngineColor> kTextColors[] = {{OBJ_TITLE, Rgb(0x262626)}};

// Only the exceptions are listed; ShapeOf3DChart gives bars to the rest.
constexpr std::pair<short, short> kShapesOf3DCharts[] = {
    {MINOR_3D_FLOATING_CUBE, SHAPE_3D_FLOATING_CUBE},
    {MINOR_3D_FLOATING_SPHERE, SHAPE_3D_FLOATING_SPHERE},
    {MINOR_3D_ROUND_COLUMN, SHAPE_3D_ROUND_COLUMN},
    {MINOR_3D_CONE, SHAPE_3D_CONE},
    {MINOR_3D_SERIES_AREA, SHAPE_3D_AREA},
    {MINOR_3D_SERIES_LINE, SHAPE_3D_LINE},
    {MINOR_3D_GROUP_AREA, SHAPE_3D_GROUP_AREA},
    {MINOR_3D_GROUP_LINE, SHAPE_3D_GROUP_LINE},
    {MINOR_3D_SCATTER, SHAPE_3D_SCATTER},
};

// Copies as many bytes as T has into an untyped buffer, so T has to be the very type of the
// attribute. A wider type would write past the end of the caller's variable.
template <class T>
void Put(void* value, const T& newValue) {
  std::memcpy(value, &newValue, sizeof newValue);
}

template <class T, size_t N>
void Pick(const ObjectDefault<T> (&defaults)[N], Element element, void* value) {
  // The first row that contains the object wins. Without one the buffer is left alone, and the
  // attribute table's default stands.
  for (const ObjectDefault<T>& row : defaults) {
    if (element.object >= row.first && element.object <= row.last) return Put(value, row.value);
  }
}

EngineColor SchemeColor(const Graph& graph, Element element) {
  // A point takes the colour of its series unless the chart is coloured by group; an element that
  // names a group but no series takes the group's. Both indexes are turned into data order, so
  // colours stay with their data when the order is reversed.
  const bool byGroup = element.group >= 0 && (element.series < 0 || graph.IsColoredByGroup());
  const int index = byGroup ? graph.DataGroup(element.group) : std::max(0, graph.DataSeries(element.series));
  // Entry 0 is the background and is skipped. With 32 entries, index 0 gives entry 1, index 30
  // gives entry 31, and index 31 starts again at entry 1.
  return graph.Content().scheme[1 + index % (TV_SCHEME_SIZE - 1)];
}

bool IsLineOfSeries(short object) {
  return object == OBJ_SERIES_LINE || object == OBJ_3D_SCATTER_LINE ||
         (object >= OBJ_STOCK_RANGE_LINE && object <= OBJ_STOCK_CLOSE_TICK);
}

bool HasUnconnectedPoints(const Graph& graph) {
  return graph.Kind() == ChartKind::Scatter || graph.Kind() == ChartKind::Bubble;
}

short InVirtualUnits(const Graph& graph, short hundredthsOfPoint) {
  const double units = hundredthsOfPoint / 100.0 * VirtualUnitsPerPoint(graph);
  // The clamp comes before the narrowing, because a low document makes a point worth many units
  // and the result might not fit a short.
  return static_cast<short>(std::lround(std::clamp<double>(units, 0, SHRT_MAX)));
}

}  // namespace

Document DefaultDocument() {
  Document document;
  document.size = kDocumentSize;
  std::ranges::transform(kScheme, document.scheme.begin(), Rgb);
  document.titles[static_cast<size_t>(Title::Main)] = kSampleTitle;

  DataSheet& sheet = document.sheet;
  const int rows = std::ssize(kSampleSeries);
  const int columns = std::ssize(kSampleGroups);
  // DataCell counts from the first cell of the range, so three series and four groups end at
  // DataCell(2, 3).
  sheet.range.last = sheet.DataCell(rows - 1, columns - 1);
  for (int column = 0; column < columns; ++column) sheet.SetText(sheet.ColumnLabelCell(column), kSampleGroups[column]);
  for (int row = 0; row < rows; ++row) {
    sheet.SetText(sheet.RowLabelCell(row), kSampleSeries[row]);
    for (int column = 0; column < columns; ++column) {
      sheet.SetNumber(sheet.DataCell(row, column), kSampleValues[row][column]);
    }
  }
  return document;
}

// An attribute or object without a rule here leaves the buffer untouched. A rule that reads other
// attributes must not lead back to itself: one for ATTR_CHART_TYPE that called Type() would never
// end.
void RefineDefault(const Graph& graph, GraphAttrId attribute, Element element, void* value) {
  switch (attribute) {
    case ATTR_FILL_MODE: return Pick(kFillModes, element, value);
    case ATTR_FILL_COLOR:
      if (element.object == OBJ_SERIES_RISER) return Put(value, SchemeColor(graph, element));
      return Pick(kFillColors, element, value);
    case ATTR_LINE_MODE:
      // A hollow candle is nothing but its outline.
      if (element.object == OBJ_SERIES_RISER && graph.Kind() == ChartKind::Stock) return;
      return Pick(kLineModes, element, value);
    case ATTR_LINE_COLOR:
      if (!IsLineOfSeries(element.object)) return Pick(kLineColors, element, value);
      // Asking through Get, not SchemeColor, lets a line follow a fill colour that was written for
      // its series or point.
      return Put(value, graph.Get(ATTR_FILL_COLOR, {OBJ_SERIES_RISER, element.series, element.group}));
    case ATTR_LINE_WIDTH_POINTS: return Pick(kLineWidths, element, value);
    // Converts whatever width in points holds for the element, written or default, so the two
    // units agree until a virtual width is written.
    case ATTR_LINE_WIDTH_VIRTUAL: return Put(value, InVirtualUnits(graph, graph.Get(ATTR_LINE_WIDTH_POINTS, element)));
    case ATTR_FONT_SIZE_POINTS: return Pick(kFontSizes, element, value);
    case ATTR_FONT_SIZE_VIRTUAL: return Put(value, InVirtualUnits(graph, graph.Get(ATTR_FONT_SIZE_POINTS, element)));
    case ATTR_TEXT_STYLE: return Pick(kTextStyles, element, value);
    case ATTR_TEXT_ALIGNMENT: return Pick(kTextAlignments, element, value);
    case ATTR_TEXT_COLOR: return Pick(kTextColors, element, value);
    case ATTR_GAP_WIDTH:
      if (graph.Kind() == ChartKind::Histogram) Put(value, kHistogramGap);
      return;
    case ATTR_MARKER_SHAPE:
      // The explicit short fixes the number of bytes written, whatever type the constant has.
      if (HasUnconnectedPoints(graph)) Put<short>(value, MARKER_CIRCLE);
      return;
    case ATTR_SERIES_LINE_FLAGS:
      if (HasUnconnectedPoints(graph)) Put(value, SeriesValue{0, SERIES_SHOW_MARKERS});
      return;
    case ATTR_3D_SERIES_SHAPE: return Put(value, SeriesValue{0, ShapeOf3DChart(graph)});
  }
}

bool HasFixedDefault(GraphAttrId attribute, const StoreKey& key) {
  // A key without an object covers objects whose defaults differ, such as the title at 1400 and
  // the footnote at 800.
  const bool namesObject = key.object != StoreKey::kAny;
  switch (attribute) {
    case ATTR_FILL_COLOR: return namesObject && key.object != OBJ_SERIES_RISER;
    case ATTR_LINE_COLOR: return namesObject && !IsLineOfSeries(key.object);
    case ATTR_FILL_MODE:
    case ATTR_LINE_MODE:
    case ATTR_LINE_WIDTH_POINTS:
    case ATTR_FONT_SIZE_POINTS:
    case ATTR_TEXT_STYLE:
    case ATTR_TEXT_ALIGNMENT:
    case ATTR_TEXT_COLOR: return namesObject;
    // These vary with the document's height or the chart type. If a circle written on a scatter
    // chart were left out as equal to the default, it would be lost on changing to a line chart.
    case ATTR_LINE_WIDTH_VIRTUAL:
    case ATTR_FONT_SIZE_VIRTUAL:
    case ATTR_GAP_WIDTH:
    case ATTR_MARKER_SHAPE:
    case ATTR_SERIES_LINE_FLAGS:
    case ATTR_3D_SERIES_SHAPE: return false;
    // Holds for attributes that RefineDefault has no case for. One that gains a case there needs
    // one here too, or it is taken as fixed.
    default: return true;
  }
}

short ShapeOf3DChart(const Graph& graph) {
  for (const auto& [minor, shape] : kShapesOf3DCharts) {
    // Major and minor are compared together, so a chart that is not 3D matches no row, even if its
    // minor number is in the table.
    if (graph.Type() == ChartType{MAJOR_3D, minor}) return shape;
  }
  return SHAPE_3D_BAR;
}

double VirtualUnitsPerPoint(const Graph& graph) {
  // The height of the document spans twice TV_VIRTUAL_EXTENT. A height of 12000 is about 340
  // points, so a point is about 1/340 of that span, and half as much at 24000. The height must not
  // be zero.
  return 2 * TV_VIRTUAL_EXTENT * kDocumentUnitsPerPoint / graph.Content().size.height;
}

}  // namespace torvane
