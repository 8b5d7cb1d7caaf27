// Each tabbed dialog, opened on a chart, with every page looked at and nothing touched, and then OK: the host must get
// back the chart as it was, and the profile must still hold every custom number format that it held. Where an axis
// holds a scale that it cannot be drawn with, OK writes the scale drawn instead, which the Scales page shows. A check
// runs several visits (modes, elements); `reset` puts the chart into the state to check before each of them, and
// answers what to name it by when something changed.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "support/Sandbox.h"
#include "support/TestChart.h"

namespace test {

using ChartReset = std::function<std::string()>;

// Chart options, series options and visual effects, with the first series' elements selected.
void ExpectOptionsPagesChangeNothing(HWND window, TestChart& chart, const Sandbox& sandbox, const ChartReset& reset);
// Every element that a chart may show, selected in turn.
void ExpectFormattingPagesChangeNothing(HWND window, TestChart& chart, const Sandbox& sandbox, const ChartReset& reset);
// The chart type dialog, with OK at once: the gallery opens on the chart's own type.
void ExpectChartTypeChangesNothing(HWND window, TestChart& chart, const Sandbox& sandbox, const ChartReset& reset);
// Every axis of the chart, from the data axis on, with the title selected.
void ExpectGridScalePagesChangeNothing(HWND window, TestChart& chart, const Sandbox& sandbox, const ChartReset& reset);

inline constexpr wchar_t kCustomFormatCount[] = L"Nb of Custom Formats";
// The key of the profile's custom number formats, and its values by name.
std::wstring CustomFormatSection(const Sandbox& sandbox);
std::map<std::wstring, std::wstring> StoredCustomFormats(const Sandbox& sandbox);
// The texts of the formats alone, which saving may move to other numbers.
std::multiset<std::wstring> StoredCustomFormatTexts(const Sandbox& sandbox);

// Of the series' own elements, not their entries in the legend, the first that the chart draws.
short FirstSeriesObject(TvGraph* graph);
// The lines of a chart's file that the second has not, and those that it has instead, to say what a dialog changed.
std::string ChangedLines(const std::string& before, const std::string& after);

}  // namespace test
