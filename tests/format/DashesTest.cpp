/*
 * Checks the dash lists that DashesOf returns, and that their dashes are not empty and stay within
 * the length.
 */
#include <gtest/gtest.h>

#include "format/Dashes.h"

namespace {

using Dashes = std::vector<Dash>;

TEST(DashesOf, FollowTheTable) {
  EXPECT_EQ(DashesOf(1, 130, 0).front(), (Dash{0, 11}));
  EXPECT_EQ(DashesOf(1, 130, 0).at(1).from, 11 + 5 + 4) << "a gap in the list is 4 wider";
  // Dashes and gaps are 39 long here; the next dash would start at 234, beyond 200.
  EXPECT_EQ(DashesOf(8, 200, 9), (Dashes{{0, 39}, {78, 117}, {156, 195}}));
  EXPECT_EQ(DashesOf(40, 200, 2), DashesOf(0, 200, 2)) << "a pattern number is no style";
}

TEST(DashesOf, EndForEveryStyleAndLength) {
  for (int style = 0; style < 16; ++style) {
    for (const int length : {0, 1, 5, 11, 200}) {
      int drawn = 0;
      for (const Dash& dash : DashesOf(style, length, 1)) {
        EXPECT_LT(dash.from, dash.to);
        EXPECT_LE(dash.to, length);
        drawn += dash.to - dash.from;
      }
      // A line of length 1 is filled by its first dash, so there every style looks solid.
      EXPECT_EQ(drawn == length, style == 0 || length <= 1) << "style " << style << ", length " << length;
    }
  }
}

}  // namespace
