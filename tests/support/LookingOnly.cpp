#include "support/LookingOnly.h"

#include <gtest/gtest.h>
#include <tolva/dialogs.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <sstream>
#include <vector>

#include "framework/OptionsPageKind.h"
#include "resources/gridscale/GridScaleIds.h"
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

// Opens the dialog on the chart as it stands and compares what it hands back. The profile may gain the chart's own
// format, and count it.
void ExpectUnchanged(TestChart& chart, const Sandbox& sandbox, const std::string& what,
                     const std::function<int()>& open) {
  const std::string before = chart.Bytes();
  std::map<std::wstring, std::wstring> stored = StoredCustomFormats(sandbox);
  stored.erase(kCustomFormatCount);
  EXPECT_EQ(open(), IDOK) << what;
  const std::string after = chart.Bytes();
  EXPECT_TRUE(after == before) << what << "\nThe chart changed:\n" << ChangedLines(before, after);
  const std::map<std::wstring, std::wstring> kept = StoredCustomFormats(sandbox);
  for (const auto& [name, format] : stored) {
    const auto found = kept.find(name);
    EXPECT_TRUE(found != kept.end() && found->second == format)
        << what << "\nThe profile lost its custom format " << Narrow(name) << ", '" << Narrow(format)
        << "': " << (found == kept.end() ? "it is gone" : "it reads '" + Narrow(found->second) + "'");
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
    ExpectUnchanged(chart, sandbox, what, [&] {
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
    ExpectUnchanged(chart, sandbox, what, [&] {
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
  ExpectUnchanged(chart, sandbox, what, [&] {
    return Drive(
        [&] { return PromptChartTypesDialogEx(window, nullptr, &chart.graph, FALSE, &applied, nullptr, &appliedKind); },
        ThenOk([](User&) {}));
  });
}

void ExpectGridScalePagesChangeNothing(HWND window, TestChart& chart, const Sandbox& sandbox, const ChartReset& reset) {
  const std::string what = reset();
  chart.Select(OBJ_TITLE);
  int applied = 0;
  ExpectUnchanged(chart, sandbox, what, [&] {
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
