#include "torvane/model/Scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <iterator>

#include "torvane/model/Extent.h"

namespace torvane {
namespace {

constexpr int kPreferredIntervals = 6;
constexpr int kMostIntervals = 200;
constexpr int kMostDecades = 10;
constexpr double kDecade = 10;
constexpr double kWholePercent = 100;
/// The share of a step that is put down to rounding.
constexpr double kTolerance = 1e-9;
/// Bounds closer than this, in relation to their size or at all, leave no room for gridlines.
constexpr double kNarrowestShare = 1e-11;
constexpr double kNarrowestSpan = 1e-300;

struct AxisAttributes {
  Attr<ScaleInfo> info;
  Attr<ScaleRange> range;
  Attr<MajorIntervalInfo> interval;
  Attr<short> descending;
  Attr<short> zeroOptional;
};

constexpr AxisAttributes kAxes[] = {
    {ATTR_Y1_SCALE, ATTR_Y1_RANGE, ATTR_Y1_INTERVAL, ATTR_Y1_DESCENDING, ATTR_Y1_ZERO_OPTIONAL},
    {ATTR_Y2_SCALE, ATTR_Y2_RANGE, ATTR_Y2_INTERVAL, ATTR_Y2_DESCENDING, ATTR_Y2_ZERO_OPTIONAL},
    {ATTR_X_SCALE, ATTR_X_RANGE, ATTR_X_INTERVAL, ATTR_X_DESCENDING, ATTR_X_ZERO_OPTIONAL},
    {ATTR_Z_SCALE, ATTR_Z_RANGE, ATTR_Z_INTERVAL, ATTR_Z_DESCENDING, ATTR_Z_ZERO_OPTIONAL},
};

/// The bounds that the user has fixed.
struct Bounds {
  std::optional<double> minimum;
  std::optional<double> maximum;
};

Bounds ManualBounds(const ScaleRange& range) {
  const auto usable = [](bool manual, double value) -> std::optional<double> {
    Extent limited;
    limited.Add(value);
    return manual && std::isfinite(value) ? std::optional(limited.low) : std::nullopt;
  };
  return {usable(range.mode == RANGE_MANUAL || range.mode == RANGE_MANUAL_MINIMUM, range.minimum),
          usable(range.mode == RANGE_MANUAL || range.mode == RANGE_MANUAL_MAXIMUM, range.maximum)};
}

// ---- What an axis has to take in ----

/// The value, unless the scales have been told to forget it.
std::optional<double> CountedValue(const Graph& graph, int series, int group, Field field = Field::Value) {
  if (graph.Get(ATTR_RESCALE_AFTER_SUPPRESSION) && graph.IsSuppressed(series, group)) return std::nullopt;
  return graph.Value(series, group, field);
}

/// The series that are measured against the axis.
std::vector<int> SeriesOn(const Graph& graph, NumericAxis axis) {
  const bool isData = axis == NumericAxis::Y1 || axis == NumericAxis::Y2;
  std::vector<int> chosen;
  for (int series = 0, count = graph.SeriesCount(); series < count; ++series) {
    if (!isData || graph.IsOnY2(series) == (axis == NumericAxis::Y2)) chosen.push_back(series);
  }
  return chosen;
}

std::vector<double> ValuesOf(const Graph& graph, const std::vector<int>& allSeries, Field field) {
  std::vector<double> values;
  const int groups = graph.GroupCount();
  for (int series : allSeries) {
    for (int group = 0; group < groups; ++group) {
      if (const auto value = CountedValue(graph, series, group, field)) values.push_back(*value);
    }
  }
  return values;
}

void AddValues(Extent& extent, const Graph& graph, const std::vector<int>& allSeries, Field field) {
  for (double value : ValuesOf(graph, allSeries, field)) extent.Add(value);
}

/// Risers stack upwards and downwards apart; lines and areas follow one running sum.
void AddStacks(Extent& extent, const Graph& graph, const std::vector<int>& allSeries) {
  const bool splitsBySign = graph.Kind() == ChartKind::Bar;
  for (int group = 0, groups = graph.GroupCount(); group < groups; ++group) {
    double upwards = 0;
    double downwards = 0;
    for (int series : allSeries) {
      const auto value = CountedValue(graph, series, group);
      if (!value) continue;
      double& sum = splitsBySign && *value < 0 ? downwards : upwards;
      sum += *value;
      extent.Add(sum);
    }
  }
}

void AddRunningTotals(Extent& extent, const Graph& graph, const std::vector<int>& allSeries) {
  for (int series : allSeries) {
    double total = 0;
    for (double value : ValuesOf(graph, {series}, Field::Value)) extent.Add(total += value);
  }
}

Extent DataExtent(const Graph& graph, NumericAxis axis) {
  const std::vector<int> allSeries = SeriesOn(graph, axis);
  Extent extent;
  if (graph.Kind() == ChartKind::Histogram) {
    for (int count : HistogramBins(graph)) extent.Add(count);
  } else if (graph.Kind() == ChartKind::Waterfall) {
    AddRunningTotals(extent, graph, allSeries);
  } else if (graph.IsStacked()) {
    AddStacks(extent, graph, allSeries);
  } else {
    using enum Field;
    for (Field field : {Value, Open, High, Low, Close, Start, End}) {
      if (std::ranges::count(graph.Fields(), field)) AddValues(extent, graph, allSeries, field);
    }
  }
  return extent;
}

Extent ExtentOf(const Graph& graph, NumericAxis axis) {
  if (axis == NumericAxis::Y1 || axis == NumericAxis::Y2) return DataExtent(graph, axis);

  Extent extent;
  if (axis == NumericAxis::Z) {
    AddValues(extent, graph, SeriesOn(graph, axis), Field::Z);
  } else if (graph.Kind() == ChartKind::Histogram) {
    AddValues(extent, graph, SeriesOn(graph, axis), Field::Value);
  } else if (std::ranges::count(graph.Fields(), Field::X)) {
    AddValues(extent, graph, SeriesOn(graph, axis), Field::X);
  } else {
    // Half a step to either side leaves room for the risers of the outermost groups.
    const int groups = graph.GroupCount();
    for (int group = 0; group < groups; ++group) extent.Add(GroupNumber(graph, group));
    if (groups > 1) {
      const double margin = (extent.high - extent.low) / (groups - 1) / 2;
      const double lowestPositive = extent.lowestPositive;
      extent.Add(extent.low - margin);
      extent.Add(extent.high + margin);
      extent.lowestPositive = lowestPositive;
    }
  }
  return extent;
}

// ---- Round numbers ----

/// The value with no more decimals than a few beyond those of the step, so that a sum of steps such as 0.1 + 0.2 reads
/// as the decimal that it stands for. The value is rounded as a decimal text: scaling it by a power of ten would leave
/// the doubles at either end of their range.
double Decimalized(double value, double step) {
  constexpr int kDigitsBeyondStep = 10;
  constexpr int kDigitsOfADouble = 17;
  if (!std::isfinite(value) || !(step > 0) || value == 0) return value;
  const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
  // The digits after the first one that are kept.
  const int decimals = magnitude - static_cast<int>(std::floor(std::log10(step))) + kDigitsBeyondStep;
  // What a sum of steps leaves where it should come to zero lies below the finest digit kept.
  if (decimals < 0) return 0;
  if (decimals >= kDigitsOfADouble) return value;
  char text[kDigitsOfADouble + 16];
  const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific, decimals);
  double rounded = value;
  std::from_chars(std::begin(text), written.ptr, rounded);
  return rounded;
}

/// The least of 1, 2 and 5 times a power of ten that is no less than the value: the double nearest to that decimal, as
/// a box that shows it reads it back.
double RoundUp(double value) {
  const double power = std::pow(kDecade, std::floor(std::log10(value)));
  for (double factor : {1, 2, 5}) {
    if (factor * power >= value * (1 - kTolerance)) return Decimalized(factor * power, factor * power);
  }
  return Decimalized(kDecade * power, kDecade * power);
}

/// The round step that cuts the span into no more than the preferred intervals.
double RoundStep(double span) { return RoundUp(span / kPreferredIntervals); }

double StepsUp(double steps) { return std::ceil(steps - kTolerance); }
double StepsDown(double steps) { return std::floor(steps + kTolerance); }

bool IsSpan(double low, double high) {
  return high - low > std::max(kNarrowestSpan, std::max(std::abs(low), std::abs(high)) * kNarrowestShare);
}

/// `interval` is 0 for an automatic one, which is never less than `leastStep`.
Scale LinearScale(const Extent& extent, Bounds manual, double interval, double leastStep) {
  if (manual.minimum && manual.maximum && !IsSpan(*manual.minimum, *manual.maximum)) manual.maximum.reset();
  double low = manual.minimum.value_or(extent.IsEmpty() ? 0 : extent.low);
  double high = manual.maximum.value_or(extent.IsEmpty() ? 0 : extent.high);
  if (!IsSpan(low, high)) {
    // A round distance, so that the automatic bound and the steps are round too.
    const auto room = [](double bound) { return RoundUp(std::max(std::abs(bound) / kDecade, 1.0)); };
    if (manual.maximum) {
      low = high - room(high);
    } else {
      high = low + room(low);
    }
  }

  const bool intervalFits = std::isfinite(interval) && interval >= (high - low) / kMostIntervals;
  // An automatic bound moves out to the next step, however long; two manual ones hold the longest step.
  const double longest = manual.minimum && manual.maximum ? high - low : interval;
  const double step = intervalFits ? std::min(interval, longest) : std::max(RoundStep(high - low), leastStep);
  if (!manual.minimum) low = Decimalized(StepsDown(low / step) * step, step);
  if (!manual.maximum) high = Decimalized(low + std::max(1.0, StepsUp((high - low) / step)) * step, step);
  return {.minimum = low, .maximum = high, .step = step};
}

Scale LogarithmicScale(const Extent& extent) {
  const bool hasPositive = extent.high > 0;
  const double low = hasPositive ? StepsDown(std::log10(std::max(extent.lowestPositive, kNarrowestSpan))) : 0;
  const double decades = std::max(1.0, hasPositive ? StepsUp(std::log10(extent.high)) - low : 0);
  return {.minimum = std::pow(kDecade, low),
          .maximum = std::pow(kDecade, low + decades),
          .step = std::pow(kDecade, StepsUp(decades / kMostDecades)),
          .logarithmic = true};
}

}  // namespace

