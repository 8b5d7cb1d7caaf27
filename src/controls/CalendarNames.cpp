/*
 * Turns day and month numbers into locale names by adding an offset to the first of a run of
 * consecutive LCTYPE constants.
 */
#include "controls/CalendarNames.h"

#include "library/LocaleInfo.h"

namespace {

constexpr int kDaysInWeek = 7;
constexpr int kMonthsInYear = 12;
constexpr int kSunday = 1;
constexpr int kMonday = 2;

BOOL GetLocaleName(CString& name, LCTYPE type) {
  const CString text = GetLocaleText(type);
  if (text.IsEmpty()) return FALSE;
  name = text;
  return TRUE;
}

}  // namespace

BOOL GetCalendarDayName(CString& name, int day, BOOL full) {
  if (day < kSunday || day > kDaysInWeek) return FALSE;
  // The week of a locale begins on Monday.
  const int daysAfterMonday = (day - kMonday + kDaysInWeek) % kDaysInWeek;
  // Sunday, 1, gives (1 - 2 + 7) % 7 = 6, the seventh name; without the added 7 the remainder
  // would be negative.
  return GetLocaleName(name, (full ? LOCALE_SDAYNAME1 : LOCALE_SABBREVDAYNAME1) + daysAfterMonday);
}

BOOL GetCalendarMonthName(CString& name, int month, BOOL full) {
  if (month < 1 || month > kMonthsInYear) return FALSE;
  return GetLocaleName(name, (full ? LOCALE_SMONTHNAME1 : LOCALE_SABBREVMONTHNAME1) + month - 1);
}
