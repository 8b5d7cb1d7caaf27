// A random test is played in rounds. Each round is a test of its own, which its seed fixes whatever came before it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace test {

inline int NumberFromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

// The seeds from TOLVA_SEED on, as many as TOLVA_ROUNDS says.
inline auto Seeds(int defaultRounds) {
  const int first = NumberFromEnvironment("TOLVA_SEED", 0);
  return testing::Range(first, first + NumberFromEnvironment("TOLVA_ROUNDS", defaultRounds));
}

// How many random actions are taken in one dialog.
inline int ActionsPerDialog() {
  constexpr int kShortRun = 10;
  return NumberFromEnvironment("TOLVA_ACTIONS", kShortRun);
}

// Prints a step before it is taken, so that the output ends with the one that crashed. scripts/soak counts the steps by
// their first word.
template <class... Words>
void Trace(const Words&... words) {
  std::ostringstream line;
  ((line << words << ' '), ...);
  std::puts(line.str().c_str());
}

inline void TraceRound(int seed) {
  Trace("round", seed, "- play it alone with TOLVA_ROUNDS=1", "TOLVA_SEED=" + std::to_string(seed),
        "TOLVA_ACTIONS=" + std::to_string(ActionsPerDialog()));
}

}  // namespace test
