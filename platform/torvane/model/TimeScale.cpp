/*
 * Turns a chart's dates into a finished time axis and works out the ticks and label format for it.
 * TimeScaleOf gathers the dates of tasks or groups, fixes the range and the base unit, then the
 * major and the minor step; the order matters, as MajorStep reads the range and base unit and
 * MinorStep reads the major step. TimeTicks and DateFormat take the finished scale. Dates are day
 * serials held in doubles, and AddTime does the calendar steps.
 */
#include "torvane/model/TimeScale.h"

#include <qmlocale/qmlocale.h>
#include <torvane/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cwchar>

#include "torvane/format/Notation.h"
#include "torvane/model/Extent.h"

namespace torvane {
namespace {

constexpr double kFirstDate = 1;
constexpr double kLastDate = 300000;
constexpr int kMonthsPerYear = 12;
constexpr int kSampleYear = 2000;
constexpr int kPreferredIntervals = 6;
constexpr int kMostTicks = 300;

struct TimeStep {
  short count;
  short unit;

  /// At the least.
  double Days() const {
    // The shortest lengths make this a lower bound: 3 months count as 84 days. Monthly dates thus
    // still pass as a month apart across February, and a number of steps divided out of it errs on
    // the high side.
    constexpr double kShortestMonth = 28;
    constexpr double kShortestYear = 365;
    return count * (unit == UNIT_YEAR ? kShortestYear : unit == UNIT_MONTH ? kShortestMonth : 1);
  }
};

constexpr TimeStep kRoundSteps[] = {{1, UNIT_DAY},   {2, UNIT_DAY},   {7, UNIT_DAY},   {14, UNIT_DAY},  {1, UNIT_MONTH},
                                    {3, UNIT_MONTH}, {6, UNIT_MONTH}, {1, UNIT_YEAR},  {2, UNIT_YEAR},  {5, UNIT_YEAR},
                                    {10, UNIT_YEAR}, {25, UNIT_YEAR}, {50, UNIT_YEAR}, {200, UNIT_YEAR}};

double ClampDate(double date) { return std::isnan(date) ? kFirstDate : std::clamp(date, kFirstDate, kLastDate); }

short KnownUnit(short unit) { return unit == UNIT_MONTH || unit == UNIT_YEAR ? unit : short{UNIT_DAY}; }

int DaysInMonth(int month, int year) {
  using namespace std::chrono;
  return static_cast<int>(unsigned{(std::chrono::year(year) / month / last).day()});
}

/// Reads 2024-03-31 and 3/31/2024.
std::optional<double> ParseDate(const std::wstring& text) {
  int day = 0;
  int month = 0;
  int year = 0;
  wchar_t rest = 0;
  constexpr int kFields = 3;
  // The trailing %lc catches leftovers: a bare date converts three fields, while 2024-03-31x
  // converts four and is refused.
  const bool parsed = std::swscanf(text.c_str(), L"%4d-%2d-%2d%lc", &year, &month, &day, &rest) == kFields ||
                      std::swscanf(text.c_str(), L"%2d/%2d/%4d%lc", &month, &day, &year, &rest) == kFields;
  constexpr int kFirstYear = 1900;
  if (!parsed || year < kFirstYear || month < 1 || month > kMonthsPerYear) return std::nullopt;
  if (day < 1 || day > DaysInMonth(month, year)) return std::nullopt;
  return Make1900Date(day, month, year);
}

std::vector<double> TaskDates(const Graph& graph) {
  std::vector<double> dates;
  for (int series = 0; series < graph.SeriesCount(); ++series) {
    for (int group = 0; group < graph.GroupCount(); ++group) {
      for (Field field : {Field::Start, Field::End}) {
        if (const auto date = graph.Value(series, group, field)) dates.push_back(*date);
      }
    }
  }
  return dates;
}

/// The longest unit that no two of the dates are closer than.
short UnitBetween(std::vector<double> dates) {
  std::ranges::sort(dates);
  // With fewer than two dates the distance is 0, as it is for two equal dates, and the unit is the
  // day. The first days of successive months are at least 28 apart and give the month.
  double closest = dates.size() > 1 ? HUGE_VAL : 0;
  for (size_t index = 1; index < dates.size(); ++index) closest = std::min(closest, dates[index] - dates[index - 1]);
  for (short unit : {UNIT_YEAR, UNIT_MONTH}) {
    if (closest >= TimeStep{1, unit}.Days()) return unit;
  }
  return UNIT_DAY;
}

TimeStep MajorStep(const TimeAxisInfo& scale) {
  for (const TimeStep& step : kRoundSteps) {
    // Steps run from short to long, so the first that covers the range in six intervals wins. With
    // a base unit of days, a range of 100 passes over 14 days (84) and takes 1 month (168). The
    // comparison relies on the unit constants growing from day to year.
    if (step.unit >= scale.baseUnit && step.Days() * kPreferredIntervals >= scale.maximum - scale.minimum) return step;
  }
  return *std::rbegin(kRoundSteps);
}

/// One of the major step's unit, or of the next shorter unit when the major step is no more than that.
TimeStep MinorStep(const TimeAxisInfo& scale) {
  if (scale.majorCount > 1 || scale.majorUnit == UNIT_DAY) return {1, scale.majorUnit};
  constexpr TimeStep kWeek{7, UNIT_DAY};
  constexpr TimeStep kQuarter{3, UNIT_MONTH};
  return scale.majorUnit == UNIT_MONTH ? kWeek : kQuarter;
}

// The step arrives by value, so it may be built from the same two fields that are overwritten
// here. A count of 0 or less becomes 1.
void SetStep(short& count, short& unit, TimeStep step) {
  count = std::max<short>(step.count, 1);
  unit = KnownUnit(step.unit);
}

}  // namespace

std::vector<double> GroupDates(const Graph& graph) {
  const int groups = graph.GroupCount();
  std::vector<double> dates;
  for (int group = 0; group < groups; ++group) {
    auto date = graph.Content().sheet.Number(graph.GroupLabelCell(group));
    if (!date) date = ParseDate(graph.GroupLabel(group));
    // One label that is no date, or a serial outside the limits, ends the loop with too few dates,
    // and the months below then replace them all.
    if (!date || *date != ClampDate(*date)) break;
    dates.push_back(*date);
  }
  if (std::ssize(dates) == groups) return dates;

  dates.clear();
  const double start = Make1900Date(1, 1, kSampleYear);
  for (int group = 0; group < groups; ++group) dates.push_back(AddTime(start, graph.DataGroup(group), UNIT_MONTH));
  return dates;
}

TimeAxisInfo TimeScaleOf(const Graph& graph) {
  const std::vector<double> dates = graph.Kind() == ChartKind::Gantt ? TaskDates(graph) : GroupDates(graph);
  Extent extent;
  for (double date : dates) extent.Add(date);

  TimeAxisInfo scale = graph.Get(ATTR_TIME_AXIS);
  scale.minimum = ClampDate(scale.autoMinimum && !extent.IsEmpty() ? std::floor(extent.low) : scale.minimum);
  scale.maximum = ClampDate(scale.autoMaximum && !extent.IsEmpty() ? std::ceil(extent.high) : scale.maximum);
  // An automatic minimum gives way to a fixed maximum: an earliest date of 500 against a maximum
  // of 400 makes both 400. Between two fixed ends, the next line raises the maximum instead.
  if (scale.autoMinimum) scale.minimum = std::min(scale.minimum, scale.maximum);
  scale.maximum = std::max(scale.minimum, scale.maximum);

  scale.baseUnit = scale.autoBaseUnit ? UnitBetween(dates) : KnownUnit(scale.baseUnit);
  SetStep(scale.majorCount, scale.majorUnit,
          scale.autoMajor ? MajorStep(scale) : TimeStep{scale.majorCount, scale.majorUnit});
  SetStep(scale.minorCount, scale.minorUnit,
          scale.autoMinor ? MinorStep(scale) : TimeStep{scale.minorCount, scale.minorUnit});
  return scale;
}

double AddTime(double date, int count, int unit) {
  if (unit != UNIT_MONTH && unit != UNIT_YEAR) return date + count;
  int day = 0;
  int month = 0;
  int year = 0;
  Decode1900Date(ClampDate(date), &day, &month, &year);

  // Far beyond the calendar an estimate does: nothing there is on any scale.
  const double estimate = date + count * TimeStep{1, static_cast<short>(unit)}.Days();
  if (estimate != ClampDate(estimate)) return estimate;

  // Months are counted from year 0 with January as 0, so division and remainder carry across
  // years. 2024-01-31 plus one month is 24289, which splits into 2024 and February, and the day
  // drops to 29.
  const int months = year * kMonthsPerYear + month - 1 + count * (unit == UNIT_YEAR ? kMonthsPerYear : 1);
  year = months / kMonthsPerYear;
  month = months % kMonthsPerYear + 1;
  return Make1900Date(std::min(day, DaysInMonth(month, year)), month, year);
}

std::vector<double> TimeTicks(const TimeAxisInfo& scale, int count, int unit) {
  count = std::max(count, 1);
  const double steps = (scale.maximum - scale.minimum) / (count * TimeStep{1, static_cast<short>(unit)}.Days());
  // Days() is a lower bound, so steps is never too low and the stride keeps the ticks within the
  // loop's limit. A range of 1000 single days gives 1 + 3 = 4, hence a tick every fourth day.
  const int stride = count * (1 + static_cast<int>(steps / kMostTicks));

  std::vector<double> ticks;
  for (int index = 0; index <= kMostTicks; ++index) {
    // Counting from the minimum keeps the day of the month: 31 January 2024 leads to 29 February
    // and then 31 March, where stepping from the previous tick would stay on the 29th.
    const double tick = AddTime(scale.minimum, index * stride, unit);
    if (tick > scale.maximum) break;
    ticks.push_back(tick);
  }
  return ticks;
}

// Months read as the customary short form of the viewer, which a user can also choose from a list of date formats.
NumberFormat DateFormat(NumberFormat format, const TimeAxisInfo& scale) {
  constexpr int kYearFirst = 2;  // of LOCALE_ILDATE
  if (format.kind > NUMFMT_GENERAL) return format;
  format.kind = NUMFMT_DATE;
  const bool yearFirst = LocaleNumber(GetPreferredViewingLocale(), LOCALE_ILDATE) == kYearFirst;
  const std::wstring_view pattern = scale.majorUnit == UNIT_YEAR    ? L"yyyy"
                                    : scale.majorUnit == UNIT_MONTH ? (yearFirst ? L"yy'-'MMM" : L"MMM'-'yy")
                                                                    : L"d MMM";
  // Nothing of the pattern it replaces is left behind the terminator, so that a client that compares the records whole
  // sees the format that is drawn.
  std::ranges::fill(format.datePattern, L'\0');
  pattern.copy(format.datePattern, NUMFMT_PATTERN_SIZE - 1);
  return format;
}

}  // namespace torvane
