/*
 * Checks how locale settings are read, by name or number, and how language ids map to codes.
 */
#include <gtest/gtest.h>
#include <qmlocale/qmlocale.h>

#include "support/ScopedLocale.h"

namespace {

TEST(Locale, FollowsTheUserUnlessOverridden) {
  const std::pair<LPCWSTR, LCID> cases[] = {{L"de-DE", 1031},
                                            {L"1040", 1040},
                                            {L"0x40C", 1036},
                                            {L"", GetUserDefaultLCID()},
                                            {L"no such locale", GetUserDefaultLCID()}};
  // The product locale stays Japanese throughout, which shows that the viewing setting does not
  // leak into it.
  const test::ScopedLocale product(L"ja-JP", test::kProductLocale);
  for (const auto& [setting, expected] : cases) {
    const test::ScopedLocale viewing(setting);
    EXPECT_EQ(GetPreferredViewingLocale(), expected) << setting;
    EXPECT_EQ(GetProductLocale(), 1041u);
  }
}

TEST(Locale, NamesLanguages) {
  EXPECT_STREQ(RMLangIDToLangCode(2055), L"de");
  // 2052 and 1028 share the primary language 4, so the sublanguage has to decide between them.
  EXPECT_STREQ(RMLangIDToLangCode(2052), L"zh_CN");
  EXPECT_STREQ(RMLangIDToLangCode(1028), L"zh_TW");
  EXPECT_STREQ(RMLangIDToLangCode(0x03FE), L"en");
}

}  // namespace
