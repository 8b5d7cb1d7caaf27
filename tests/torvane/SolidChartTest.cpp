// The families that have no flat plot: 3D charts, pies, funnels, gauges and radars.

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>

#include "ClickMap.h"
#include "Drawing.h"

namespace test {
namespace {

constexpr ChartType k3DBar{MAJOR_3D, MINOR_3D_BAR};
constexpr ChartType k3DArea{MAJOR_3D, MINOR_3D_SERIES_AREA};
constexpr ChartType k3DScatter{MAJOR_3D, MINOR_3D_SCATTER};
constexpr ChartType kSurface{MAJOR_3D, MINOR_3D_SURFACE};
constexpr ChartType kPie{MAJOR_PIE, MINOR_PIE};
constexpr ChartType kRing{MAJOR_PIE, MINOR_MULTIPLE_RINGS};
constexpr ChartType kFunnel{MAJOR_SPECIAL, MINOR_FUNNEL};
constexpr ChartType kGauge{MAJOR_SPECIAL, MINOR_GAUGE};
constexpr ChartType kRadar{MAJOR_SPECIAL, MINOR_RADAR};

// Three tests walk this list: one compares the pictures, two draw with extreme data and settings.
// A type added here is covered by all of them and has to look unlike every other entry.
constexpr ChartType kTypes[] = {k3DBar,
                                {MAJOR_3D, MINOR_3D_FLOATING_CUBE},
                                {MAJOR_3D, MINOR_3D_FLOATING_SPHERE},
                                {MAJOR_3D, MINOR_3D_ROUND_COLUMN},
                                {MAJOR_3D, MINOR_3D_CONE},
                                k3DArea,
                                {MAJOR_3D, MINOR_3D_SERIES_LINE},
                                {MAJOR_3D, MINOR_3D_HONEYCOMB},
                                {MAJOR_3D, MINOR_3D_SURFACE_WITH_SIDES},
                                kSurface,
                                k3DScatter,
                                kPie,
                                kRing,
                                {MAJOR_PIE, MINOR_PROPORTIONAL_RINGS},
                                kFunnel,
                                kGauge,
                                kRadar,
                                {MAJOR_SPECIAL, MINOR_RADAR_STACKED},
                                {MAJOR_SPECIAL, MINOR_RADAR_STACKED_DUAL},
                                {MAJOR_SPECIAL, MINOR_RADAR_FILLED}};

using Data = std::vector<std::vector<double>>;

// The outer list holds the series and the inner ones their groups, so {{8, 4, -4}} is one series
// over three groups. The default sheet has three series of six groups, enough for settings that
// skip labels or single out series 1 to show.
Chart ChartOf(ChartType type, const Data& data = {{4, 7, 5, 9, 3, 8}, {6, 2, 8, 3, 5, 4}, {3, 5, 2, 6, 7, 1}}) {
  Chart chart = ChartOfType(type);
  chart.SetData(data);
  return chart;
}

// Turns on the labels of both kinds of chart, those of data points and those of slices, so that
// one call serves every type in the tests.
void ShowLabels(Chart& chart) {
  chart.Set(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
  chart.Set(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, LABEL_VALUE | LABEL_TEXT});
}

// The record counts in hundredths of a degree, so a tilt of 5 is stored as 500. It is read first
// and written back whole, which keeps its other fields as they were.
void Turn(Chart& chart, int tiltDegrees, int turnDegrees) {
  View3DRecord view = chart.Get(ATTR_3D_VIEW);
  view.rotationX = tiltDegrees * 100;
  view.rotationY = turnDegrees * 100;
  chart.Set(ATTR_3D_VIEW, view);
}

// Each drawing is compared with those before it and then joins them, so every pair is checked
// once: 190 comparisons for the 20 types.
TEST(SolidChart, EveryTypeLooksDifferent) {
  std::vector<Drawing> drawings;
  for (const ChartType type : kTypes) {
    Drawing drawing(ChartOf(type));
    for (const Drawing& other : drawings) EXPECT_FALSE(drawing.LooksLike(other)) << type.major << ", " << type.minor;
    drawings.push_back(std::move(drawing));
  }
}

TEST(SolidChart, ClicksFindEachElement) {
  const std::pair<ChartType, std::vector<short>> cases[] = {
      {k3DBar,
       {OBJ_3D_RISER, OBJ_3D_FLOOR, OBJ_3D_LEFT_WALL, OBJ_3D_RIGHT_WALL, OBJ_3D_FLOOR_GRID, OBJ_3D_LEFT_WALL_GRID,
        OBJ_3D_GROUP_LABELS, OBJ_3D_SERIES_LABELS, OBJ_3D_LEFT_LABELS, OBJ_3D_DATA_LABEL}},
      {k3DScatter, {OBJ_3D_RISER, OBJ_3D_FLOOR_DROP_LINE}},
      {kRing, {OBJ_PIE_SLICE, OBJ_PIE_LABEL, OBJ_TOTAL_LABEL, OBJ_DATA_LABEL, OBJ_FEELER_LINE}},
      {kFunnel, {OBJ_FUNNEL_SEGMENT, OBJ_PIE_LABEL, OBJ_DATA_LABEL, OBJ_FEELER_LINE}},
      {kGauge, {OBJ_GAUGE_NEEDLE, OBJ_FRAME, OBJ_Y1_AXIS_LINE, OBJ_Y1_LABELS, OBJ_PIE_LABEL}},
      {kRadar, {OBJ_SERIES_LINE, OBJ_SERIES_MARKER, OBJ_GROUP_LABELS, OBJ_Y1_LABELS, OBJ_Y1_MAJOR_GRID}},
  };
  for (const auto& [type, objects] : cases) {
    Chart chart = ChartOf(type, {{4, 7, 5}, {6, 2, 8}});
    // Several of the objects listed above are labels, so these must be on before the map is built.
    ShowLabels(chart);
    const ClickMap map(chart);
    for (const short object : objects) EXPECT_GT(map.Of(object).clicks, 0) << type.minor << ": object " << object;
  }
}

// Applies each change by itself to a copy of one labelled chart and expects a different picture. A
// setting that the engine stores but does not draw fails here.
TEST(SolidChart, AnswersEverySetting) {
  using Change = std::function<void(Chart&)>;
  // The identity type keeps the value out of template deduction, so T comes from the attribute
  // alone. That lets a plain 70 turn into a short and a braced pair such as {1, 50} into the
  // attribute's own record. The lambda captures by copy because it is called long after this call
  // has returned.
  const auto set = []<class T>(Attr<T> attribute, std::type_identity_t<T> value) -> Change {
    return [=](Chart& chart) { chart.Set(attribute, value); };
  };
  // For records of which only one field matters: the chart's present record is read, changed and
  // written back, so the picture can differ through that field alone. The callback is a plain
  // function pointer, so the lambdas passed in cannot capture anything.
  const auto edit = []<class T>(Attr<T> attribute, void (*change)(std::type_identity_t<T>&)) -> Change {
    return [=](Chart& chart) {
      T record = chart.Get(attribute);
      change(record);
      chart.Set(attribute, record);
    };
  };
  const std::pair<ChartType, std::vector<Change>> cases[] = {
      {k3DBar,
       {set(ATTR_GAP_WIDTH, 70),
        set(ATTR_3D_FLOOR_SHOWN, 0),
        set(ATTR_3D_LEFT_WALL_SHOWN, 0),
        set(ATTR_3D_RIGHT_WALL_SHOWN, 0),
        set(ATTR_3D_GROUP_AXIS_SHOWN, 0),
        set(ATTR_3D_SERIES_AXIS_SHOWN, 0),
        set(ATTR_3D_LEFT_AXIS_SHOWN, 0),
        set(ATTR_3D_RIGHT_AXIS_SHOWN, 1),
        set(ATTR_3D_GROUP_LABEL_SKIP, 3),
        set(ATTR_3D_FLOOR_GRID, {GRID_PLANE_GROUP, 0}),
        set(ATTR_3D_LEFT_WALL_GRID, {GRID_PLANE_DATA, 0}),
        set(ATTR_3D_RIGHT_WALL_GRID, {GRID_PLANE_SERIES, 0}),
        set(ATTR_Y1_HIDDEN_LABELS, HIDE_MAXIMUM_LABEL),
        set(ATTR_COLOR_MODE, COLOR_BY_GROUP),
        set(ATTR_AMBIENT_LIGHT, 0.2),
        set(ATTR_RADIOSITY, 0.5),
        set(ATTR_LIGHT_GLOW, 0.5),
        edit(ATTR_MATERIAL, [](MaterialRecord& material) { material.shininess = 30; }),
        edit(ATTR_LIGHT_1, [](LightRecord& light) { light.red = 0; }),
        edit(ATTR_LIGHT_3, [](LightRecord& light) { light.on = TRUE; }),
        [](Chart& chart) {
          chart.Set(ATTR_FILL_PATTERN, PATTERN_FIRST_MODEL + 2, {OBJ_3D_RISER, 1});
        },
        [](Chart& chart) {
          // The switch and the shape belong to one change, as the picture is judged only after
          // both are set.
          chart.Set(ATTR_3D_MIXED_SHAPES, TRUE);
          chart.Set(ATTR_3D_SERIES_SHAPE, {1, SHAPE_3D_LINE});
        }}},
      {k3DArea, {set(ATTR_GAP_WIDTH, 70), set(ATTR_USE_ENTIRE_GROUP_AXIS, 1)}},
      {kSurface,
       {set(ATTR_COLOR_MODE, COLOR_BY_HEIGHT), set(ATTR_COLOR_MODE, COLOR_BY_GROUP),
        set(ATTR_3D_SERIES_LABEL_SKIP, 2)}},
      {k3DScatter,
       {set(ATTR_3D_MARKER_SIZE, 900), set(ATTR_3D_MARKER_SHAPE, MARKER_STAR), set(ATTR_3D_TIE_TO_FLOOR, 0),
        set(ATTR_3D_TIE_TO_LEFT_WALL, 1), set(ATTR_3D_TIE_TO_RIGHT_WALL, 1), set(ATTR_3D_TIE_TO_NEIGHBOR, 1)}},
      {kRing,
       {set(ATTR_PIE_TILT, 60), set(ATTR_PIE_DEPTH, 90), set(ATTR_PIE_ROTATION, 45), set(ATTR_PIE_HOLE_SIZE, 75),
        set(ATTR_CHARTS_PER_ROW, 3), set(ATTR_SLICE_DETACH, {1, 50}), set(ATTR_PIE_NAME_SHOWN, 0),
        set(ATTR_LEGEND_VALUES, LEGEND_PERCENTS), set(ATTR_SLICE_LEADER_LINES, {SERIES_EVERY, 0}),
        set(ATTR_SLICE_TEXT_POSITION, SLICE_LABEL_AT_SIDE), set(ATTR_SLICE_VALUE_POSITION, SLICE_LABEL_OUTSIDE)}},
      {kFunnel,
       {set(ATTR_PIE_TILT, 0), set(ATTR_PIE_DEPTH, 150), set(ATTR_PIE_ROTATION, 150),
        set(ATTR_SLICE_DETACH, {SERIES_EVERY, 50}), set(ATTR_SLICE_VALUE_POSITION, SLICE_LABEL_OUTSIDE),
        edit(ATTR_DATA_FORMAT, [](NumberFormat& format) { format.kind = NUMFMT_SCIENTIFIC; })}},
      {kGauge,
       {set(ATTR_GAUGE_FRAME, {0, FRAME_BEVELED}), set(ATTR_CHARTS_PER_ROW, 3), set(ATTR_Y1_DISPLAY, AXIS_SHOW_LINE),
        edit(ATTR_GAUGE, [](GaugeInfo& gauge) { gauge.startAngle = 270; }),
        edit(ATTR_GAUGE, [](GaugeInfo& gauge) { gauge.stopAngle = 90; }),
        edit(ATTR_GAUGE, [](GaugeInfo& gauge) { gauge.thickness *= 2; }),
        edit(ATTR_GAUGE,
             [](GaugeInfo& gauge) {
               // The band reaches from 2 to 6, within the default data's span of 1 to 9, so that
               // it falls on the visible part of the scale.
               gauge.bands[4] = {TRUE, {}, 2, 6};
             })}},
      {kRadar,
       {set(ATTR_SERIES_LINE_FLAGS, {SERIES_EVERY, SERIES_SHOW_LINES}), set(ATTR_MARKER_SIZE, 1200),
        set(ATTR_GROUP_DISPLAY, AXIS_SHOW_LINE), set(ATTR_Y1_DESCENDING, 1), set(ATTR_Y1_SIDE, AXIS_SIDE_BOTH),
        [](Chart& chart) { SetGraphY1AxisTitle(chart, L"Score"); },
        edit(ATTR_Y1_SCALE, [](ScaleInfo& scale) { scale.majorStyle = GRID_INNER_TICKS; })}},
  };
  for (const auto& [type, changes] : cases) {
    Chart original = ChartOf(type);
    ShowLabels(original);
    // The copies below must be drawn at this same size, or every picture would differ for that
    // reason alone.
    const Drawing before(original, {400, 300});
    for (size_t i = 0; i < changes.size(); ++i) {
      // A fresh copy each time keeps the changes from piling up. On a shared chart a setting
      // without effect would pass on the strength of the one before it.
      Chart changed(Clone_TIFFGraph(original));
      changes[i](changed);
      // The number in the message counts from 0 within the type's list, so change 1 of the 3D bar
      // is the hidden floor.
      EXPECT_FALSE(Drawing(changed, {400, 300}).LooksLike(before))
          << type.major << ", " << type.minor << ": change " << i;
    }
  }
}

TEST(SolidChart, AmountsAreNeverWrittenAsPercentages) {
  // The unit scales both series and leaves their shares alone: 3 and 1, or 150 and 50, are always
  // 75% and 25%. Only the amounts differ, 4 against 200 in total.
  const auto ring = [](double unit, bool percentTotal) {
    Chart chart = ChartOf(kRing, {{3 * unit}, {unit}});
    NumberFormat percent{};
    percent.kind = NUMFMT_PERCENT;
    chart.Set(ATTR_SLICE_FORMAT, percent);
    if (percentTotal) chart.Set(ATTR_PIE_TOTAL_FORMAT, percent);
    return chart;
  };
  EXPECT_TRUE(Drawing(ring(1, true)).LooksLike(Drawing(ring(50, true)))) << "the total is 100% in both";

  // The two charts differ only in the number format of the total. With the total hidden and
  // amounts in the legend, a difference between the pictures would mean that the legend had
  // borrowed the percent format.
  Chart charts[] = {ring(1, true), ring(1, false)};
  for (Chart& chart : charts) {
    chart.Set(ATTR_PIE_TOTAL_SHOWN, FALSE);
    chart.Set(ATTR_LEGEND_VALUES, LEGEND_VALUES);
  }
  EXPECT_TRUE(Drawing(charts[0]).LooksLike(Drawing(charts[1])));
}

// No pictures are compared here; the point is that drawing comes to an end for every mix of type,
// sheet and size.
TEST(SolidChart, DrawsWhateverTheDataAndSize) {
  // In turn: no data, a lone value, zeros that leave neither a range nor a total to divide by,
  // gaps among negative values, and values whose sum or difference overflows, as DBL_MAX minus
  // -DBL_MAX gives infinity.
  const Data sheets[] = {{},
                         {{5}},
                         {{0, 0, 0}, {0, 0, 0}},
                         {{NAN, 3, NAN}, {-4, NAN, 2}},
                         {{DBL_MAX, -DBL_MAX, DBL_MAX}, {DBL_MAX, DBL_MIN, -1}}};
  for (const ChartType type : kTypes) {
    for (const Data& data : sheets) {
      Chart chart = ChartOf(type, data);
      ShowLabels(chart);
      // One pixel, or a strip nine pixels high, leaves next to no room for the plot once labels
      // have been placed.
      for (const SIZE size : {kPreviewSize, SIZE{1, 1}, SIZE{300, 9}}) const Drawing drawn(chart, size);
      // Trends, and a series drawn apart from the others, over the same data.
      for (const Attr<short> shown :
           {ATTR_TREND_POLYNOMIAL, ATTR_TREND_LOGARITHMIC, ATTR_TREND_EXPONENTIAL, ATTR_TREND_MOVING_AVERAGE,
            ATTR_TREND_EQUATION_SHOWN, ATTR_TREND_COEFFICIENTS_SHOWN}) {
        chart.Set(shown, TRUE);
      }
      // A polynomial of the fourth order needs five points to be determined, and no series above
      // has more than three, so the fit has to cope with too few.
      chart.Set(ATTR_TREND_ORDER, 4);
      // The first two sheets have no series 1, so there these settings name a series that is
      // absent.
      chart.Set(ATTR_SERIES_DISPLAY, BAR_SERIES_AS_AREA, {.series = 1});
      chart.Set(ATTR_3D_MIXED_SHAPES, TRUE);
      chart.Set(ATTR_3D_SERIES_SHAPE, {1, SHAPE_3D_AREA});
      for (const SIZE size : {kPreviewSize, SIZE{1, 1}, SIZE{300, 9}}) const Drawing drawn(chart, size);
    }
  }
}

TEST(SolidChart, DrawsWhateverTheSettings) {
  for (const int extreme : {0, INT_MAX, INT_MIN}) {
    View3DRecord view;
    // Fills the record as a run of 32-bit integers rather than field by field, so that a field
    // added later gets the extreme value as well. This counts on the record's size being a
    // multiple of four bytes.
    std::ranges::fill(std::span(reinterpret_cast<int32_t*>(&view), sizeof view / sizeof(int32_t)), extreme);
    // The shift takes the upper half, which turns the limits of an int into those of a short:
    // INT_MAX gives 32767, INT_MIN gives -32768 and 0 stays 0.
    const auto value = static_cast<short>(extreme >> 16);
    for (const ChartType type : kTypes) {
      Chart chart = ChartOf(type);
      ShowLabels(chart);
      chart.Set(ATTR_3D_VIEW, view);
      // The gauge gets the extreme in its first three fields, and a band that is on but reaches
      // from no number to infinity.
      chart.Set(ATTR_GAUGE, {value, value, value, {}, {{TRUE, {}, NAN, HUGE_VAL}}, {}});
      for (const Attr<short> attribute : {ATTR_PIE_TILT, ATTR_PIE_DEPTH, ATTR_PIE_ROTATION, ATTR_PIE_HOLE_SIZE,
                                          ATTR_CHARTS_PER_ROW, ATTR_GAP_WIDTH, ATTR_3D_MARKER_SIZE}) {
        chart.Set(attribute, value);
      }
      const Drawing drawn(chart);
    }
  }
}

// Both rows are equally high, so only depth order can decide which one is seen. The low tilt
// leaves little of the far row above the near one, and half a turn must swap their roles: series 1
// is in front at 90 degrees, series 0 at 270.
TEST(Chart3D, NearRowHidesFarRowFromEitherSide) {
  for (const ChartType type : {k3DBar, k3DArea}) {
    Chart chart = ChartOf(type, {{8, 8}, {8, 8}});
    for (const auto& [turn, front] : {std::pair<int, short>{90, 1}, {270, 0}}) {
      Turn(chart, 5, turn);
      const ClickMap map(chart);
      EXPECT_GT(map.Of(OBJ_3D_RISER, front).clicks, 3 * map.Of(OBJ_3D_RISER, 1 - front).clicks) << turn;
    }
  }
}

// Without tilt and after a quarter turn, the single row is seen straight on, so clicks measure
// height.
TEST(Chart3D, GroupsRunRightwardsAndRisersGrowFromZero) {
  Chart chart = ChartOf(k3DBar, {{8, 4, -4}});
  Turn(chart, 0, 90);
  const ClickMap map(chart);
  const Patch tall = map.Of(OBJ_3D_RISER, 0, 0);
  const Patch half = map.Of(OBJ_3D_RISER, 0, 1);
  const Patch negative = map.Of(OBJ_3D_RISER, 0, 2);
  EXPECT_LT(tall.x, half.x);
  // From zero, 8 against 4 gives a ratio of 2. Had the risers started at -4, it would be 12
  // against 8, or 1.5, which the tolerance does not let through. The slack is for perspective and
  // for the coarseness of counting clicks.
  EXPECT_NEAR(1.0 * tall.clicks / half.clicks, 2, 0.35);
  // The height of a patch grows upwards, so the riser of -4 must have the smaller y.
  EXPECT_LT(negative.y, half.y - 0.1);
}

TEST(Chart3D, EachViewStepShowsAndIsUndoneByItsOpposite) {
  std::vector<std::pair<short, short>> steps = {{TV_VIEW_PAN_LEFT, TV_VIEW_PAN_RIGHT},
                                                {TV_VIEW_PAN_DOWN, TV_VIEW_PAN_UP},
                                                {TV_VIEW_ZOOM_IN, TV_VIEW_ZOOM_OUT},
                                                {TV_VIEW_MORE_PERSPECTIVE, TV_VIEW_LESS_PERSPECTIVE}};
  // Relies on the numbering of the commands: each of these is the first of a run with one code per
  // axis, and the opposites follow in the same axis order, CUBE_AXIS_COUNT further on. Renumbering
  // them would pair the wrong steps.
  for (const short first : {TV_VIEW_ROTATE_DOWN, TV_VIEW_MOVE_LEFT, TV_VIEW_SHORTEN_X, TV_VIEW_THIN_X}) {
    for (short axis = 0; axis < CUBE_AXIS_COUNT; ++axis)
      steps.emplace_back(first + axis, first + axis + CUBE_AXIS_COUNT);
  }
  Chart chart = ChartOf(k3DBar);
  const View3DRecord start = chart.Get(ATTR_3D_VIEW);
  const Drawing before(chart);
  for (const auto& [step, opposite] : steps) {
    // The loop does not tell moves from rotations, so both begin commands go ahead of every step.
    Customize3DView(chart, TV_VIEW_BEGIN_MOVE, 20);
    Customize3DView(chart, TV_VIEW_BEGIN_ROTATE, 20);
    Customize3DView(chart, step, 20);
    EXPECT_FALSE(Drawing(chart).LooksLike(before)) << step;
    Customize3DView(chart, opposite, 20);
    // The match must be exact, not just close. All steps share one chart, so any remainder would
    // carry over, and later steps would differ from the first picture even if they did nothing.
    EXPECT_EQ(chart.Get(ATTR_3D_VIEW), start) << step;
  }
}

TEST(Chart3D, RollingClockwiseTakesTheFloorToTheLeft) {
  const Chart chart = ChartOf(k3DBar);
  // The command counts in quarters of a degree, so 360 of them make 90 degrees.
  const short quarterTurn = 360;
  Customize3DView(chart, TV_VIEW_ROLL_CLOCKWISE, quarterTurn);
  const ClickMap map(chart);
  // A clockwise quarter turn carries what was at the bottom to the left, so the floor ends up left
  // of the wall.
  EXPECT_LT(map.Of(OBJ_3D_FLOOR).x, map.Of(OBJ_3D_RIGHT_WALL).x);
}

TEST(Chart3D, StandardViewsAreFoundAgainAfterAFullTurn) {
  Chart chart = ChartOf(k3DBar);
  View3DRecord view{};
  View3DRecord match{};
  ASSERT_EQ(GetViewAngle3D(&view, 2), TV_OK);
  // The direction is from the record into the chart; RestoreMatrix below goes the other way and
  // refills the record from the chart. The record thus follows the turning, and is what gets
  // matched.
  ASSERT_EQ(SaveMatrix(chart, &view), TV_OK);
  // 720 quarter degrees are half a turn. After the first pass the view faces backwards and matches
  // no standard view, which gives -1; after the second it has come full circle and is number 2
  // again.
  for (const int expected : {-1, 2}) {
    Customize3DView(chart, TV_VIEW_ROTATE_LEFT, 720);
    ASSERT_EQ(RestoreMatrix(chart, &view), TV_OK);
    EXPECT_EQ(MatchViewAngles(&view, &match), expected);
  }
  EXPECT_EQ(match, view);
  // A negative number names no standard view and has to be refused.
  EXPECT_NE(GetViewAngle3D(&view, -1), TV_OK);
}

TEST(Chart3D, WireframeErasesItself) {
  const Chart chart = ChartOf(k3DBar);
  const Drawing blank;
  const Drawing drawing;
  // The flag is what the picture should show after each pass. The first exclusive-or drawing
  // leaves the lines visible, the second flips the same pixels back, and the surface is blank
  // again.
  for (const bool erased : {false, true}) {
    ASSERT_EQ(DrawWireframe(drawing.Env(), chart, TV_WIREFRAME_XOR), TV_OK);
    // GDI may hold drawing calls back in a batch, so they are flushed before the pixels are
    // compared.
    GdiFlush();
    EXPECT_EQ(drawing.LooksLike(blank), erased);
  }
  // The chart still reports a wireframe although the second pass has wiped it from the picture.
  // Only ClearWireframe resets that.
  EXPECT_TRUE(CheckWireframe(chart));
  ClearWireframe(chart);
  EXPECT_FALSE(CheckWireframe(chart));
}

TEST(Pie, SlicesRunClockwiseFromTheTopInProportion) {
  // A slice takes the size of its value without the sign: 1 and -3 share the circle as one quarter
  // and three quarters. Running clockwise from the top, the first fills the upper right quarter,
  // so its centre lies to the right of and above the second's.
  Chart chart = ChartOf(kPie, {{1}, {-3}});
  // Without depth only the faces of the slices are left, and their clicks follow the angles.
  chart.Set(ATTR_PIE_DEPTH, 0);
  const ClickMap map(chart);
  const Patch first = map.Of(OBJ_PIE_SLICE, 0);
  const Patch second = map.Of(OBJ_PIE_SLICE, 1);
  EXPECT_NEAR(1.0 * second.clicks / first.clicks, 3, 0.15);
  EXPECT_GT(first.x, second.x);
  EXPECT_GT(first.y, second.y);

  chart.Set(ATTR_SLICE_DELETED, {1, TRUE});
  const ClickMap afterDeletion(chart);
  EXPECT_EQ(afterDeletion.Of(OBJ_PIE_SLICE, 1).clicks, 0);
  // Had the remaining slice closed the gap, it would fill the circle with four times its clicks. A
  // tenth either way is allowed for.
  EXPECT_NEAR(afterDeletion.Of(OBJ_PIE_SLICE, 0).clicks, first.clicks, first.clicks / 10) << "it leaves a gap";
}

TEST(Pie, ProportionalAreaFollowsTheTotal) {
  const ClickMap map(ChartOf({MAJOR_PIE, MINOR_PROPORTIONAL_PIES}, {{10, 40}}));
  // Totals of 10 and 40 must give areas of 1 to 4. If the radius followed the total instead, the
  // ratio would be 16.
  EXPECT_NEAR(1.0 * map.Of(OBJ_PIE_SLICE, 0, 1).clicks / map.Of(OBJ_PIE_SLICE, 0, 0).clicks, 4, 0.25);
}

TEST(Radar, AreasRiseFromZeroOrFromTheMinimum) {
  for (const short minor : {MINOR_RADAR_STACKED, MINOR_RADAR_FILLED}) {
    Chart chart = ChartOf({MAJOR_SPECIAL, minor}, {{8, 8, 8, 8, 8, 8}});
    // The maximum comes before the minimum, here 10 and -30. With the minimum at the centre, zero
    // lies at 30/40 of the radius and the value 8 at 38/40. A band between them covers 0.9025 -
    // 0.5625 = 0.34 of the full area, while filling from the minimum covers 0.9025, about 2.7
    // times as much.
    chart.Set(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 10, -30});
    const int asBand = ClickMap(chart).Of(OBJ_SERIES_AREA).clicks;
    chart.Set(ATTR_DATA_BASE, DATA_FROM_MINIMUM);
    EXPECT_GT(asBand, 0) << minor;
    EXPECT_GT(ClickMap(chart).Of(OBJ_SERIES_AREA).clicks, 2 * asBand) << minor;
  }
}

// The display applies to series 1 alone, so series 0 is checked too: one must lose its line for an
// area and the other must keep it.
TEST(Radar, ASeriesOfLinesMayBeShownAsAnArea) {
  Chart chart = ChartOf(kRadar);
  chart.Set(ATTR_SERIES_DISPLAY, BAR_SERIES_AS_AREA, {.series = 1});
  const ClickMap map(chart);
  EXPECT_GT(map.Of(OBJ_SERIES_AREA, 1).clicks, 0);
  EXPECT_EQ(map.Of(OBJ_SERIES_LINE, 1).clicks, 0);
  EXPECT_EQ(map.Of(OBJ_SERIES_AREA, 0).clicks, 0);
  EXPECT_GT(map.Of(OBJ_SERIES_LINE, 0).clicks, 0);
}

TEST(Radar, TrendlinesRunRoundTheSpokes) {
  const std::pair<Attr<short>, short> kinds[] = {{ATTR_TREND_LINEAR, OBJ_TREND_LINEAR},
                                                 {ATTR_TREND_LOGARITHMIC, OBJ_TREND_LOGARITHMIC},
                                                 {ATTR_TREND_POLYNOMIAL, OBJ_TREND_POLYNOMIAL},
                                                 {ATTR_TREND_EXPONENTIAL, OBJ_TREND_EXPONENTIAL},
                                                 {ATTR_TREND_MOVING_AVERAGE, OBJ_TREND_MOVING_AVERAGE}};
  for (const auto& [trend, object] : kinds) {
    Chart chart = ChartOf(kRadar);
    // The trend is given to one series only, so that a trendline turning up on series 0 shows as a
    // failure.
    chart.Set(trend, TRUE, {.series = 1});
    chart.Set(ATTR_TREND_EQUATION_SHOWN, TRUE, {.series = 1});
    const ClickMap map(chart);
    EXPECT_GT(map.Of(object, 1).clicks, 0) << object;
    EXPECT_EQ(map.Of(object, 0).clicks, 0) << object;
    // A moving average follows the data piece by piece and has no formula to write, so it must
    // stay without text even when the equation is asked for.
    EXPECT_EQ(map.Of(OBJ_TREND_TEXT, 1).clicks > 0, object != OBJ_TREND_MOVING_AVERAGE) << object;
  }
}

TEST(Gauge, ASeriesShowsAsANeedleALineOrASector) {
  // Builds the same dial each time, with 30 and 60 on a fixed scale from 0 to 100, and lets the
  // caller change one thing before it is measured.
  const auto drawn = [](std::function<void(Chart&)> change) {
    Chart chart = ChartOf(kGauge, {{30}, {60}});
    chart.Set(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 100, 0});
    change(chart);
    return chart;
  };
  const Chart plain = drawn([](Chart&) {});
  const int needle = ClickMap(plain).Of(OBJ_GAUGE_NEEDLE, 1).clicks;
  // Everything below is measured against this count. At zero the comparisons would mean nothing,
  // so the test stops here.
  ASSERT_GT(needle, 0);

