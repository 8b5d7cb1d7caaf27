// The grid and scale dialog over axes in states that a seed fixes: every kind of numeric axis, automatic and manual
// bounds on and off the step grid, manual intervals, logarithmic scales, and data tiny, huge or negative.
#include <cmath>
#include <sstream>

#include "host/gridscale/GridScaleTest.h"
#include "support/random/Dice.h"
#include "support/random/Rounds.h"

namespace {

constexpr int kDefaultRounds = 24;

// The attributes of one numeric axis, and how the export and the engine name it.
struct NumericAxis {
  Axis axis;
  short engineAxis;
  Attr<ScaleInfo> scale;
  Attr<ScaleRange> range;
  Attr<MajorIntervalInfo> interval;
  Attr<short> zeroOptional;
};

constexpr NumericAxis kY1Axis{kY1, TV_AXIS_Y1, ATTR_Y1_SCALE, ATTR_Y1_RANGE, ATTR_Y1_INTERVAL, ATTR_Y1_ZERO_OPTIONAL};
constexpr NumericAxis kY2Axis{kY2, TV_AXIS_Y2, ATTR_Y2_SCALE, ATTR_Y2_RANGE, ATTR_Y2_INTERVAL, ATTR_Y2_ZERO_OPTIONAL};
constexpr NumericAxis kXAxis{kX, TV_AXIS_X, ATTR_X_SCALE, ATTR_X_RANGE, ATTR_X_INTERVAL, ATTR_X_ZERO_OPTIONAL};
constexpr NumericAxis kZAxis{kZ, TV_AXIS_Z, ATTR_Z_SCALE, ATTR_Z_RANGE, ATTR_Z_INTERVAL, ATTR_Z_ZERO_OPTIONAL};

const struct {
  const wchar_t* chart;
  std::vector<NumericAxis> axes;
} kCharts[] = {
    {L"column", {kY1Axis}},          {L"dual-axes", {kY1Axis, kY2Axis}},
    {L"scatter", {kY1Axis, kXAxis}}, {L"histogram", {kY1Axis, kXAxis}},
    {L"3d-bar", {kY1Axis}},          {L"3d-scatter", {kY1Axis, kXAxis, kZAxis}},
    {L"radar", {kY1Axis}},           {L"waterfall", {kY1Axis}},
};

constexpr double kDataFactors[] = {1, 1, -1, 1e-26, 1e-200, 1e250};
// Of a step, where a bound is put off the grid.
constexpr double kOffGrid[] = {0, 0, 0.3, 0.75};
// Of the span, for a manual interval; the page takes from a thirtieth of the span to the span.
constexpr double kIntervalShares[] = {1.0 / 30, 0.13, 0.2, 1.0 / 3.7, 0.5, 1};

// Writes a state at random, as a host or the pages could have left it, and says what it is.
std::string MakeAxisState(test::Dice& dice, test::TestChart& chart, const NumericAxis& axis) {
  std::ostringstream said;
  const double factor = dice.Among(kDataFactors);
  if (factor != 1) ScaleData(chart, factor);
  said << "data times " << factor;
  if (dice.OneIn(2)) {
    chart.Write(axis.zeroOptional, 1);
    said << ", zero optional";
  }

  ScaleInfo scale = chart.Read(axis.scale);
  scale.minorSteps = static_cast<short>(dice.Between(MIN_MINOR_STEPS, MAX_MINOR_STEPS));
  scale.logarithmic = dice.OneIn(6);
  chart.Write(axis.scale, scale);
  said << ", minor steps " << scale.minorSteps << (scale.logarithmic ? ", logarithmic" : "");

  const DrawnScale automatic = DrawnScale::Of(chart.graph, axis.engineAxis);
  const auto mode = static_cast<RangeMode>(dice.Between(RANGE_AUTOMATIC, RANGE_MANUAL_MAXIMUM));
  const double low = automatic.minimum + (dice.Between(0, 2) - dice.Among(kOffGrid)) * automatic.step;
  double high = automatic.maximum - (dice.Between(0, 2) - dice.Among(kOffGrid)) * automatic.step;
  if (!(high > low)) high = low + dice.Between(1, 4) * automatic.step;
  chart.Write(axis.range, {mode, {}, high, low});
  said << ", range mode " << mode << " from " << low << " to " << high;

  if (dice.OneIn(2)) {
    const DrawnScale bounded = DrawnScale::Of(chart.graph, axis.engineAxis);
    const double interval = (bounded.maximum - bounded.minimum) * dice.Among(kIntervalShares);
    chart.Write(axis.interval, {TRUE, {}, interval});
    // As a page leaves it beside a manual interval.
    scale.automaticInterval = FALSE;
    chart.Write(axis.scale, scale);
    said << ", interval " << interval;
  }
  return said.str();
}

// What a box shows stands for the value, with the digits that it keeps.
void ExpectShows(const std::wstring& text, double value, const char* box) {
  constexpr double kShownDigits = 1e-8;
  ASSERT_FALSE(text.empty()) << box;
  const double shown = std::stod(text);
  EXPECT_NEAR(shown, value, std::max(std::abs(value), std::abs(value) < 1e-6 ? 0 : 1.0) * kShownDigits)
      << box << " shows " << test::Narrow(text);
}

class AxisStates : public GridScaleTest, public testing::WithParamInterface<int> {};

// The Scales page shows the scale that the axis is drawn with, and no page, only looked at, changes the chart.
TEST_P(AxisStates, EveryBoxShowsTheDrawnScaleAndOkUntouchedKeepsTheChart) {
  test::TraceRound(GetParam());
  test::Dice dice(GetParam());
  const auto& sample = dice.Among(kCharts);
  const NumericAxis& axis = dice.Among(sample.axes);
  m_chart.Load(sample.chart);
  const std::string state = MakeAxisState(dice, m_chart, axis);
  SCOPED_TRACE(test::Narrow(sample.chart) + " axis " + std::to_string(axis.axis) + ": " + state);
  ASSERT_TRUE(m_chart.Draw());

  const DrawnScale drawn = DrawnScale::Of(m_chart.graph, axis.engineAxis);
  const bool logarithmic = m_chart.Read(axis.scale).logarithmic;
  const std::string before = m_chart.Bytes();
  Edit(axis.axis, kScales, [&](User& user) {
    if (logarithmic) {
      for (int id : kValueBoxes) EXPECT_EQ(user.Text(id), L"") << id;
    } else {
      ExpectShows(user.Text(IDC_SCALE_MINIMUM), drawn.minimum, "minimum");
      ExpectShows(user.Text(IDC_SCALE_MAXIMUM), drawn.maximum, "maximum");
      ExpectShows(user.Text(IDC_MAJOR_INTERVAL), drawn.step, "interval");
      EXPECT_EQ(user.Text(IDC_MINOR_STEPS), std::to_wstring(drawn.minorSteps));
    }
    for (const std::wstring& tab : user.Tabs()) user.ChooseTab(tab);
  });
  EXPECT_EQ(m_chart.Bytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Seed, AxisStates, test::Seeds(kDefaultRounds), testing::PrintToStringParamName());

}  // namespace
