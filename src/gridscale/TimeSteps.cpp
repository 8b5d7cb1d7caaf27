/*
 * Fits the minor step of a time axis inside its major step, and limits and formats calendar dates.
 * Steps of different units are compared by a nominal length in days from one table, which is
 * indexed through ToTimeUnit so that a stray unit reads the row for days.
 */
#include "gridscale/TimeSteps.h"

#include <qmlocale/qmlocale.h>
#include <torvane/format.h>

#include <algorithm>

#include "engine/IsOneOf.h"

namespace {

constexpr int kMonthsInYear = 12;
constexpr int kMostDaysInMonth = 31;
constexpr int kFirstYear = 1900;

struct UnitSize {
  int days;
  short maxCount;
};

// By TimeUnit.
constexpr UnitSize kUnits[] = {{1, 32767}, {kMostDaysInMonth, 13200}, {365, 1100}};

int DaysOf(int count, short unit) { return count * kUnits[ToTimeUnit(unit)].days; }

}  // namespace

TimeUnit ToTimeUnit(int stored) {
  return IsOneOf(stored, UNIT_MONTH, UNIT_YEAR) ? static_cast<TimeUnit>(stored) : UNIT_DAY;
}

short GetMaxCount(short unit) { return kUnits[ToTimeUnit(unit)].maxCount; }

short GetMaxMinorCount(const TimeAxisInfo& scale) {
  // Taking off one day makes the limit strict: a major step of 1 month allows (31 - 1) / 1 = 30
  // days, and 1 year allows 364 / 31 = 11 months.
  const int count = (DaysOf(scale.majorCount, scale.majorUnit) - 1) / DaysOf(1, scale.minorUnit);
  return static_cast<short>(std::clamp<int>(count, 0, GetMaxCount(scale.minorUnit)));
}

void ConvertMinorUnit(TimeAxisInfo& scale, short unit) {
  int count = DaysOf(scale.minorCount, scale.minorUnit) / DaysOf(1, unit);
  // Nominal days are inexact between months and years: 59 months would become 1829 / 365 = 5 years
  // instead of 4, and 1 year would become 365 / 31 = 11 months.
  if (scale.minorUnit == UNIT_MONTH && unit == UNIT_YEAR) count = scale.minorCount / kMonthsInYear;
  if (scale.minorUnit == UNIT_YEAR && unit == UNIT_MONTH) count = scale.minorCount * kMonthsInYear;
  scale.minorCount = static_cast<short>(std::clamp<int>(count, 0, GetMaxCount(unit)));
  scale.minorUnit = unit;
}

void NormalizeMinorStep(TimeAxisInfo& scale) {
  if (scale.majorUnit < scale.minorUnit) ConvertMinorUnit(scale, scale.majorUnit);
  // A minor step of 1 year under a major one of 1 month arrives here as 12 months. Not even 1
  // month is shorter, so the unit drops to days and the count becomes 30.
  if (DaysOf(scale.minorCount, scale.minorUnit) >= DaysOf(scale.majorCount, scale.majorUnit)) {
    while (GetMaxMinorCount(scale) == 0 && scale.minorUnit > UNIT_DAY) --scale.minorUnit;
    scale.minorCount = GetMaxMinorCount(scale);
  }
  // The floor of 1 is applied last: under a major step of 1 day the limit is 0, and the minor step
  // is then 1 day as well.
  scale.minorCount = std::max<short>(std::min(scale.minorCount, GetMaxMinorCount(scale)), 1);
}

CalendarDate CalendarDate::FromSerial(double serial) {
  CalendarDate date;
  Decode1900Date(serial, &date.day, &date.month, &date.year);
  return date;
}

double CalendarDate::Serial() const { return Make1900Date(day, month, year); }

CalendarDate ClampDate(CalendarDate date, int lastYear) {
  return {std::clamp(date.day, 1, kMostDaysInMonth), std::clamp(date.month, 1, kMonthsInYear),
          std::clamp(date.year, kFirstYear, lastYear)};
}

CString FormatDate(const CalendarDate& date) {
  constexpr LCID kItaly = MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN);
  constexpr LCID kItalianSwitzerland = MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN_SWISS);
  const bool dayFirst = IsOneOf(GetPreferredViewingLocale(), kItaly, kItalianSwitzerland);
  return CString::Formatted(L"%d-%d-%d", dayFirst ? date.day : date.month, dayFirst ? date.month : date.day, date.year);
}
