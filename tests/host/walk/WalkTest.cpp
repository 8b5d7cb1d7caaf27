// A random walk through every dialog, on every kind of chart. What must hold is checked in RandomHost::Visit.
#include <cmath>
#include <limits>

#include "support/HostTest.h"
#include "support/Resources.h"
#include "support/Windows.h"
#include "support/random/RandomHost.h"
#include "support/random/Rounds.h"

namespace test {
namespace {

constexpr int kDefaultRounds = 26;  // one for each sample chart
constexpr int kDialogsPerRound = 2;
constexpr int kMostReplays = 3;
constexpr int kRoundsPerBlockCount = 7;

// These have far more pages than the rest, and so get more turns.
constexpr std::string_view kLargeDialogs[] = {"PromptChartOptionsDialog", "PromptSeriesOptionsDialog",
                                              "PromptFormattingDialog", "PromptGridScaleDialog"};

struct SheetShape {
  const char* name;
  short series;
  short groups;
  bool hasOddValues = false;
};

constexpr SheetShape kSheetShapes[] = {
    {"no data", 0, 0},           {"one point", 1, 1},     {"405 points", 3, 135},
    {"one long series", 1, 410}, {"many series", 41, 10}, {"odd values", 4, 5, true},
};

void Refill(TvGraph* graph, const SheetShape& shape, Dice& dice) {
  using Limits = std::numeric_limits<double>;
  constexpr double kOddValues[] = {0, 0, -1, -250, 1e-300, 1e15, 1e300, Limits::max(), Limits::lowest()};
  const auto columns = static_cast<short>(shape.groups * GetNbDataPointFormat(graph));
  const short firstRow = TV_FIRST_DATA_ROW;
  const short firstColumn = TV_FIRST_DATA_COLUMN;
  const auto lastRow = static_cast<short>(firstRow + shape.series - 1);
  const auto lastColumn = static_cast<short>(firstColumn + columns - 1);
  ASSERT_TRUE(SetDataRange(graph, &firstRow, &firstColumn, &lastRow, &lastColumn));

  for (short row = firstRow; row <= lastRow; ++row) {
    for (short column = firstColumn; column <= lastColumn; ++column) {
      const bool isOdd = shape.hasOddValues && dice.OneIn(3);
      const double value = isOdd ? dice.Among(kOddValues) : dice.Between(1, 100);
      SetVDMReal(graph, row, column, &value);
      if (isOdd && dice.OneIn(3)) SetVDMEmptyCell(graph, row, column);
    }
  }
  DirtyOffscreenFlag(graph);
}

void PlayRound(int seed) {
  TraceRound(seed);
  RandomHost host(seed);
  host.sandbox.CopySampleData();

  const demo::SampleChart& sample = demo::SampleCharts()[seed % demo::SampleCharts().size()];
  host.chart.Load(sample.name);
  const SheetShape* shape = seed % 3 == 0 ? &kSheetShapes[seed / 3 % std::size(kSheetShapes)] : nullptr;
  if (shape) Refill(host.chart.graph, *shape, host.dice);
  Trace("  chart", Narrow(sample.name), shape ? shape->name : "");
  ASSERT_TRUE(host.chart.Draw());

  // Consecutive seeds go through the exports in turn, so that even a short run misses none.
  const auto exports = DialogExports();
  for (int visit = 0; visit < kDialogsPerRound && !testing::Test::HasFailure(); ++visit) {
    const DialogExport& dialog = visit == 0           ? exports[seed % exports.size()]
                                 : host.dice.OneIn(2) ? FindDialogExport(host.dice.Among(kLargeDialogs))
                                                      : host.dice.Among(exports);
    host.SelectAtRandom();
    host.Wander(dialog);
  }
}

class Walk : public HostTest, public testing::WithParamInterface<int> {};

// What is used for the first time may fill a cache, whereas a leak grows again whenever the round is replayed. Nearly
// every new page keeps a block for its message map, so blocks alone are worth a replay in only some of the rounds.
TEST_P(Walk, NeverLosesAChart) {
  for (int replay = 0; !HasFailure(); ++replay) {
    const Resources before = Resources::Now();
    PlayRound(GetParam());
    Resources after = Resources::Now();
    if (GetParam() % kRoundsPerBlockCount != 0) after.heapBlocks = before.heapBlocks;
    if (after == before) break;
    ASSERT_LT(replay, kMostReplays) << "from " << testing::PrintToString(before) << " to "
                                    << testing::PrintToString(after);
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, Walk, Seeds(kDefaultRounds), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
