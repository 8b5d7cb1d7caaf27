/*
 * Checks the data side of the engine without drawing: how a sheet is divided into series and
 * groups, how its cells and texts are stored, and which bounds, steps and gridlines an axis gets.
 * The scale tests describe a chart as data plus a function that changes it, and ExpectScales
 * builds each one and compares what the engine reports. The small functions that return lambdas
 * exist to fill that slot in the tables.
 */
#include <cmath>
#include <functional>
#include <span>

#include "Chart.h"

namespace test {
namespace {

using Rows = std::vector<std::vector<double>>;

TEST(Data, SeriesAndGroupsAreCountedAsShown) {
  const struct {
    ChartType type;
    short variant;
    short swapped;
    std::pair<short, short> counts;
  } cases[] = {{{MAJOR_BAR, MINOR_CLUSTERED}, VARIANT_SCATTER_LABELLED, 0, {2, 6}},
               {{MAJOR_BAR, MINOR_CLUSTERED}, VARIANT_SCATTER_PAIRS, 1, {6, 2}},
               {{MAJOR_SPECIAL, MINOR_SCATTER}, VARIANT_SCATTER_PAIRS, 0, {2, 3}},
               {{MAJOR_SPECIAL, MINOR_SCATTER}, VARIANT_SCATTER_PAIRS, 1, {3, 2}},
               {{MAJOR_SPECIAL, MINOR_SCATTER}, VARIANT_SCATTER_LABELLED, 0, {2, 2}},
               {{MAJOR_SPECIAL, MINOR_BUBBLE}, VARIANT_BUBBLE_LABELLED, 0, {2, 1}},
               {{MAJOR_SPECIAL, MINOR_STOCK}, VARIANT_STOCK_HIGH_LOW_CLOSE, 0, {2, 2}}};
  for (const auto& expected : cases) {
    Chart chart;
    chart.SetData(Rows(2, std::vector<double>(6)));
    chart.Set(ATTR_CHART_TYPE, expected.type);
    chart.Set(ATTR_DATA_VARIANT, expected.variant);
    chart.Set(ATTR_SWAP_SERIES_GROUPS, expected.swapped);
    std::pair<short, short> counts;
    GetSGCount(chart, TV_COUNT_SHOWN, &counts.first, &counts.second);
    EXPECT_EQ(counts, expected.counts) << expected.type.minor << ", " << expected.variant;
  }
}

TEST(Data, LabelsAndValuesAreCellsOfTheSheet) {
  Chart chart;
  wchar_t text[TV_TEXT_CAPACITY];
  SetGraphSeriesLabel(chart, 1, L"East");
  GetVDMString(chart, TV_FIRST_DATA_ROW + 1, TV_LABEL_COLUMN, text);
  EXPECT_STREQ(text, L"East");

  double value = 2.5;
  SetVDMReal(chart, TV_FIRST_DATA_ROW, TV_FIRST_DATA_COLUMN + 2, &value);
  GetGraphRowColString(chart, 0, 2, text);
  EXPECT_STREQ(text, L"2.5");

  SetVDMEmptyCell(chart, TV_FIRST_DATA_ROW, TV_FIRST_DATA_COLUMN + 2);
  // An emptied cell reads as no value, not as zero.
  EXPECT_FALSE(GetGraphRowColData(chart, 0, 2, &value));
  EXPECT_FALSE(SetGraphGroupsLabel(chart, -1, L"Before the first"));

  const short low = TV_FIRST_DATA_ROW;
  const short high = low + 5;
  // A range that ends five cells before it starts is refused, whereas SetData relies on one that
  // ends just one cell before, which stands for an empty sheet.
  EXPECT_FALSE(SetDataRange(chart, &high, &high, &low, &low));
}

TEST(Texts, NoneOutgrowsItsBuffer) {
  Chart chart;
  SetGraphTitle(chart, std::wstring(300, L'x').c_str());
  EXPECT_EQ(chart.Title(), std::wstring(TV_TEXT_CAPACITY - 1, L'x'));

  wchar_t text[8] = L"1,2,3";
  ReplaceString(text, std::size(text), L",", L",,,");
  // The full result would be 1,,,2,,,3, of which seven characters and the terminator fit. The
  // commas put in are not replaced again.
  EXPECT_STREQ(text, L"1,,,2,,");
}

struct ScaleCase {
  const char* name;
  Rows data;
  std::function<void(Chart&)> setUp;
  double minimum;
  double maximum;
  // Counts the lines between the bounds, without the bounds themselves: 0 to 80 in steps of 20 has
  // 3.
  short gridlines;
  short axis = TV_AXIS_Y1;
};

auto Type(short major, short minor) {
  return [=](Chart& chart) { chart.Set(ATTR_CHART_TYPE, {major, minor}); };
}

// For a mode that fixes a single bound, the argument for the other one is a filler that must not
// affect the result.
auto Range(short mode, double minimum, double maximum) {
  return [=](Chart& chart) { chart.Set(ATTR_Y1_RANGE, {mode, {}, maximum, minimum}); };
}

auto Interval(double interval) {
  return [=](Chart& chart) { chart.Set(ATTR_Y1_INTERVAL, {1, {}, interval}); };
}

void AsItIs(Chart&) {}
void ZeroOptional(Chart& chart) { chart.Set(ATTR_Y1_ZERO_OPTIONAL, 1); }
void Logarithmic(Chart& chart) { chart.Set(ATTR_Y1_SCALE, {1, 0, 0, 0, 0, 0, 0}); }

void SecondSeriesOnY2(Chart& chart) {
  chart.Set(ATTR_CHART_TYPE, {MAJOR_BAR, MINOR_CLUSTERED_DUAL});
  chart.Set(ATTR_SERIES_ON_Y2, {1, 1});
}

// Without rescaling, the hidden 900 still stretches the axis to 1000; with it, the axis ends at 5.
auto SecondSeriesSuppressed(short rescale) {
  return [=](Chart& chart) {
    chart.Set(ATTR_RESCALE_AFTER_SUPPRESSION, rescale);
    chart.Set(ATTR_SUPPRESSED, 1, {OBJ_SERIES_RISER, 1});
  };
}

void ExpectScales(std::span<const ScaleCase> cases, double tolerance) {
  for (const ScaleCase& expected : cases) {
    SCOPED_TRACE(expected.name);
    Chart chart;
    chart.SetData(expected.data);
    expected.setUp(chart);
    double minimum = 0;
    double maximum = 0;
    short gridlines = 0;
    // On failure this leaves the whole function, so the remaining cases of the table are not run.
    ASSERT_TRUE(GetAxisScaleMinMax(chart, expected.axis, &minimum, &maximum, &gridlines));
    EXPECT_NEAR(minimum, expected.minimum, tolerance);
    EXPECT_NEAR(maximum, expected.maximum, tolerance);
    EXPECT_EQ(gridlines, expected.gridlines);
  }
}

TEST(Scales, TakeInTheDataInRoundSteps) {
  // Some bounds worked out: the stacks reach 30 + 25 = 55 and -20 - 15 = -35, hence -40 to 60. The
  // waterfall passes through 30, 55 and 45, hence 60 at the top. The scatter X axis sees 5 and 3,
  // the first of each pair. The logarithmic axis leaves out -4 and 0 and takes whole powers of ten
  // around 3 and 4500. Crossed bounds keep the minimum and choose the maximum afresh.
  const ScaleCase cases[] = {
      {"plain", {{12, 74}}, AsItIs, 0, 80, 3},
      {"negative", {{-0.13, 0.3}}, AsItIs, -0.2, 0.3, 4},
      {"no data", {}, AsItIs, 0, 1, 4},
      {"without zero", {{103, 128}}, ZeroOptional, 100, 130, 5},
      {"one value without zero", {{50}}, ZeroOptional, 50, 55, 4},
      {"stacked", {{30, -20}, {25, -15}, {-5, 10}}, Type(MAJOR_BAR, MINOR_STACKED), -40, 60, 4},
      {"percent", {{3000}}, Type(MAJOR_BAR, MINOR_PERCENT), 0, 100, 4},
      {"waterfall", {{30, 25, -10}}, Type(MAJOR_SPECIAL, MINOR_WATERFALL), 0, 60, 5},
      {"scatter X", {{5, 900, 3, 700}}, Type(MAJOR_SPECIAL, MINOR_SCATTER), 0, 5, 4, TV_AXIS_X},
      {"histogram", {{1, 2, 3, 9, 10, 60}}, Type(MAJOR_SPECIAL, MINOR_HISTOGRAM), 0, 4, 3},
      {"first of two axes", {{5}, {900}}, SecondSeriesOnY2, 0, 5, 4},
      {"second of two axes", {{5}, {900}}, SecondSeriesOnY2, 0, 1000, 4, TV_AXIS_Y2},
      {"suppressed", {{5}, {900}}, SecondSeriesSuppressed(0), 0, 1000, 4},
      {"rescaled", {{5}, {900}}, SecondSeriesSuppressed(1), 0, 5, 4},
      {"logarithmic", {{-4, 0, 3, 4500}}, Logarithmic, 1, 10000, 3},
      {"manual", {{74}}, Range(RANGE_MANUAL, 5, 50), 5, 50, 4},
      {"minimum above the data", {{74}}, Range(RANGE_MANUAL_MINIMUM, 100, 0), 100, 110, 4},
      {"crossed bounds", {{74}}, Range(RANGE_MANUAL, 20, 10), 20, 80, 5},
      {"manual interval", {{74}}, Interval(25), 0, 75, 2},
      {"interval too small", {{74}}, Interval(1e-9), 0, 80, 3},
      {"interval beyond the data", {{74}}, Interval(100), 0, 100, 0},
      {"interval beyond manual bounds",
       {{74}},
       [](Chart& chart) { Range(RANGE_MANUAL, 0, 60)(chart), Interval(100)(chart); },
       0,
       60,
       0},
  };
  ExpectScales(cases, 1e-9);
}

TEST(Scales, AnAutomaticBoundIsRoundBesideAManualOne) {
  // Round, as when both are automatic. Sums of steps such as 0.1 carry the noise of binary fractions, which the bounds
  // and gridlines do not.
  const ScaleCase cases[] = {
      {"both automatic", {{0.31, 0.52}}, ZeroOptional, 0.3, 0.55, 4},
      {"manual interval", {{0.31, 0.52}}, [](Chart& chart) { ZeroOptional(chart), Interval(0.1)(chart); }, 0.3, 0.6, 2},
      {"manual minimum", {{0.95, 1.05}}, Range(RANGE_MANUAL_MINIMUM, 0.7, 0), 0.7, 1.1, 3},
      {"manual minimum", {{12, 83}}, Range(RANGE_MANUAL_MINIMUM, 75, 0), 75, 83, 3},
      {"minimum above the data", {{12, 61}}, Range(RANGE_MANUAL_MINIMUM, 75, 0), 75, 85, 4},
      {"maximum below the data", {{-61, -12}}, Range(RANGE_MANUAL_MAXIMUM, 0, -75), -86, -75, 5},
  };
  // With no tolerance, a bound such as 0.30000000000000004 fails where 0.3 is expected.
  ExpectScales(cases, 0);
}

// The scale of the sample data, at magnitudes where a power of ten for its decimals is no longer a double.
TEST(Scales, KeepTheirRoundStepsAtEveryMagnitude) {
  struct Drawn {
    double minimum = 0;
    double maximum = 0;
    short gridlines = 0;
    double step = 0;
  };
  const auto scaleOf = [](double factor, const std::function<void(Chart&)>& setUp) {
    Chart chart;
    chart.SetData({{12 * factor, 74 * factor}});
    setUp(chart);
    Drawn drawn;
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(GetAxisScaleMinMax(chart, TV_AXIS_Y1, &drawn.minimum, &drawn.maximum, &drawn.gridlines));
    EXPECT_TRUE(GetAxisScaleSteps(chart, TV_AXIS_Y1, &drawn.step, nullptr));
    return drawn;
  };
  for (const double factor : {1.0, 1e-26, 1e-200, 1e-300, 1e100, 1e250}) {
    SCOPED_TRACE(factor);
    const auto expectNear = [&](double value, double expected) {
      // The tolerance shrinks with the data. A fixed 1e-12 would accept nearly anything at a
      // factor of 1e-200.
      EXPECT_NEAR(value, expected * factor, 1e-12 * factor);
    };
    const Drawn automatic = scaleOf(factor, AsItIs);
    expectNear(automatic.minimum, 0);
    expectNear(automatic.maximum, 80);
    expectNear(automatic.step, 20);
    EXPECT_EQ(automatic.gridlines, 3);

    const Drawn manual = scaleOf(factor, [&](Chart& chart) { Range(RANGE_MANUAL, 3 * factor, 97 * factor)(chart); });
    expectNear(manual.minimum, 3);
    expectNear(manual.maximum, 97);
    expectNear(manual.step, 20);
    EXPECT_EQ(manual.gridlines, 4);
  }
}

TEST(Scales, StayFiniteForExtremeData) {
  // The first pair lies 3.4e308 apart, more than a double can hold, so the axis cannot span both
  // values. The second is below the normal range of a double. The last two are neighbouring
  // doubles, as near 1e20 these are 16384 apart.
  for (const Rows& data : {Rows{{-1.7e308, 1.7e308}}, Rows{{1e-320}}, Rows{{1e20, 1e20 + 20000}}}) {
    for (auto setUp : {AsItIs, ZeroOptional, Logarithmic}) {
      Chart chart;
      chart.SetData(data);
      setUp(chart);
      const ScaleRange range = chart.Get(ATTR_Y1_RANGE);
      EXPECT_TRUE(std::isfinite(range.maximum - range.minimum) && range.minimum < range.maximum) << data[0][0];
    }
  }
}

TEST(Scales, AnAutomaticBoundReadsAsChosen) {
  Chart chart;
  chart.SetData({{-15, 35}});
  // The 999 is the filler for the automatic minimum. Reading the range back has to give the -20
  // that was chosen for it.
  Range(RANGE_MANUAL_MAXIMUM, 999, 40)(chart);
  EXPECT_EQ(chart.Get(ATTR_Y1_RANGE), (ScaleRange{RANGE_MANUAL_MAXIMUM, {}, 40, -20}));
}

}  // namespace
}  // namespace test
