#include "support/LookingOnly.h"

#include <gtest/gtest.h>
#include <tolva/dialogs.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include "framework/OptionsPageKind.h"
#include "resources/gridscale/GridScaleIds.h"
#include "support/Scales.h"
#include "support/User.h"
#include "support/Windows.h"

namespace test {
namespace {

constexpr int kNoPage = static_cast<int>(OptionsPageKind::None);
constexpr int kFirstAxis = 0;
constexpr int kLayoutPage = 1;
constexpr int kMostAxes = 3;

// What a host may select before it asks to format it.
constexpr short kFormattedElements[] = {
    OBJ_TITLE,          OBJ_LEGEND_TEXT,   OBJ_Y1_LABELS,     OBJ_Y2_LABELS,    OBJ_GROUP_LABELS,
    OBJ_X_LABELS,       OBJ_Y1_MAJOR_GRID, OBJ_Y2_MAJOR_GRID, OBJ_X_MAJOR_GRID, OBJ_GROUP_MAJOR_GRID,
    OBJ_Y1_CUSTOM_LINE, OBJ_DATA_LABEL,    OBJ_SERIES_RISER,  OBJ_PIE_LABEL,    OBJ_TOTAL_LABEL,
};

void ChooseEveryTab(User& user) {
  for (const std::wstring& tab : user.Tabs()) user.ChooseTab(tab);
}

bool HasSelection(const TestChart& chart) { return Select_GetFirstItem(chart.selection, 0) != nullptr; }

constexpr wchar_t kCustomSection[] = L"NumberFormat\\Custom";

// The records of a numeric axis, and the scale that it is drawn with.
struct AxisScale {
  ScaleInfo scale{};
  ScaleRange range{};
  MajorIntervalInfo interval{};
  DrawnScale drawn;

  static AxisScale Of(const TestChart& chart, const NumericAxis& axis) {
    return {chart.Read(axis.scale), chart.Read(axis.range), chart.Read(axis.interval),
            DrawnScale::Of(chart.graph, axis.engineAxis)};
  }

  // What the Scales page shows and OK writes: the value that the axis is drawn with, where the stored one is a value
  // that it cannot be drawn with. The engine alone sets a logarithmic scale.
  AxisScale AsDrawn() const {
    AxisScale shown = *this;
    if (scale.logarithmic) return shown;
    if (range.mode == RANGE_MANUAL || range.mode == RANGE_MANUAL_MINIMUM) shown.range.minimum = drawn.minimum;
    if (range.mode == RANGE_MANUAL || range.mode == RANGE_MANUAL_MAXIMUM) shown.range.maximum = drawn.maximum;
    if (interval.manual) shown.interval.interval = drawn.step;
    shown.scale.minorSteps = drawn.minorSteps;
    return shown;
  }
};

template <class Record>
bool IsKeptOrDrawn(const Record& now, const Record& kept, const Record& drawn) {
  return now == kept || now == drawn;
}

// On a dialog with the Scales page, each record of an axis is as it was or holds the scale drawn, and the axis is drawn
// as before. The records are then put back as they were, for the rest of the chart to be compared.
void ExpectScalesAsDrawn(TestChart& chart, const std::string& what, const std::vector<AxisScale>& before) {
  for (std::size_t index = 0; index < std::size(kNumericAxes); ++index) {
    const NumericAxis& axis = kNumericAxes[index];
    const AxisScale& was = before[index];
    const AxisScale drawn = was.AsDrawn();
    const AxisScale now = AxisScale::Of(chart, axis);
    EXPECT_TRUE(now.drawn == was.drawn) << what << "\nThe " << axis.name << " axis is drawn with another scale";
    EXPECT_TRUE(IsKeptOrDrawn(now.scale, was.scale, drawn.scale) && IsKeptOrDrawn(now.range, was.range, drawn.range) &&
                IsKeptOrDrawn(now.interval, was.interval, drawn.interval))
        << what << "\nThe " << axis.name << " axis holds a scale that it neither held nor is drawn with";
    if (!(now.scale == was.scale)) chart.Write(axis.scale, was.scale);
    if (!(now.range == was.range)) chart.Write(axis.range, was.range);
    if (!(now.interval == was.interval)) chart.Write(axis.interval, was.interval);
  }
}

enum class Scales { Kept, AsDrawn };

// Opens the dialog on the chart as it stands and compares what it hands back. The profile may gain the chart's own
// format, and count it, and its formats may take other numbers, but it loses none.
void ExpectUnchanged(TestChart& chart, const Sandbox& sandbox, const std::string& what, Scales scales,
                     const std::function<int()>& open) {
  const std::string before = chart.Bytes();
  std::vector<AxisScale> axes;
  for (const NumericAxis& axis : kNumericAxes) axes.push_back(AxisScale::Of(chart, axis));
  const std::multiset<std::wstring> stored = StoredCustomFormatTexts(sandbox);
  EXPECT_EQ(open(), IDOK) << what;
  if (scales == Scales::AsDrawn) ExpectScalesAsDrawn(chart, what, axes);
  const std::string after = chart.Bytes();
  EXPECT_TRUE(after == before) << what << "\nThe chart changed:\n" << ChangedLines(before, after);
  const std::multiset<std::wstring> kept = StoredCustomFormatTexts(sandbox);
  std::vector<std::wstring> lost;
  std::ranges::set_difference(stored, kept, std::back_inserter(lost));
  for (const std::wstring& format : lost) {
    ADD_FAILURE() << what << "\nThe profile lost its custom format '" << Narrow(format) << "'";
  }
}

std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  std::istringstream stream(file);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  std::ranges::sort(lines);
  return lines;
}

}  // namespace

