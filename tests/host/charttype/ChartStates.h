// Charts in states that the sample charts alone do not reach, each fixed by a seed, for the checks that a dialog
// opened and closed with OK and nothing touched leaves the chart as it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "demo/SampleCharts.h"
#include "support/TestChart.h"
#include "support/Windows.h"
#include "support/random/Dice.h"
#include "support/random/Rounds.h"

namespace test {

struct ChartState {
  std::wstring sample;
  LegendPlacement legend = LEGEND_RIGHT;
  bool legendShown = true;
  std::optional<ChartMinor> pie;  ///< the sample becomes a pie of this kind
  bool subtitleShown = true;

  void Give(TestChart& chart) const {
    chart.Load(sample);
    if (pie) chart.Write(ATTR_CHART_TYPE, {MAJOR_PIE, *pie});
    chart.Write(ATTR_LEGEND_PLACEMENT, legend);
    chart.Write(chart.Read(ATTR_CHART_TYPE).major == MAJOR_3D ? ATTR_3D_LEGEND_SHOWN : ATTR_LEGEND_SHOWN, legendShown);
    chart.Write(ATTR_SUBTITLE_SHOWN, subtitleShown);
    chart.Draw();
  }

  std::string Name() const {
    return Narrow(sample) + (pie ? " as pie " + std::to_string(*pie) : "") + ", legend at " + std::to_string(legend) +
           (legendShown ? "" : " hidden") + (subtitleShown ? "" : ", no subtitle");
  }
};

// Pies of one group take the kinds that a single pie has; a column chart has several groups, and so several pies.
constexpr ChartMinor kSinglePieKinds[] = {MINOR_PIE, MINOR_RING, MINOR_PIE_WITH_BAR, MINOR_RING_WITH_BAR};
constexpr ChartMinor kMultiplePieKinds[] = {MINOR_MULTIPLE_PIES,      MINOR_PROPORTIONAL_PIES, MINOR_MULTIPLE_RINGS,
                                            MINOR_PROPORTIONAL_RINGS, MINOR_PIE_WITH_BAR,      MINOR_RING_WITH_BAR};
constexpr LegendPlacement kLegendPlacements[] = {LEGEND_FREE, LEGEND_RIGHT, LEGEND_LEFT, LEGEND_BELOW, LEGEND_ABOVE};

// Every sample chart, every legend placement and every kind of pie once, then states at random from TOLVA_SEED on: as
// many as TOLVA_ROUNDS says, or `rounds`.
inline std::vector<ChartState> ChartStates(int rounds) {
  rounds = NumberFromEnvironment("TOLVA_ROUNDS", rounds);
  const auto state = [](const wchar_t* sample, LegendPlacement legend, std::optional<ChartMinor> pie) {
    ChartState made;
    made.sample = sample;
    made.legend = legend;
    made.pie = pie;
    return made;
  };
  std::vector<ChartState> states;
  for (const demo::SampleChart& sample : demo::SampleCharts()) {
    const auto index = &sample - demo::SampleCharts().data();
    states.push_back(state(sample.name, kLegendPlacements[index % std::size(kLegendPlacements)], {}));
  }
  for (const LegendPlacement legend : kLegendPlacements) states.push_back(state(L"column", legend, {}));
  for (const ChartMinor minor : kSinglePieKinds) states.push_back(state(L"pie", LEGEND_RIGHT, minor));
  for (const ChartMinor minor : kMultiplePieKinds) states.push_back(state(L"column", LEGEND_RIGHT, minor));

  const int first = NumberFromEnvironment("TOLVA_SEED", 0);
  for (int seed = first; seed < first + rounds; ++seed) {
    Dice dice(seed);
    const std::wstring sample = dice.Among(demo::SampleCharts()).name;
    const LegendPlacement legend = dice.Among(kLegendPlacements);
    ChartState& made = states.emplace_back(state(sample.c_str(), legend, {}));
    if (sample == L"pie" || sample == L"ring") made.pie = dice.Among(kSinglePieKinds);
    if (dice.OneIn(4)) made = state(L"column", legend, dice.Among(kMultiplePieKinds));
    made.legendShown = !dice.OneIn(4);
    made.subtitleShown = !dice.OneIn(3);
  }
  return states;
}

}  // namespace test
