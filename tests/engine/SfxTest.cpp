/*
 * Checks the defaults of CSfx, its comparison by bytes, its path buffer and the record that it
 * writes through to.
 */
#include "engine/Sfx.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

TEST(Sfx, StartsAsALinearWashFromRedToBlueAndComparesByItsBytes) {
  const CSfx fresh;
  EXPECT_EQ(fresh.GetType(), 14);
  EXPECT_EQ(fresh.GetWashType(), 14);
  EXPECT_EQ(fresh.GetStartColor(), 0x0000FFu);
  EXPECT_EQ(fresh.GetEndColor(), 0xFF0000u);

  CSfx other;
  EXPECT_TRUE(other.IsEqual(fresh));
  other.SetAngle(45);
  EXPECT_FALSE(other.IsEqual(fresh));
  other.Assign(fresh);
  EXPECT_TRUE(other.IsEqual(fresh));
}

TEST(Sfx, WritesAWashIntoTheHostsRecordInTheEnginesLayout) {
  SfxRecord record{};
  {
    CSfx wash(&record);
    wash.SetType(SFX_WASH);
    wash.SetStartColor(0x123456);
    wash.SetEndColor(0xABCDEF);
    wash.SetOffsetX(1);
    wash.SetOffsetY(2);
    // Only the low 16 bits of the angle reach the record: 0x10003 is stored as 3.
    wash.SetAngle(0x10003);
    wash.SetStep(4);
    wash.SetScale(5);
    wash.SetWashType(6);
    EXPECT_EQ(wash.GetStartColor(), 0x123456u);
  }
  using Words = std::array<WORD, 16>;
  Words words{};
  std::memcpy(words.data(), &record, sizeof words);
  // Each colour byte fills the high half of a word, red first: 0x123456 gives 0x5600, 0x3400,
  // 0x1200.
  EXPECT_EQ(words, (Words{14, 0, 0, 0, 0x5600, 0x3400, 0x1200, 0xEF00, 0xCD00, 0xAB00, 1, 2, 3, 4, 5, 6}));
}

TEST(Sfx, GivesBackAllOfTheStoredPathAndLeavesNothingOfAnEarlierOne) {
  CSfx picture;
  picture.SetFileName(CString(L'x', 300));
  CString path;
  picture.GetFileName(&path);
  EXPECT_EQ(path.GetLength(), 259);

  CSfx other;
  // The 259 characters stored before must be cleared behind the short path, or the byte comparison
  // fails.
  picture.SetFileName(L"a.wmf");
  other.SetFileName(L"a.wmf");
  EXPECT_TRUE(picture.IsEqual(other));
}

}  // namespace
