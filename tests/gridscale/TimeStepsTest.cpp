/*
 * Runs NormalizeMinorStep over a table of major and minor time steps and checks the minor step
 * that it leaves in the scale.
 */
#include "gridscale/TimeSteps.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeSteps, TheMinorStepStaysShorterThanTheMajorOne) {
  using Step = std::pair<short, short>;
  // Against a major step of 1 year, a minor one of 1 year becomes 11 months. Where the major unit
  // is the smaller, the minor step is converted to it: 2 months become 62 days. A major step of 1
  // day allows nothing shorter, so the minor one stays at 1 day, and a negative count is raised to
  // 1.
  const struct {
    Step major, minor, normalized;
  } cases[] = {
      {{3, UNIT_MONTH}, {7, UNIT_DAY}, {7, UNIT_DAY}},    {{1, UNIT_MONTH}, {31, UNIT_DAY}, {30, UNIT_DAY}},
      {{2, UNIT_YEAR}, {5, UNIT_YEAR}, {1, UNIT_YEAR}},   {{1, UNIT_YEAR}, {1, UNIT_YEAR}, {11, UNIT_MONTH}},
      {{1, UNIT_DAY}, {1, UNIT_YEAR}, {1, UNIT_DAY}},     {{30, UNIT_MONTH}, {2, UNIT_YEAR}, {24, UNIT_MONTH}},
      {{100, UNIT_DAY}, {2, UNIT_MONTH}, {62, UNIT_DAY}}, {{32767, UNIT_DAY}, {1100, UNIT_YEAR}, {32766, UNIT_DAY}},
      {{5, UNIT_DAY}, {-4, UNIT_DAY}, {1, UNIT_DAY}},
  };
  for (const auto& row : cases) {
    TimeAxisInfo scale{};
    std::tie(scale.majorCount, scale.majorUnit) = row.major;
    std::tie(scale.minorCount, scale.minorUnit) = row.minor;
    NormalizeMinorStep(scale);
    EXPECT_EQ(Step(scale.minorCount, scale.minorUnit), row.normalized);
  }
}

}  // namespace
