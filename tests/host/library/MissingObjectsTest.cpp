// A host that leaves out an object which a dialog needs, or whose graph a dialog of the library edits already, gets no
// dialog, and keeps its out values.
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "support/ChartTest.h"

namespace {

using test::User;

// The arguments after the two windows. Any other argument is 0, which stands for no caption, no colours, the first
// page and no new graph.
enum class Arg {
  Graph,
  GraphOrNew,  ///< the host's variable, which may hold no graph yet
  List,
  Env,
  Wash,
  Shadow,
  Out,
  Zero,
};

const std::map<std::string, std::vector<Arg>> kDialogExports = {
    {"PromptChartTypesDialog", {Arg::GraphOrNew, Arg::Zero, Arg::Out}},
    {"PromptChartTypesDialogEx", {Arg::GraphOrNew, Arg::Zero, Arg::Out, Arg::Zero, Arg::Out}},
    {"PromptChartTypesDialogWithDA", {Arg::GraphOrNew, Arg::Zero, Arg::Zero, Arg::Out}},
    {"PromptTitleDialog", {Arg::Graph, Arg::Env, Arg::Out}},
    {"PromptChartOptionsDialog", {Arg::Graph, Arg::Env, Arg::List, Arg::Zero, Arg::Out}},
    {"PromptSeriesOptionsDialog", {Arg::Graph, Arg::Env, Arg::List, Arg::Zero, Arg::Out}},
    {"PromptVisualizeDialog", {Arg::Graph, Arg::Env, Arg::List, Arg::Zero, Arg::Out}},
    {"PromptDropShadowDialog", {Arg::Shadow, Arg::Out}},
    {"PromptFormattingDialog", {Arg::Graph, Arg::List, Arg::Env, Arg::Out}},
    {"PromptFillPatternDialog", {Arg::Graph, Arg::List, Arg::Out}},
    {"PromptTextPatternDialog", {Arg::Graph, Arg::List, Arg::Out}},
    {"PromptLinePatternDialog", {Arg::Graph, Arg::List, Arg::Out}},
    {"PromptFillGradientsDialog", {Arg::Graph, Arg::List, Arg::Wash, Arg::Out}},
    {"PromptTextGradientsDialog", {Arg::Graph, Arg::List, Arg::Wash, Arg::Out}},
    {"PromptLineGradientsDialog", {Arg::Graph, Arg::List, Arg::Wash, Arg::Out}},
    {"PromptFillTexturesDialog", {Arg::Graph, Arg::List, Arg::Out}},
    {"PromptTextTexturesDialog", {Arg::Graph, Arg::List, Arg::Out}},
    {"PromptLineTexturesDialog", {Arg::Graph, Arg::List, Arg::Out}},
    {"PromptFillPicturesDialog", {Arg::Graph, Arg::List, Arg::Out}},
    {"PromptTextPicturesDialog", {Arg::Graph, Arg::List, Arg::Out}},
    {"PromptLinePicturesDialog", {Arg::Graph, Arg::List, Arg::Out}},
    {"PromptModelPresetDialog", {Arg::Graph, Arg::List, Arg::Out}},
    {"PromptGridScaleDialog", {Arg::Graph, Arg::Env, Arg::List, Arg::Zero, Arg::Zero, Arg::Out}},
    {"Prompt3DViewAnglePresetDialog", {Arg::Graph, Arg::Out}},
    {"PromptLightingPresetDialog", {Arg::Graph, Arg::Out}},
};

// What a host may leave out.
enum class Gap { None, GraphVariable, Graph, ListVariable, Wash, Shadow };

struct GapCase {
  Gap gap;
  Arg argument;
  const char* name;
};

constexpr GapCase kGaps[] = {
    {Gap::GraphVariable, Arg::Graph, "the graph's variable"},
    {Gap::GraphVariable, Arg::GraphOrNew, "the graph's variable"},
    {Gap::Graph, Arg::Graph, "a graph"},
    {Gap::ListVariable, Arg::List, "the selection's variable"},
    {Gap::Wash, Arg::Wash, "the effect"},
    {Gap::Shadow, Arg::Shadow, "the shadow"},
};

class MissingObjects : public test::ChartTest {
 protected:
  // On x64 the caller clears the arguments away, so one type with enough of them calls every export.
  using AnyDialog = int(HWND, HWND, void*, void*, void*, void*, void*, void*, void*, void*);
  static constexpr std::size_t kMostArguments = 8;

