// Charts in the states that hosts and chart files hand the dialogs, which the sample charts alone do not reach: any
// family and pie or ring, manual and automatic bounds and steps off the step's grid, logarithmic scales, time axes in
// every unit, every number format made under one locale, legends wherever they may stand, tiny and huge values, and
// custom formats in the profile with gaps and colours.
#pragma once

#include <string>
#include <vector>

#include "support/Sandbox.h"
#include "support/TestChart.h"
#include "support/random/Dice.h"

namespace test {

struct ChartState {
  std::wstring viewingLocale;  // to open the dialogs under; the formats were made under `makingLocale`
  std::wstring makingLocale;
  std::vector<std::string> lines;  // what the dice chose

  std::string Description() const;
};

// Loads a sample chart into `chart` and puts it and the sandbox's profile into a state that the dice choose. The chart
// is drawn, as a host has it before it opens a dialog.
ChartState MakeChartState(Dice& dice, TestChart& chart, const Sandbox& sandbox);

}  // namespace test
