/*
 * Checks the day and month names under a German locale, through a table that holds the function to
 * call in each row. Days count from 1 for Sunday to 7 for Saturday, and numbers outside the range
 * must fail.
 */
#include "controls/CalendarNames.h"

#include <gtest/gtest.h>

#include "support/ScopedLocale.h"

namespace {

TEST(CalendarNames, FollowTheViewingLocaleFromSunday) {
  const test::ScopedLocale german(L"de-DE");
  const struct {
    BOOL (*get)(CString&, int, BOOL);
    int number;
    BOOL full;
    const wchar_t* name;
  } cases[] = {
      {GetCalendarDayName, 1, TRUE, L"Sonntag"}, {GetCalendarDayName, 7, TRUE, L"Samstag"},
      {GetCalendarDayName, 2, FALSE, L"Mo"},     {GetCalendarMonthName, 12, TRUE, L"Dezember"},
      {GetCalendarMonthName, 5, FALSE, L"Mai"},  {GetCalendarDayName, 8, TRUE, nullptr},
      {GetCalendarMonthName, 0, FALSE, nullptr},
  };
  for (const auto& [get, number, full, expected] : cases) {
    // A failing call must return FALSE and leave the caller's string alone, which this starting
    // text reveals.
    CString name = L"untouched";
    EXPECT_EQ(get(name, number, full), expected != nullptr);
    // Systems differ on the dot after an abbreviation.
    EXPECT_STREQ(name.TrimRight(L"."), expected ? expected : L"untouched");
  }
}

}  // namespace
