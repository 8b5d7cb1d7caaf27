#include "torvane/format/Dates.h"

#include <qmlocale/qmlocale.h>
#include <torvane/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace torvane {
namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

/// Day 0, as in OLE dates and spreadsheets.
constexpr chrono::sys_days kEpoch = 1899y / chrono::December / 30;
/// The years that Windows can show in four digits.
constexpr chrono::year kFirstYear = 1601y;
constexpr chrono::year kLastYear = 9999y;
constexpr double kFirstSerial = (chrono::sys_days(kFirstYear / chrono::January / 1) - kEpoch).count();
constexpr double kLastSerial = (chrono::sys_days(kLastYear / chrono::December / 31) - kEpoch).count();
constexpr double kSecondsPerDay = chrono::seconds(chrono::days(1)).count();

SYSTEMTIME ToSystemTime(double serial) {
  const chrono::sys_seconds moment = kEpoch + chrono::seconds(std::llround(serial * kSecondsPerDay));
  const chrono::sys_days day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(moment - day);
  return {.wYear = static_cast<WORD>(static_cast<int>(date.year())),
          .wMonth = static_cast<WORD>(static_cast<unsigned>(date.month())),
          .wDayOfWeek = static_cast<WORD>(chrono::weekday(day).c_encoding()),
          .wDay = static_cast<WORD>(static_cast<unsigned>(date.day())),
          .wHour = static_cast<WORD>(time.hours().count()),
          .wMinute = static_cast<WORD>(time.minutes().count()),
          .wSecond = static_cast<WORD>(time.seconds().count()),
          .wMilliseconds = 0};
}

bool Append(decltype(&GetDateFormatW) format, const SYSTEMTIME& time, const std::wstring& pattern, std::wstring& text) {
  if (pattern.empty()) return true;
  // Wine 8 looks for a day after "MMMM" in strides of that length, and so steps over a single terminator.
  const std::wstring padded = pattern + std::wstring(pattern.size(), L'\0');
  wchar_t part[TV_TEXT_CAPACITY];
  if (!format(GetPreferredViewingLocale(), 0, &time, padded.c_str(), part, std::size(part))) return false;
  text += part;
  return true;
}

}  // namespace

std::optional<std::wstring> DateTimeText(double serial, const std::wstring& datePattern,
                                         const std::wstring& timePattern) {
  if (!(serial >= kFirstSerial && serial < kLastSerial + 1)) return std::nullopt;
  const SYSTEMTIME time = ToSystemTime(serial);
  std::wstring text;
  if (!Append(GetDateFormatW, time, datePattern, text) || !Append(GetTimeFormatW, time, timePattern, text)) {
    return std::nullopt;
  }
  // A locale without "AM" and "PM" leaves the blank before them.
  text.erase(text.find_last_not_of(L' ') + 1);
  return text;
}

}  // namespace torvane

using namespace torvane;

double Make1900Date(int day, int month, int year) {
  const chrono::year inRange(std::clamp(year, static_cast<int>(kFirstYear), static_cast<int>(kLastYear)));
  const chrono::year_month first = inRange / chrono::January + (chrono::months(month) - chrono::months(1));
  return static_cast<double>((chrono::sys_days(first / 1) - kEpoch).count()) + day - 1;
}

void Decode1900Date(double serial, int* day, int* month, int* year) {
  const SYSTEMTIME time =
      ToSystemTime(std::isnan(serial) ? 0 : std::clamp(std::floor(serial), kFirstSerial, kLastSerial));
  if (day) *day = time.wDay;
  if (month) *month = time.wMonth;
  if (year) *year = time.wYear;
}
