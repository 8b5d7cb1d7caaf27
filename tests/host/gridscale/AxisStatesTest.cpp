// The grid and scale dialog over axes in states that a seed fixes: every kind of numeric axis, automatic and manual
// bounds on and off the step grid, manual intervals, logarithmic scales, and data tiny, huge or negative.
#include <cmath>
#include <sstream>

#include "host/gridscale/GridScaleTest.h"
#include "support/random/ChartStates.h"
#include "support/random/Dice.h"
#include "support/random/Rounds.h"

namespace {

constexpr int kDefaultRounds = 24;

using test::kXAxis;
using test::kY1Axis;
using test::kY2Axis;
using test::kZAxis;
using test::NumericAxis;

const struct {
  const wchar_t* chart;
  std::vector<NumericAxis> axes;
} kCharts[] = {
    {L"column", {kY1Axis}},          {L"dual-axes", {kY1Axis, kY2Axis}},
    {L"scatter", {kY1Axis, kXAxis}}, {L"histogram", {kY1Axis, kXAxis}},
    {L"3d-bar", {kY1Axis}},          {L"3d-scatter", {kY1Axis, kXAxis, kZAxis}},
    {L"radar", {kY1Axis}},           {L"waterfall", {kY1Axis}},
};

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
  const std::string data = dice.OneIn(3) ? "" : test::ScaleDataAtRandom(dice, m_chart) + ", ";
  const std::string state = data + test::MakeAxisScale(dice, m_chart, axis);
  SCOPED_TRACE(test::Narrow(sample.chart) + " axis " + std::to_string(axis.dialogAxis) + ": " + state);
  ASSERT_TRUE(m_chart.Draw());

  const DrawnScale drawn = DrawnScale::Of(m_chart.graph, axis.engineAxis);
  const bool logarithmic = m_chart.Read(axis.scale).logarithmic;
  const std::string before = m_chart.Bytes();
  Edit(static_cast<Axis>(axis.dialogAxis), kScales, [&](User& user) {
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