  const int line =
      ClickMap(drawn([](Chart& chart) { chart.Set(ATTR_SERIES_DISPLAY, BAR_SERIES_AS_LINE, {.series = 1}); }))
          .Of(OBJ_GAUGE_NEEDLE, 1)
          .clicks;
  EXPECT_GT(line, 0);
  EXPECT_LT(line, needle);
  const ClickMap sector(drawn([](Chart& chart) { chart.Set(ATTR_SERIES_DISPLAY, BAR_SERIES_AS_AREA, {.series = 1}); }));
  EXPECT_GT(sector.Of(OBJ_GAUGE_NEEDLE, 1).clicks, 4 * needle);
  EXPECT_GT(sector.Of(OBJ_GAUGE_NEEDLE, 0).clicks, 0) << "the needle lies over the sector";

  // Each riser shape but the plain one gives the needle a head of its own.
  std::vector<Drawing> shapes;
  // The plain needle goes in first, so each head has to differ from it as well as from the other
  // heads.
  shapes.emplace_back(plain);
  for (const short shape : {MARKER_CIRCLE, MARKER_STAR, MARKER_TRIANGLE, MARKER_BEVELED_BOX}) {
    const Chart headed = drawn([&](Chart& chart) { chart.Set(ATTR_MARKER_SHAPE, shape, {.series = 1}); });
    EXPECT_GT(ClickMap(headed).Of(OBJ_GAUGE_NEEDLE, 1).clicks, needle) << shape;
    Drawing drawing(headed);
    for (const Drawing& other : shapes) EXPECT_FALSE(drawing.LooksLike(other)) << shape;
    shapes.push_back(std::move(drawing));
  }
}

