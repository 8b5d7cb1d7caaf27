// Charts in the states that hosts and chart files hand the dialogs, which the sample charts alone do not reach: any
// family and pie or ring, manual and automatic bounds and steps off the step's grid, logarithmic scales, time axes in
// every unit, every number format made under one locale, legends wherever they may stand, tiny and huge values, and
// custom formats in the profile with gaps and colours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "demo/SampleCharts.h"
#include "support/Sandbox.h"
#include "support/Scales.h"
#include "support/TestChart.h"
#include "support/random/Dice.h"

namespace test {

struct Locale {
  const wchar_t* name;
  LANGID language;
};

// The locales that formats are made and viewed in.
inline constexpr Locale kLocales[] = {{L"en-US", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
                                      {L"de-DE", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)},
                                      {L"fr-FR", MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)},
                                      {L"ja-JP", MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN)}};

// A number format as the pages write it under `making`, or as a host fills it in; `said`, when given, tells which.
NumberFormat MakeNumberFormat(Dice& dice, const Locale& making, std::string* said = nullptr);
// Stores the user's own formats in the sandbox's profile, or none, with numbers missing between them, a count that may
// be wrong, colours and texts that are no format to the engine; answers what it stored.
std::string StoreCustomFormats(Dice& dice, const Sandbox& sandbox);

// Multiplies every value of the chart's data by a tiny, huge or negative factor; answers which.
std::string ScaleDataAtRandom(Dice& dice, TestChart& chart);
// Puts a numeric axis into a scale near the one that the engine chooses for it, as the Scales page could have left it:
// bounds manual or not, on and off the step grid, a manual interval, minor steps, a logarithmic scale. Answers what it
// chose.
std::string MakeAxisScale(Dice& dice, TestChart& chart, const NumericAxis& axis);

// A colour as a host or a chart file stores it, with low bytes that no colour well shows.
EngineColor MakeEngineColor(Dice& dice);
// A pattern index: a cell of the pattern grid, or a value that none stands for, as a model picture that another dialog
// writes.
short MakePatternIndex(Dice& dice);
// An offset of a drop shadow within the sliders' reach, at its ends, or beyond them, as a host may keep one.
short MakeShadowOffset(Dice& dice);

// Pies of one group take the kinds that a single pie has; a chart of several groups draws several pies.
inline constexpr ChartMinor kSinglePieKinds[] = {MINOR_PIE, MINOR_RING, MINOR_PIE_WITH_BAR, MINOR_RING_WITH_BAR};
inline constexpr ChartMinor kMultiplePieKinds[] = {MINOR_MULTIPLE_PIES,  MINOR_PROPORTIONAL_PIES,
                                                   MINOR_MULTIPLE_RINGS, MINOR_PROPORTIONAL_RINGS,
                                                   MINOR_PIE_WITH_BAR,   MINOR_RING_WITH_BAR};
inline constexpr LegendPlacement kLegendPlacements[] = {LEGEND_FREE, LEGEND_RIGHT, LEGEND_LEFT, LEGEND_BELOW,
                                                        LEGEND_ABOVE};

// A sample chart with the elements that placing them moves: the legend wherever it may stand, shown or not, the kind
// of pie, and the subtitle.
struct LookState {
  std::wstring sample;
  LegendPlacement legend = LEGEND_RIGHT;
  bool legendShown = true;
  std::optional<ChartMinor> pie;  // the sample becomes a pie of this kind
  bool subtitleShown = true;

  // Loads the sample into `chart` in this state, and draws it.
  void Give(TestChart& chart) const;
  std::string Name() const;
};

LookState MakeLookState(Dice& dice);
// Every sample chart, every legend placement and every kind of pie once, then states at random from TOLVA_SEED on: as
// many as TOLVA_ROUNDS says, or `rounds`.
std::vector<LookState> LookStates(int rounds);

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