double Scale::Fraction(double value) const {
  // A logarithmic scale has no place for the rest: they lie at its start, where its risers stand.
  const double along = !logarithmic ? (value - minimum) / (maximum - minimum)
                       : value > 0  ? (std::log(value) - std::log(minimum)) / (std::log(maximum) - std::log(minimum))
                                    : 0;
  return descending ? 1 - along : along;
}

double Scale::ValueAt(double fraction) const {
  const double along = descending ? 1 - fraction : fraction;
  return logarithmic ? std::exp(std::lerp(std::log(minimum), std::log(maximum), along))
                     : std::lerp(minimum, maximum, along);
}

double Scale::Base(short dataBase) const {
  return dataBase == DATA_FROM_ZERO ? std::clamp(0.0, minimum, maximum) : minimum;
}

bool Scale::Contains(double value) const {
  if (logarithmic) return value >= minimum * (1 - kTolerance) && value <= maximum * (1 + kTolerance);
  return value >= minimum - step * kTolerance && value <= maximum + step * kTolerance;
}

std::vector<double> Scale::MajorTicks() const {
  std::vector<double> ticks;
  for (int index = 0; index <= kMostIntervals + 2; ++index) {
    const double tick = logarithmic ? minimum * std::pow(step, index) : Decimalized(minimum + index * step, step);
    if (!Contains(tick)) break;
    const bool isZero = !logarithmic && std::abs(tick) < step * kTolerance;
    ticks.push_back(isZero ? 0 : tick);
  }
  return ticks;
}