TEST(Gauge, ALineJoinsTheTipsOfItsSeriesFromDialToDialWhenConnected) {
  const auto drawn = [](SeriesDisplayCode look, short flags) {
    Chart chart = ChartOf(kGauge, {{20, 50, 80}, {70, 30, 60}});
    chart.Set(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 100, 0});
    chart.Set(ATTR_CHARTS_PER_ROW, 3);
    chart.Set(ATTR_SERIES_DISPLAY, look, {.series = 0});
    // The order matters: every series is first set to markers only, and then series 0 gets the
    // flags under test. The other way round, the general setting would take the line away again.
    chart.Set(ATTR_SERIES_LINE_FLAGS, {SERIES_EVERY, SERIES_SHOW_MARKERS});
    chart.Set(ATTR_SERIES_LINE_FLAGS, {0, flags}, {.series = 0});
    return chart;
  };
  const Chart apart = drawn(BAR_SERIES_AS_LINE, SERIES_SHOW_MARKERS);
  const Chart joined = drawn(BAR_SERIES_AS_LINE, SERIES_SHOW_MARKERS | SERIES_SHOW_LINES);
  const ClickMap before(apart);
  const ClickMap after(joined);
  // Each dial but the first ends a line from the one before, which lies to its left.
  EXPECT_LE(after.Of(OBJ_GAUGE_NEEDLE, 0, 0).clicks, before.Of(OBJ_GAUGE_NEEDLE, 0, 0).clicks);
  for (short group = 1; group < 3; ++group) {
    SCOPED_TRACE(group);
    EXPECT_GT(after.Of(OBJ_GAUGE_NEEDLE, 0, group).clicks, 2 * before.Of(OBJ_GAUGE_NEEDLE, 0, group).clicks);
    EXPECT_LT(after.Of(OBJ_GAUGE_NEEDLE, 0, group).x, before.Of(OBJ_GAUGE_NEEDLE, 0, group).x);
  }
  // Only series 0 is connected, so the needle of the other series must keep exactly the same
  // clicks.
  EXPECT_EQ(after.Of(OBJ_GAUGE_NEEDLE, 1, 1).clicks, before.Of(OBJ_GAUGE_NEEDLE, 1, 1).clicks) << "the other series";

  // A needle stays a needle.
  EXPECT_TRUE(Drawing(drawn(SERIES_AS_CHART, SERIES_SHOW_MARKERS | SERIES_SHOW_LINES))
                  .LooksLike(Drawing(drawn(SERIES_AS_CHART, SERIES_SHOW_MARKERS))));
}

