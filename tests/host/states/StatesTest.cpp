// The dialogs whose pages are only looked at, on charts in the states that a seed makes. Each visit makes the round's
// state afresh, so that what one dialog changed does not reach the next.
#include <optional>

#include "support/ChartTest.h"
#include "support/LookingOnly.h"
#include "support/random/ChartStates.h"
#include "support/random/Rounds.h"

namespace test {
namespace {

constexpr int kDefaultRounds = 6;

class GeneratedState : public ChartTest, public testing::WithParamInterface<int> {
 protected:
  // Opens the dialogs under the state's viewing locale, which lasts until the next state is made.
  ChartReset Reset() {
    return [this] {
      m_viewingLocale.reset();
      Dice dice(GetParam());
      const ChartState state = MakeChartState(dice, m_chart, m_sandbox);
      m_viewingLocale.emplace(state.viewingLocale.c_str());
      return "state of seed " + std::to_string(GetParam()) + ": " + state.Description() + "\n   ";
    };
  }

 private:
  std::optional<ScopedLocale> m_viewingLocale;
};

TEST_P(GeneratedState, APageThatIsOnlyLookedAtChangesNothing) {
  Trace("round", GetParam(), "- play it alone with TOLVA_ROUNDS=1", "TOLVA_SEED=" + std::to_string(GetParam()));
  Dice dice(GetParam());
  Trace("  state", MakeChartState(dice, m_chart, m_sandbox).Description());

  Trace("  dialog chart options, series options, visual effects");
  ExpectOptionsPagesChangeNothing(m_window, m_chart, m_sandbox, Reset());
  Trace("  dialog formatting");
  ExpectFormattingPagesChangeNothing(m_window, m_chart, m_sandbox, Reset());
  Trace("  dialog chart type");
  ExpectChartTypeChangesNothing(m_window, m_chart, m_sandbox, Reset());
  Trace("  dialog grid and scale");
  ExpectGridScalePagesChangeNothing(m_window, m_chart, m_sandbox, Reset());
}

INSTANTIATE_TEST_SUITE_P(Seed, GeneratedState, Seeds(kDefaultRounds), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
