/*
 * Draws charts with bars, lines, areas, markers and time axes into pictures and checks where their
 * parts land and which pixels change. A test builds a Chart, alters it with Set or with stored
 * Change functions, and makes a Drawing of it, which is then asked for rectangles, for single
 * pixels or for its likeness to another Drawing. Heights are turned back into data values by
 * ValuesOf, which works only on a scale whose ends the test knows, so most such tests fix the
 * range first. The last two tests feed in extreme data, sizes and settings, where coming through
 * the drawing is what counts.
 */
#include <torvane/format.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Drawing.h"

namespace test {
namespace {

constexpr ChartType kColumn{MAJOR_BAR, MINOR_CLUSTERED};
constexpr ChartType kStacked{MAJOR_BAR, MINOR_STACKED};
constexpr ChartType kPercent{MAJOR_BAR, MINOR_PERCENT};
constexpr ChartType kSplit{MAJOR_BAR, MINOR_CLUSTERED_SPLIT};
constexpr ChartType kLine{MAJOR_LINE, MINOR_OVERLAID};
constexpr ChartType kArea{MAJOR_AREA, MINOR_STACKED};
constexpr ChartType kScatter{MAJOR_SPECIAL, MINOR_SCATTER};
constexpr ChartType kBubble{MAJOR_SPECIAL, MINOR_BUBBLE};
constexpr ChartType kStock{MAJOR_SPECIAL, MINOR_STOCK};
constexpr ChartType kCandle{MAJOR_SPECIAL, MINOR_STOCK_CANDLE};
constexpr ChartType kHistogram{MAJOR_SPECIAL, MINOR_HISTOGRAM};
constexpr ChartType kWaterfall{MAJOR_SPECIAL, MINOR_WATERFALL};
constexpr ChartType kGantt{MAJOR_SPECIAL, MINOR_GANTT};
// OddDataAndSizesAreDrawnWithoutHarm walks this list, so a type added above is not drawn with odd
// data until it is entered here too.
constexpr ChartType kAllTypes[] = {kColumn, kStacked, kPercent, kSplit,     kLine,      kArea, kScatter,
                                   kBubble, kStock,   kCandle,  kHistogram, kWaterfall, kGantt};

using Change = std::function<void(Chart&)>;

// T is deduced from the attribute alone, because type_identity_t takes the value out of deduction.
// That lets a row pass a braced record or a plain int for a short. The lambda captures by copy, so
// the Change can be kept in a table after the arguments are gone.
template <class T>
Change To(Attr<T> attribute, const std::type_identity_t<T>& value, Ids ids = {}) {
  return [=](Chart& chart) { chart.Set(attribute, value, ids); };
}

// The record holds the maximum before the minimum, the reverse of the parameters here.
void FixRange(Chart& chart, double minimum, double maximum) {
  chart.Set(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, maximum, minimum});
}

// The values that the bottom and the top of a rectangle stand for on a scale from `minimum` to `maximum`.
std::pair<long, long> ValuesOf(const Drawing& drawing, const RECT& rect, double minimum, double maximum) {
  // A drawing without a frame makes value() throw, which fails the test at once.
  const RECT frame = drawing.Find(OBJ_FRAME).value();
  // Pixels count downwards, so the height is measured up from the bottom of the frame. With a
  // frame from 100 to 400 and a scale from -10 to 20, y = 300 is a third of the way up and gives
  // 0, and y = 240 gives 6. Rounding to whole values absorbs the pixel grid, so expected values
  // have to be whole numbers.
  const auto value = [&](LONG y) {
    return std::lround(std::lerp(minimum, maximum, static_cast<double>(frame.bottom - y) / (frame.bottom - frame.top)));
  };
  return {value(rect.bottom), value(rect.top)};
}

TEST(Cartesian, RisersStandWhereTheirValuesSay) {
  // Each span is worked out from the data set below. In the first group the stack holds 2, 6 and
  // 3, so series 1 spans 2 to 8; moving series 0 to the top puts it on 6 + 3, from 9 to 11. In the
  // second group series 2 stands on 5 and not on 1, as the -4 is stacked downwards from zero. The
  // waterfall goes up to 6 and then down by 4, to 2; starting from the minimum moves the foot of
  // its first step and leaves the second at 2 to 6.
  const struct {
    ChartType type;
    Change change;
    short series, group;
    std::pair<long, long> span;
  } cases[] = {
      {kColumn, {}, 1, 0, {0, 6}},
      {kColumn, {}, 1, 1, {-4, 0}},
      {kColumn, To(ATTR_DATA_BASE, DATA_FROM_MINIMUM), 1, 1, {-10, -4}},
      {kStacked, {}, 1, 0, {2, 8}},
      {kStacked, {}, 2, 1, {5, 6}},
      {kStacked, To(ATTR_SERIES_POSITION, SERIES_ON_TOP, {OBJ_SERIES_RISER, 0}), 0, 0, {9, 11}},
      {kStacked, To(ATTR_SERIES_POSITION, SERIES_ON_BOTTOM, {OBJ_SERIES_RISER, 2}), 2, 0, {0, 3}},
      {kStacked, To(ATTR_SUPPRESSED, TRUE, {OBJ_SERIES_RISER, 1}), 2, 0, {2, 5}},
      {kWaterfall, {}, 1, 1, {2, 6}},
      {kWaterfall, To(ATTR_DATA_BASE, DATA_FROM_MINIMUM), 1, 0, {-10, 6}},
      {kWaterfall, To(ATTR_DATA_BASE, DATA_FROM_MINIMUM), 1, 1, {2, 6}},
  };
  for (const auto& row : cases) {
    Chart chart = ChartOfType(row.type);
    chart.SetData({{2, 5}, {6, -4}, {3, 1}});
    FixRange(chart, -10, 20);
    // Rows with {} hold an empty function, and calling one would throw.
    if (row.change) row.change(chart);
    const Drawing drawing(chart);
    // The loop variable is a reference into the array, so the subtraction gives the index of the
    // row.
    EXPECT_EQ(ValuesOf(drawing, drawing.Riser(row.series, row.group), -10, 20), row.span) << "case " << &row - cases;
  }
}

// Each lane of a cluster hides the side that the lane before it shows towards it, so the last lane is painted last.
// At the widest gap the lanes are narrower than a pixel and share the same ones, and still the last lane shows.
TEST(Cartesian, ClusteredRisersWithDepthArePaintedFromTheFarLane) {
  // The engine's colours have 16 bits to a channel and COLORREF has 8, so kGreen's 0xFF00 is
  // expected back as 0xFF.
  constexpr COLORREF kNearest = RGB(0, 0xFF, 0);
  for (const short gap : {30, 99}) {
    Chart chart = ChartOfType(kColumn);
    // The nearest riser is the shortest, so that an order by length paints the others over it.
    chart.SetData({{8, 8, 8}, {7, 7, 7}, {2, 2, 2}});
    chart.Set(ATTR_USE_DEPTH, TRUE);
    chart.Set(ATTR_DEPTH, 80);
    chart.Set(ATTR_GAP_WIDTH, gap);
    chart.Set(ATTR_FILL_COLOR, kGreen, {OBJ_SERIES_RISER, 2});
    const Drawing drawing(chart);
    for (const short group : {0, 1, 2}) {
      const RECT nearest = drawing.Riser(2, group);
      // Two pixels above its foot, even the shortest riser covers the point. Another colour there
      // means that a farther lane was painted later.
      EXPECT_EQ(drawing.At(nearest.left, nearest.bottom - 2), kNearest) << "gap " << gap << ", group " << group;
    }
  }
}

TEST(Cartesian, ARiserShapedAsAMarkerCarriesItOnItsEnd) {
  for (const ChartType type : {kColumn, kWaterfall}) {
    SCOPED_TRACE(testing::Message() << "minor " << type.minor);
    const auto drawn = [type](short shape) {
      Chart chart = ChartOfType(type);
      chart.SetData({{2, 5}, {6, -4}, {3, 1}});
      // The ends at 6 and -4 keep clear of the bounds, so a marker that reaches past them is not
      // cut off by the edge of the plot.
      FixRange(chart, -10, 20);
      chart.Set(ATTR_MARKER_SHAPE, shape, {OBJ_SERIES_RISER, 1});
      return chart;
    };
    const Chart plainChart = drawn(MARKER_RECTANGLE);
    const Drawing plain(plainChart);
    // Declared before `shaped`, so the charts outlive the drawings made from them. Growth of the
    // vector moves the Chart objects, but the graphs they own stay at their addresses.
    std::vector<Chart> charts;
    std::vector<Drawing> shaped;
    for (const short shape : {MARKER_CIRCLE, MARKER_STAR, MARKER_TRIANGLE, MARKER_X}) {
      const Chart& chart = charts.emplace_back(drawn(shape));
      Drawing drawing(chart);
      // Up from the first riser, which rises, and down from the second of a column chart, which falls.
      EXPECT_LT(drawing.Riser(1, 0).top, plain.Riser(1, 0).top) << shape;
      EXPECT_EQ(drawing.Riser(1, 0).bottom, plain.Riser(1, 0).bottom) << shape;
      if (type == kColumn) {
        EXPECT_GT(drawing.Riser(1, 1).bottom, plain.Riser(1, 1).bottom) << shape;
      }
      // The shape was set for series 1 alone, so its neighbour has to keep its height.
      EXPECT_EQ(drawing.Riser(0, 0).top, plain.Riser(0, 0).top) << "another series, " << shape;
      // Comparing with the earlier drawings covers every pair of shapes once. The new drawing
      // joins the list afterwards, or it would be compared with itself.
      for (const Drawing& other : shaped) EXPECT_FALSE(drawing.LooksLike(other)) << shape;
      shaped.push_back(std::move(drawing));
    }
  }
}

TEST(Cartesian, APercentStackFillsThePlotAndSplitAxesShareIt) {
  Chart chart = ChartOfType(kPercent);
  chart.SetData({{1}, {3}});
  const Drawing percent(chart);
  // The values 1 and 3 add up to 4, which fills the plot. Read on a scale from 0 to 4, the upper
  // riser therefore runs from 1 to 4, the same as 25 to 100 percent.
  EXPECT_EQ(ValuesOf(percent, percent.Riser(1, 0), 0, 4), std::pair(1L, 4L));

  chart.Set(ATTR_CHART_TYPE, kSplit);
  chart.Set(ATTR_SERIES_ON_Y2, {1, TRUE});
  const Drawing split(chart);
  // A smaller y is higher up: the whole riser on the first axis has to end above the top of the
  // one on the second axis, so the two halves do not mix.
  EXPECT_LT(split.Riser(0, 0).bottom, split.Riser(1, 0).top);
}

TEST(Cartesian, AValueOutOfScaleIsCutOffOrLeftOut) {
  Chart chart;
  chart.SetData({{5, 50}});
  FixRange(chart, 0, 10);
  const Drawing cut(chart);
  // The value 50 is five times the maximum, and its riser is cut at 10 and fills the full height.
  EXPECT_EQ(ValuesOf(cut, cut.Riser(0, 1), 0, 10), std::pair(0L, 10L));

  chart.Set(ATTR_Y1_OUT_OF_SCALE, OUT_OF_SCALE_HIDDEN);
  const Drawing hidden(chart);
  // The value 5 lies within the scale and keeps its riser, which shows that hiding applies to
  // single values and not to the series.
  EXPECT_TRUE(hidden.Find(OBJ_SERIES_RISER, 0, 0));
  EXPECT_FALSE(hidden.Find(OBJ_SERIES_RISER, 0, 1));
}

TEST(Cartesian, TrendlinesFitTheirData) {
  // The spans are the lowest and highest points of the fitted curves, with the groups at x = 1 to
  // 4. The line has a mean of 8 and a slope of 3.2, so it runs from 3.2 to 12.8, rounded to 3 and
  // 13. The parabola is 8(x - 2.5)² + 1, lowest at 1 between the two middle groups. The others
  // follow 2 to the power x and 3 + 10 ln x. Averages over two neighbours are 6, 8 and 10; over
  // three they are 6 and 10, with the same span.
  const struct {
    Attr<short> trend;
    short object;
    std::vector<double> data;
    std::pair<long, long> span;
  } cases[] = {
      {ATTR_TREND_LINEAR, OBJ_TREND_LINEAR, {2, 10, 6, 14}, {3, 13}},
      {ATTR_TREND_POLYNOMIAL, OBJ_TREND_POLYNOMIAL, {19, 3, 3, 19}, {1, 19}},
      {ATTR_TREND_EXPONENTIAL, OBJ_TREND_EXPONENTIAL, {2, 4, 8, 16}, {2, 16}},
      {ATTR_TREND_LOGARITHMIC, OBJ_TREND_LOGARITHMIC, {3, 9.93, 13.99, 16.86}, {3, 17}},
      {ATTR_TREND_MOVING_AVERAGE, OBJ_TREND_MOVING_AVERAGE, {2, 10, 6, 14}, {6, 10}},
  };
  for (const auto& [trend, object, data, span] : cases) {
    Chart chart = ChartOfType(kLine);
    chart.SetData({data});
    FixRange(chart, 0, 20);
    chart.Set(trend, TRUE);
    // The line's end at 3.2 is only 0.3 away from rounding to another value, so a few stray pixels
    // matter here. The large picture makes a pixel worth less of a value.
    const Drawing drawing(chart, {800, 600});
    EXPECT_EQ(ValuesOf(drawing, drawing.Find(object, 0).value(), 0, 20), span) << object;
  }
}

TEST(Cartesian, PlacementPutsTheLegendOnItsSideOnlyWhenAskedTo) {
  Chart chart;
  // This one drawing is asked again after each placement below, so its Find has to report the
  // places as they are at that moment, not those at the time it was made.
  const Drawing before(chart);
  // The left side is passed here as well, but the flags name the title alone, so the legend has to
  // stay on the right.
  PlaceDefaultElements(before.Env(), chart, TV_PLACE_ALWAYS | TV_PLACE_TITLE, PLACEMENT_LEGEND_LEFT);
  EXPECT_GT(before.Find(OBJ_LEGEND_BOX)->left, before.Find(OBJ_FRAME)->right);
  PlaceDefaultElements(before.Env(), chart, TV_PLACE_ALWAYS | TV_PLACE_LEGEND, PLACEMENT_LEGEND_LEFT);
  EXPECT_LT(before.Find(OBJ_LEGEND_BOX)->right, before.Find(OBJ_FRAME)->left);
  PlaceDefaultElements(before.Env(), chart, TV_PLACE_ALWAYS | TV_PLACE_LEGEND, PLACEMENT_LEGEND_BELOW);
  EXPECT_GT(before.Find(OBJ_LEGEND_BOX)->top, before.Find(OBJ_FRAME)->bottom);
}

TEST(Cartesian, NothingOverlapsInACrowdedPreview) {
  constexpr short kGroups = 12;
  for (const short orientation : {ORIENTATION_VERTICAL, ORIENTATION_HORIZONTAL}) {
    Chart chart;
    chart.SetData({std::vector<double>(kGroups, 1234567), std::vector<double>(kGroups, 89)});
    for (short group = 0; group < kGroups; ++group) SetGraphGroupsLabel(chart, group, L"Rather a long name");
    SetGraphSeriesLabel(chart, 0, L"A series with a name that is longer still");
    // The four setters share one signature, so the list deduces to plain function pointers.
    for (const auto setText : {SetGraphSubTitle, SetGraphFootNote, SetGraphGroupsTitle, SetGraphY1AxisTitle}) {
      setText(chart, L"Some words");
    }
    chart.Set(ATTR_ORIENTATION, orientation);
    // Level text takes up the most width, so twelve long names have to compete for the space along
    // the axis.
    chart.Set(ATTR_TEXT_ORIENTATION, TEXT_ROTATION_0, {OBJ_GROUP_LABELS});
    const Drawing drawing(chart);

    std::vector<RECT> boxes;
    for (const short object : {OBJ_TITLE, OBJ_SUBTITLE, OBJ_FOOTNOTE, OBJ_LEGEND_BOX, OBJ_FRAME, OBJ_GROUP_TITLE,
                               OBJ_Y1_TITLE, OBJ_Y1_LABELS}) {
      // These elements must all be present: a missing one throws instead of dropping out of the
      // comparison unnoticed.
      boxes.push_back(drawing.Find(object).value());
    }
    // Group labels may be left out for want of space, which the loop below allows. Without this
    // check a chart that had dropped them all would pass.
    ASSERT_TRUE(drawing.Find(OBJ_GROUP_LABELS, ID_NONE, 0));
    for (short group = 0; group < kGroups; ++group) {
      if (const auto label = drawing.Find(OBJ_GROUP_LABELS, ID_NONE, group)) boxes.push_back(*label);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
      RECT common;
      // IntersectRect reports an overlap only if the common area is not empty, so boxes that
      // merely share an edge pass.
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(IntersectRect(&common, &boxes[i], &boxes[j])) << i << " and " << j;
    }
  }
}

// Each change is made on top of those before it in its row, and has to show.
TEST(Cartesian, ThePreviewAnswersEverySetting) {
  const Ids series{OBJ_SERIES_RISER, 1};
  const Change labels = To(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
  const short allOfAxis = AXIS_SHOW_LINE | AXIS_SHOW_LABELS | AXIS_SHOW_MAJOR_GRID | AXIS_SHOW_MINOR_GRID;
  // The leading FALSE keeps the scale linear, and the fourth field is the style under test. The
  // record is written whole, so the rest is the same from one style to the next.
  const auto gridStyle = [](short style) { return To(ATTR_Y1_SCALE, {FALSE, TRUE, TRUE, style, GRID_REGULAR, 0, 1}); };
  // Reads the record back before changing it, because changes add up along a row: a later unit
  // must not undo the switch set by an earlier one. The two automatic choices are turned off so
  // that the engine does not replace the units given here.
  const auto changeTime = [](short TimeAxisInfo::*field, short value) -> Change {
    return [=](Chart& chart) {
      TimeAxisInfo time = chart.Get(ATTR_TIME_AXIS);
      time.autoBaseUnit = time.autoMajor = FALSE;
      time.*field = value;
      chart.Set(ATTR_TIME_AXIS, time);
    };
  };
  NumberFormat percent{};
  GetAdvFormat(NUMFMT_ID_PERCENT, &percent);

  // The order within a row matters. A setting with nothing to act on yet comes after the one that
  // gives it something: ATTR_DEPTH follows ATTR_USE_DEPTH, and the grid styles follow allOfAxis. A
  // new entry must differ from the state that the entries before it have left, or the picture
  // stays the same and the test fails.
  const std::pair<ChartType, std::vector<Change>> rows[] = {
      {kColumn,
       {To(ATTR_GAP_WIDTH, 60), To(ATTR_RISER_OVERLAP, -50), To(ATTR_RISER_OVERLAP, 50), To(ATTR_REVERSE_GROUPS, TRUE),
        To(ATTR_SWAP_SERIES_GROUPS, TRUE), To(ATTR_COLOR_MODE, COLOR_BY_GROUP),
        To(ATTR_MARKER_SHAPE, MARKER_BEVELED_BOX), To(ATTR_GRIDS_ON_TOP, TRUE), To(ATTR_USE_DEPTH, TRUE),
        To(ATTR_DEPTH, 80), To(ATTR_DEPTH_DIRECTION, 200), To(ATTR_ORIENTATION, ORIENTATION_HORIZONTAL)}},
      {kColumn,
       {To(ATTR_SERIES_DISPLAY, BAR_SERIES_AS_LINE, series), To(ATTR_SERIES_DISPLAY, BAR_SERIES_AS_AREA, series),
        To(ATTR_FILL_PATTERN, PATTERN_LAST_HATCH, series), To(ATTR_FILL_PATTERN, PATTERN_LAST_BITMAP, series),
        To(ATTR_PATTERN_BACKGROUND, kRed, series), To(ATTR_LINE_MODE, PAINT_COLOR, series),
        To(ATTR_LINE_WIDTH_POINTS, 25, series), To(ATTR_LINE_WIDTH_POINTS, 300, series),
        To(ATTR_LINE_PATTERN, 3, series), To(ATTR_GLOW, TRUE, series), To(ATTR_GLOW_MODE, GLOW_INNER, series),
        To(ATTR_GLOW_THICKNESS, 20, series)}},
      {kColumn,
       {To(ATTR_TEXT_STYLE, TEXT_STYLE_ITALIC, {OBJ_TITLE}), To(ATTR_TEXT_ALIGNMENT, TEXT_ALIGN_RIGHT, {OBJ_TITLE}),
        To(ATTR_FONT, {L"Courier New", FIXED_PITCH | FF_MODERN, DEFAULT_CHARSET}, {OBJ_TITLE}),
        To(ATTR_TEXT_PATTERN, 3, {OBJ_TITLE}), To(ATTR_TEXT_FRAME, {0, FRAME_BEVELED}, {OBJ_TITLE}),
        To(ATTR_TITLE_SHOWN, FALSE), To(ATTR_FONT_SIZE_POINTS, 800, {OBJ_LEGEND_TEXT}),
        To(ATTR_LEGEND_FRAME, {0, FRAME_SINGLE}), To(ATTR_LEGEND_FRAME, {0, FRAME_DOUBLE}),
        To(ATTR_LEGEND_LAYOUT, LEGEND_MARKERS_RIGHT), To(ATTR_LEGEND_LAYOUT, LEGEND_TEXT_ON_MARKERS),
        To(ATTR_LEGEND_LAYOUT, LEGEND_MARKERS_BELOW), To(ATTR_LEGEND_SHOWN, FALSE)}},
      {kColumn,
       {To(ATTR_Y1_DISPLAY, allOfAxis), gridStyle(GRID_AND_TICKS), gridStyle(GRID_INNER_TICKS),
        gridStyle(GRID_OUTER_TICKS), gridStyle(GRID_SPANNING_TICKS), To(ATTR_Y1_SIDE, AXIS_SIDE_BOTH),
        To(ATTR_Y1_DESCENDING, TRUE), To(ATTR_Y1_HIDDEN_LABELS, HIDE_MAXIMUM_LABEL), To(ATTR_Y1_STAGGER, STAGGER_ON),
        To(ATTR_Y1_FORMAT, percent), To(ATTR_CUSTOM_LINE_SHOWN, TRUE, {OBJ_Y1_CUSTOM_LINE}),
        To(ATTR_CUSTOM_LINE_VALUE, 30, {OBJ_Y1_CUSTOM_LINE}), [](Chart& chart) { FixRange(chart, -50, 100); },
        To(ATTR_Y1_ZERO_LINE, FALSE)}},
      {kLine,
       {To(ATTR_GROUP_DISPLAY, allOfAxis), To(ATTR_GROUP_SIDE, AXIS_SIDE_RIGHT), To(ATTR_GROUP_STAGGER, STAGGER_ON),
        To(ATTR_GROUP_LABEL_SKIP, 2), To(ATTR_TEXT_ORIENTATION, TEXT_ROTATION_45, {OBJ_GROUP_LABELS}),
        To(ATTR_USE_ENTIRE_GROUP_AXIS, TRUE), changeTime(&TimeAxisInfo::groupAxisNumeric, TRUE),
        changeTime(&TimeAxisInfo::on, TRUE), changeTime(&TimeAxisInfo::majorUnit, UNIT_YEAR),
        changeTime(&TimeAxisInfo::baseUnit, UNIT_YEAR)}},
      {kLine,
       {To(ATTR_MARKER_SHAPE, MARKER_STAR), To(ATTR_MARKER_SIZE, 900),
        To(ATTR_SERIES_LINE_FLAGS, {SERIES_EVERY, SERIES_SHOW_MARKERS}),
        To(ATTR_SERIES_LINE_FLAGS, {SERIES_EVERY, SERIES_SHOW_LINES}), labels,
        To(ATTR_DATA_LABEL_POSITION, LABEL_INSIDE_HIGH),
        [](Chart& chart) { SetVDMEmptyCell(chart, TV_FIRST_DATA_ROW, TV_FIRST_DATA_COLUMN + 1); },
        To(ATTR_MISSING_DATA, MISSING_DATA_BREAKS_LINES)}},
      {kColumn,
       {To(ATTR_TREND_LINEAR, TRUE, series), To(ATTR_TREND_SERIES_COLOR, TRUE), To(ATTR_TREND_EQUATION_SHOWN, TRUE),
        To(ATTR_TREND_COEFFICIENTS_SHOWN, TRUE), To(ATTR_Y_ERROR_BARS_SHOWN, {0, TRUE}),
        To(ATTR_ERROR_BAR_TYPE, {0, ERROR_BAR_ALONG_Y, ERROR_BAR_STANDARD_ERROR}),
        To(ATTR_ERROR_BAR_DISPLAY, {0, ERROR_BAR_ALONG_Y, 0, ERROR_BAR_PLUS})}},
      {kStacked,
       {To(ATTR_SERIES_LINES_SHOWN, TRUE), labels, To(ATTR_DATA_LABEL_CONTENT, LABEL_VALUE),
        To(ATTR_DATA_LABEL_CONTENT, LABEL_VALUE | LABEL_STACK_TOTAL), To(ATTR_DATA_LABEL_CONTENT, LABEL_TEXT),
        To(ATTR_DATA_LABEL_POSITION, LABEL_INSIDE_HIGH), To(ATTR_DATA_LABEL_POSITION, LABEL_INSIDE_LOW)}},
      {kPercent,
       {labels, To(ATTR_DATA_LABEL_CONTENT, LABEL_VALUE | LABEL_ABSOLUTE | LABEL_PERCENT),
        To(ATTR_DATA_FORMAT, percent)}},
      {kSplit,
       {To(ATTR_SERIES_ON_Y2, {2, TRUE}), To(ATTR_AXIS_SPLIT_POSITION, 30), To(ATTR_AXIS_SPLIT_SHOWN, FALSE),
        To(ATTR_Y2_DISPLAY, allOfAxis)}},
      {kScatter,
       {To(ATTR_QUADRANTS_SHOWN, TRUE), To(ATTR_QUADRANT_X_PERCENT, 20), To(ATTR_X_DESCENDING, TRUE), labels,
        To(ATTR_DATA_LABEL_SIDE, LABEL_OUTSIDE_LOW)}},
      {kBubble, {To(ATTR_MARKER_SIZE, 1500), labels, To(ATTR_DATA_LABEL_CONTENT, LABEL_VALUE | LABEL_BUBBLE_SIZE)}},
      {kStock,
       {To(ATTR_DATA_VARIANT, VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE), To(ATTR_STOCK_GAP_WIDTH, 20),
        To(ATTR_STOCK_TICK_LENGTH, 50), To(ATTR_STOCK_TICK_HEIGHT, 20), To(ATTR_STOCK_CLOSE_TICK_SHOWN, FALSE), labels,
        To(ATTR_STOCK_LABEL, STOCK_LABEL_CLOSE), To(ATTR_SERIES_DISPLAY, BAR_SERIES_AS_LINE, {OBJ_SERIES_RISER, 0}),
        To(ATTR_SERIES_DISPLAY, BAR_SERIES_AS_AREA, {OBJ_SERIES_RISER, 0}),
        To(ATTR_SERIES_DISPLAY, SERIES_AS_CHART, {OBJ_SERIES_RISER, 0}),
        To(ATTR_MARKER_SHAPE, MARKER_CIRCLE, {OBJ_SERIES_RISER, 0}), To(ATTR_CHART_TYPE, kCandle),
        To(ATTR_MARKER_SHAPE, MARKER_BEVELED_BOX, {OBJ_SERIES_RISER, 0}),
        To(ATTR_MARKER_SHAPE, MARKER_STAR, {OBJ_SERIES_RISER, 0})}},
      {kHistogram,
       {To(ATTR_X_INTERVAL, {TRUE, {}, 10}), To(ATTR_GAP_WIDTH, 50), To(ATTR_ORIENTATION, ORIENTATION_HORIZONTAL)}},
      {kGantt, {To(ATTR_USE_DEPTH, TRUE), changeTime(&TimeAxisInfo::on, TRUE)}},
  };
  for (const auto& row : rows) {
    Chart chart = ChartOfType(row.first);
    for (size_t i = 0; i < row.second.size(); ++i) {
      // Taken anew for each change, since the comparison is with the state just before it and not
      // with the untouched chart.
      const Drawing before(chart);
      row.second[i](chart);
      EXPECT_FALSE(Drawing(chart).LooksLike(before)) << "row " << &row - rows << ", change " << i;
    }
  }
}

void ShowEverything(Chart& chart) {
  chart.Set(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
  chart.Set(ATTR_DATA_LABEL_CONTENT, LABEL_VALUE | LABEL_STACK_TOTAL | LABEL_PERCENT);
  chart.Set(ATTR_Y_ERROR_BARS_SHOWN, {SERIES_EVERY, TRUE});
  chart.Set(ATTR_ERROR_BAR_TYPE, {SERIES_EVERY, ERROR_BAR_ALONG_Y, ERROR_BAR_STANDARD_ERROR});
  // ATTR_LINE_PATTERN is no switch, though it is set with them: TRUE selects pattern number 1.
  for (const Attr<short> flag : {ATTR_USE_DEPTH, ATTR_TREND_POLYNOMIAL, ATTR_TREND_EXPONENTIAL, ATTR_TREND_LOGARITHMIC,
                                 ATTR_TREND_MOVING_AVERAGE, ATTR_TREND_EQUATION_SHOWN, ATTR_LINE_PATTERN}) {
    chart.Set(flag, TRUE);
  }
}

TEST(Cartesian, OddDataAndSizesAreDrawnWithoutHarm) {
  constexpr double kHuge = std::numeric_limits<double>::max();
  // In turn: no rows, a single value, nothing but zeros, equal negative values, values that are
  // not finite, and values at the limit of a double. In the last sheet sums and differences
  // overflow, as kHuge - (-kHuge) is infinite, and its rows mix the largest numbers with tiny
  // ones.
  const std::vector<std::vector<double>> sheets[] = {
      {},
      {{7}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{-3, -3, -3, -3}},
      {{NAN, INFINITY, -INFINITY, 1}},
      {{kHuge, -kHuge, kHuge, 1e-300, 1, 2}, {kHuge, -kHuge, 1, kHuge, kHuge, kHuge}},
  };
  // The first entry leaves the scale automatic. The second has no extent at all, so dividing by
  // maximum - minimum would be a division by zero. The third is logarithmic, which has no place
  // for zero or negative data.
  const Change scales[] = {
      [](Chart&) {},
      [](Chart& chart) { FixRange(chart, 5, 5); },
      To(ATTR_Y1_SCALE, {TRUE, TRUE, TRUE, GRID_REGULAR, GRID_REGULAR, 0, 1}),
      To(ATTR_TIME_AXIS, {TRUE, {}, 9, 9, UNIT_YEAR, 0, UNIT_DAY, 0, UNIT_DAY, 0, 0, 0, 0, 0, TRUE, 0}),
  };
  for (const ChartType type : kAllTypes) {
    for (const auto& sheet : sheets) {
      for (const Change& scale : scales) {
        Chart chart = ChartOfType(type);
        chart.SetData(sheet);
        // With 13 types, 6 sheets and 4 scales this runs 312 times, so extra work in here is felt
        // in the running time of the test.
        ShowEverything(chart);
        scale(chart);
        // If the corner still shows the backdrop, the drawing stopped before it had even painted
        // its background.
        EXPECT_NE(Drawing(chart).At(0, 0), kBackdrop);
      }
    }
    for (const SIZE size : {SIZE{1, 1}, {3000, 2}, {20, 400}})
      EXPECT_NE(Drawing(ChartOfType(type), size).At(0, 0), kBackdrop);
  }
}

TEST(Cartesian, WildSettingsAreDrawnWithoutHarm) {
  for (const ChartType type : {kSplit, kLine, kBubble, kStock}) {
    for (const short wild : {SHRT_MIN, SHRT_MAX}) {
      Chart chart = ChartOfType(type);
      ShowEverything(chart);
      for (const AttributeRow& attribute : kAllAttributes) {
        // SetGraphAttrSI gets the address of a short, so a larger record would be read past its
        // end.
        if (attribute.size != sizeof wild) continue;
        // A fresh clone for each attribute keeps one wild value from reaching the next and lets
        // the trace name the setting at fault. The Chart owns the clone and frees it.
        const Chart copy(Clone_TIFFGraph(chart));
        SetGraphAttrSI(copy, 0, attribute.id, &wild);
        SCOPED_TRACE(attribute.name);
        // Nothing is compared, and the result of the setter is not looked at, as the engine may
        // refuse the value. The test passes if drawing comes to its end.
        Drawing(copy, {80, 60});
      }
    }
  }
}

}  // namespace
}  // namespace test