TEST(Gauge, ATrendPointsAtTheValueItGivesTheNextDial) {
  // Three dials one above the other, so that they share the x of their hubs; 50 points straight up.
  constexpr int kLeft = -1;
  constexpr int kUp = 0;
  constexpr int kRight = 1;
  const struct {
    Attr<short> trend;
    short object;
    std::optional<int> sides[3];  // of the hub, on each dial; none where the trend has no pointer
  } cases[] = {
      {ATTR_TREND_LINEAR, OBJ_TREND_LINEAR, {kUp, kRight, kRight}},  // 50, 80, then beyond the scale
      {ATTR_TREND_MOVING_AVERAGE, OBJ_TREND_MOVING_AVERAGE, {std::nullopt, kLeft, kRight}},  // 35, 65
  };
  // The linear trend through 20, 50 and 80 climbs 30 a dial, so the dials point at 50, 80 and 110,
  // the last past the end of the scale but still to the right. The moving average over two dials
  // has too few values on the first, then gives (20 + 50) / 2 = 35 and (50 + 80) / 2 = 65.
  for (const auto& [trend, object, sides] : cases) {
    Chart chart = ChartOf(kGauge, {{20, 50, 80}});
    chart.Set(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 100, 0});
    chart.Set(ATTR_CHARTS_PER_ROW, 1);
    chart.Set(trend, TRUE, {.series = 0});
    chart.Set(ATTR_TREND_PERIOD, 2, {.series = 0});
    const ClickMap map(chart);
    // One x can stand for all three hubs only because there is one dial to a row.
    const double hub = map.Of(OBJ_GAUGE_HUB).x;
    for (short group = 0; group < 3; ++group) {
      SCOPED_TRACE(testing::Message() << object << " on dial " << group);
      const Patch pointer = map.Of(object, 0, group);
      constexpr double kAside = 0.01;
      std::optional<int> side;
      // Without clicks the side stays empty, which is how a missing pointer is told from one that
      // points up. Within 0.01 of the hub counts as straight up.
      if (pointer.clicks > 0) side = pointer.x < hub - kAside ? kLeft : pointer.x > hub + kAside ? kRight : kUp;
      EXPECT_EQ(side, sides[group]);
    }
  }
}