  MissingObjects() { m_chart.Select(OBJ_SERIES_RISER); }

  // Calls the export as it stands, wherever the thread is.
  int Invoke(const std::string& name, const std::vector<Arg>& arguments, Gap gap) {
    TvGraph* noGraph = nullptr;
    std::array<void*, kMostArguments> values{};
    for (std::size_t index = 0; index < arguments.size(); ++index) {
      values[index] = Value(arguments[index], gap, &noGraph);
    }
    auto* prompt = reinterpret_cast<AnyDialog*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"TolvaDialogs.dll"), name.c_str())));
    return prompt(m_window, nullptr, values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                  values[7]);
  }

  int Call(const std::string& name, const std::vector<Arg>& arguments, Gap gap) {
    return test::Drive([&] { return Invoke(name, arguments, gap); },
                       [](User& user) { EXPECT_EQ(user.Front(), nullptr); });
  }

  // The host's variable that the dialogs are given.
  TvGraph** m_graphVar = &m_chart.graph;

 private:
  void* Value(Arg argument, Gap gap, TvGraph** noGraph) {
    switch (argument) {
      case Arg::Graph:
      case Arg::GraphOrNew:
        if (gap == Gap::GraphVariable) return nullptr;
        return gap == Gap::Graph ? noGraph : m_graphVar;
      case Arg::List: return gap == Gap::ListVariable ? nullptr : &m_chart.selection;
      case Arg::Env: return m_chart.env;
      case Arg::Wash: return gap == Gap::Wash ? nullptr : &m_wash;
      case Arg::Shadow: return gap == Gap::Shadow ? nullptr : &m_shadow;
      case Arg::Out: return &m_applied;
      case Arg::Zero: return nullptr;
    }
    return nullptr;
  }

  SfxRecord m_wash{};
  DropShadowRecord m_shadow{};
};

TEST_F(MissingObjects, ADialogThatLacksAnObjectOfTheHostIsNotShown) {
  int calls = 0;
  for (const auto& [name, arguments] : kDialogExports) {
    for (const GapCase& gap : kGaps) {
      if (std::ranges::count(arguments, gap.argument) == 0) continue;
      ++calls;
      m_applied = kUntouched;
      EXPECT_EQ(Call(name, arguments, gap.gap), -1) << name << " without " << gap.name;
      EXPECT_EQ(m_applied, kUntouched) << name << " without " << gap.name;
    }
  }
  // Of them, 18 take a selection.
  EXPECT_EQ(calls, 3 + 21 * 2 + 18 + 3 + 1);
}

// As from a host's timer that fires while a dialog is open: a second dialog on the same graph could free it under the
// first. A dialog on another graph runs.
TEST_F(MissingObjects, NoDialogOpensOnAGraphThatADialogEdits) {
  TvGraph* copiedHandle = m_chart.graph;
  test::TestChart otherChart;
  int outerApplied = kUntouched;
  const auto openOuter = [&] {
    return PromptTitleDialog(m_window, nullptr, &m_chart.graph, m_chart.env, &outerApplied, nullptr);
  };
  const int outerEnd = test::Drive(openOuter, [&](User& user) {
    const HWND outer = user.Front();
    for (TvGraph** graphVar : {&m_chart.graph, &copiedHandle}) {
      m_graphVar = graphVar;
      for (const auto& [name, arguments] : kDialogExports) {
        if (!std::ranges::count(arguments, Arg::Graph) && !std::ranges::count(arguments, Arg::GraphOrNew)) continue;
        m_applied = kUntouched;
        int result = 0;
        user.Do([&] { result = Invoke(name, arguments, Gap::None); });
        EXPECT_EQ(result, -1) << name;
        EXPECT_EQ(user.Front(), outer) << name;
        EXPECT_EQ(m_applied, kUntouched) << name;
      }
    }
    int innerEnd = 0;
    user.Do(
        [&] { innerEnd = PromptTitleDialog(m_window, nullptr, &otherChart.graph, otherChart.env, nullptr, nullptr); });
    EXPECT_NE(user.Front(), outer) << "on another graph";
    user.Click(IDCANCEL);
    EXPECT_EQ(innerEnd, IDCANCEL);
    user.Click(IDOK);
  });
  EXPECT_EQ(outerEnd, IDOK);
  EXPECT_TRUE(m_chart.Draw()) << "the host's graph outlives the dialogs";
}

}  // namespace