void ExpectOptionsPagesChangeNothing(HWND window, TestChart& chart, const Sandbox& sandbox, const ChartReset& reset) {
  using Prompt = decltype(&PromptSeriesOptionsDialog);
  const struct {
    const char* name;
    Prompt prompt;  // null for the chart options
  } modes[] = {
      {"chart options", nullptr},
      {"series options", PromptSeriesOptionsDialog},
      {"visual effects", PromptVisualizeDialog},
  };
  for (const auto& [name, prompt] : modes) {
    const std::string what = reset() + ", " + name;
    chart.Select(FirstSeriesObject(chart.graph));
    int applied = 0;
    ExpectUnchanged(chart, sandbox, what, Scales::Kept, [&] {
      return Drive(
          [&] {
            if (!prompt) {
              return PromptChartOptionsDialog(window, nullptr, &chart.graph, chart.env, &chart.selection, kNoPage,
                                              &applied, nullptr, TRUE);
            }
            return prompt(window, nullptr, &chart.graph, chart.env, &chart.selection, kNoPage, &applied, nullptr);
          },
          ThenOkIfOpen(ChooseEveryTab));
    });
  }
}

void ExpectFormattingPagesChangeNothing(HWND window, TestChart& chart, const Sandbox& sandbox,
                                        const ChartReset& reset) {
  for (const short object : kFormattedElements) {
    const std::string what = reset() + ", element " + std::to_string(object);
    chart.Select(object);
    if (!HasSelection(chart)) continue;
    int applied = 0;
    ExpectUnchanged(chart, sandbox, what, Scales::AsDrawn, [&] {
      return Drive(
          [&] {
            return PromptFormattingDialog(window, nullptr, &chart.graph, &chart.selection, chart.env, &applied, nullptr,
                                          nullptr);
          },
          ThenOk(ChooseEveryTab));
    });
  }
}

void ExpectChartTypeChangesNothing(HWND window, TestChart& chart, const Sandbox& sandbox, const ChartReset& reset) {
  const std::string what = reset() + ", chart type";
  int applied = 0;
  int appliedKind = 0;
  ExpectUnchanged(chart, sandbox, what, Scales::Kept, [&] {
    return Drive(
        [&] { return PromptChartTypesDialogEx(window, nullptr, &chart.graph, FALSE, &applied, nullptr, &appliedKind); },
        ThenOk([](User&) {}));
  });
}

void ExpectGridScalePagesChangeNothing(HWND window, TestChart& chart, const Sandbox& sandbox, const ChartReset& reset) {
  const std::string what = reset();
  chart.Select(OBJ_TITLE);
  int applied = 0;
  ExpectUnchanged(chart, sandbox, what, Scales::AsDrawn, [&] {
    return Drive(
        [&] {
          return PromptGridScaleDialog(window, nullptr, &chart.graph, chart.env, &chart.selection, kFirstAxis,
                                       kLayoutPage, &applied, nullptr, FALSE);
        },
        ThenOk([](User& user) {
          for (int axis = 0; axis < kMostAxes; ++axis) {
            ChooseEveryTab(user);
            user.Focus(IDC_AXIS_SELECTOR);
            user.Press(VK_UP);
          }
        }));
  });
}

std::wstring CustomFormatSection(const Sandbox& sandbox) { return sandbox.KeyPath() + kCustomSection; }

std::multiset<std::wstring> StoredCustomFormatTexts(const Sandbox& sandbox) {
  std::map<std::wstring, std::wstring> stored = StoredCustomFormats(sandbox);
  stored.erase(kCustomFormatCount);
  std::multiset<std::wstring> texts;
  for (const auto& [name, text] : stored) texts.insert(text);
  return texts;
}

std::map<std::wstring, std::wstring> StoredCustomFormats(const Sandbox& sandbox) {
  std::map<std::wstring, std::wstring> values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, CustomFormatSection(sandbox).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return values;
  }
  constexpr DWORD kLongest = 1024;
  for (DWORD index = 0;; ++index) {
    std::array<wchar_t, kLongest> name{};
    std::array<wchar_t, kLongest> text{};
    DWORD nameSize = kLongest;
    DWORD textSize = sizeof text;
    DWORD type = 0;
    const auto data = reinterpret_cast<BYTE*>(text.data());
    if (RegEnumValueW(key, index, name.data(), &nameSize, nullptr, &type, data, &textSize) != ERROR_SUCCESS) break;
    DWORD number = 0;
    std::memcpy(&number, data, sizeof number);
    values[name.data()] = type == REG_SZ ? std::wstring(text.data()) : std::to_wstring(number);
  }
  RegCloseKey(key);
  return values;
}

short FirstSeriesObject(TvGraph* graph) {
  for (short object = OBJ_SERIES_AREA; object < OBJ_FREE_TEXT_BLOCK; ++object) {
    DetNodeRef node{};
    if (Select_IsSeriesRelatedObject(object) && GetDetNode(graph, object, TV_ALL, TV_ALL, 0, &node)) return object;
  }
  return OBJ_NONE;
}

std::string ChangedLines(const std::string& before, const std::string& after) {
  const std::vector<std::string> old = Lines(before);
  const std::vector<std::string> now = Lines(after);
  std::ostringstream changes;
  std::ranges::set_difference(old, now, std::ostream_iterator<std::string>(changes << "  was:\n", "\n"));
  std::ranges::set_difference(now, old, std::ostream_iterator<std::string>(changes << "  now:\n", "\n"));
  return changes.str();
}

}  // namespace test