TEST(Gauge, TheEquationsOfTrendsStandUnderTheDials) {
  Chart chart = ChartOf(kGauge, {{20, 50, 80}, {60, 40, 30}});
  chart.Set(ATTR_TREND_LINEAR, TRUE, {.series = 0});
  chart.Set(ATTR_TREND_EXPONENTIAL, TRUE, {.series = 1});
  // A trend by itself writes no text; the equation or the coefficients have to be asked for, and
  // either is enough, as the two series show below.
  EXPECT_EQ(ClickMap(chart).Of(OBJ_TREND_TEXT).clicks, 0);
  chart.Set(ATTR_TREND_EQUATION_SHOWN, TRUE, {.series = 0});
  chart.Set(ATTR_TREND_COEFFICIENTS_SHOWN, TRUE, {.series = 1});
  const ClickMap map(chart);
  const double lowestHub = map.Of(OBJ_GAUGE_HUB).y;
  EXPECT_LT(map.Of(OBJ_TREND_TEXT, 0).y, lowestHub);
  // The texts are stacked in series order, with that of series 1 beneath that of series 0.
  EXPECT_LT(map.Of(OBJ_TREND_TEXT, 1).y, map.Of(OBJ_TREND_TEXT, 0).y);
}

TEST(Surface, ASeriesShownAsALineAnAreaOrShapedRisersLeavesTheSurfaceForItsRow) {
  const auto shown = [](short shape) {
    Chart chart = ChartOf(kSurface);
    // The bar shape stands for the untouched surface, so that chart is left without either
    // attribute and serves as the reference.
    if (shape != SHAPE_3D_BAR) {
      chart.Set(ATTR_3D_MIXED_SHAPES, TRUE);
      chart.Set(ATTR_3D_SERIES_SHAPE, {1, shape});
    }
    return chart;
  };
  const Drawing surface(shown(SHAPE_3D_BAR));
  std::vector<Drawing> drawings;
  for (const short shape : {SHAPE_3D_LINE, SHAPE_3D_AREA, SHAPE_3D_FLOATING_CUBE, SHAPE_3D_FLOATING_SPHERE,
                            SHAPE_3D_ROUND_COLUMN, SHAPE_3D_CONE}) {
    Drawing drawing(shown(shape));
    EXPECT_FALSE(drawing.LooksLike(surface)) << shape;
    for (const Drawing& other : drawings) EXPECT_FALSE(drawing.LooksLike(other)) << shape;
    drawings.push_back(std::move(drawing));
  }
  {
    Chart mixed = shown(SHAPE_3D_BAR);
    mixed.Set(ATTR_3D_MIXED_SHAPES, TRUE);
    EXPECT_TRUE(Drawing(mixed).LooksLike(surface)) << "a riser stays within the surface";
  }
  const int ribbon = ClickMap(shown(SHAPE_3D_LINE)).Of(OBJ_3D_RISER, 1).clicks;
  EXPECT_GT(ribbon, 0);
  // Both shapes follow the same values, but an area also fills the space beneath its line, so the
  // ribbon must get fewer clicks.
  EXPECT_LT(ribbon, ClickMap(shown(SHAPE_3D_AREA)).Of(OBJ_3D_RISER, 1).clicks);
}

TEST(Gauge, NeedleTurnsClockwiseWithItsValue) {
  // Three series of one group share a single dial. The scale is fixed from 0 to 100 below so that
  // 50 is its middle and points straight up, with 20 to the left and 80 to the right.
  Chart chart = ChartOf(kGauge, {{20}, {50}, {80}});
  chart.Set(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 100, 0});
  const ClickMap map(chart);
  const Patch hub = map.Of(OBJ_GAUGE_HUB);
  EXPECT_LT(map.Of(OBJ_GAUGE_NEEDLE, 0).x, hub.x - 0.05);
  EXPECT_NEAR(map.Of(OBJ_GAUGE_NEEDLE, 1).x, hub.x, 0.01);
  EXPECT_GT(map.Of(OBJ_GAUGE_NEEDLE, 1).y, hub.y + 0.05);
  EXPECT_GT(map.Of(OBJ_GAUGE_NEEDLE, 2).x, hub.x + 0.05);
}

}  // namespace
}  // namespace test