std::vector<double> Scale::MinorTicks() const {
  constexpr int kDigitsBetweenDecades = 8;
  const int count = logarithmic ? kDigitsBetweenDecades : minorSteps;
  std::vector<double> ticks;
  for (double major : MajorTicks()) {
    const double gap = logarithmic ? major * (step - 1) : step;
    for (int index = 1; index <= count; ++index) {
      const double tick = major + gap * index / (count + 1);
      if (Contains(tick)) ticks.push_back(tick);
    }
  }
  return ticks;
}

Scale ScaleOf(const Graph& graph, NumericAxis axis) {
  const AxisAttributes& attributes = kAxes[static_cast<size_t>(axis)];
  const ScaleInfo info = graph.Get(attributes.info);
  const MajorIntervalInfo major = graph.Get(attributes.interval);
  const double interval = major.manual ? major.interval : 0;
  const bool isData = axis == NumericAxis::Y1 || axis == NumericAxis::Y2;

  Scale scale;
  if (isData && graph.IsPercent()) {
    scale = LinearScale({}, {0.0, kWholePercent}, interval, 0);
  } else if (info.logarithmic) {
    scale = LogarithmicScale(ExtentOf(graph, axis));
  } else {
    Extent extent = ExtentOf(graph, axis);
    if (!graph.Get(attributes.zeroOptional)) extent.Add(0);
    const bool countsThings = isData && graph.Kind() == ChartKind::Histogram;
    scale = LinearScale(extent, ManualBounds(graph.Get(attributes.range)), interval, countsThings ? 1 : 0);
  }
  scale.minorSteps = std::clamp<int>(info.minorSteps, MIN_MINOR_STEPS, MAX_MINOR_STEPS);
  scale.descending = graph.Get(attributes.descending);
  return scale;
}

std::vector<int> HistogramBins(const Graph& graph) {
  const Scale scale = ScaleOf(graph, NumericAxis::X);
  std::vector<double> starts = scale.MajorTicks();
  // A tick at the very end of the scale closes the last bin; any other opens one.
  if (starts.size() > 1 && !IsSpan(starts.back(), scale.maximum)) starts.pop_back();

  std::vector<int> bins(starts.size());
  for (double value : ValuesOf(graph, SeriesOn(graph, NumericAxis::X), Field::Value)) {
    if (scale.Contains(value)) ++bins[std::upper_bound(starts.begin() + 1, starts.end(), value) - starts.begin() - 1];
  }
  return bins;
}

double GroupNumber(const Graph& graph, int group) {
  if (const auto number = graph.Content().sheet.Number(graph.GroupLabelCell(group))) return *number;
  const std::wstring label = graph.GroupLabel(group);
  wchar_t* end = nullptr;
  const double number = std::wcstod(label.c_str(), &end);
  return !label.empty() && *end == L'\0' && std::isfinite(number) ? number : graph.DataGroup(group) + 1;
}

}  // namespace torvane
