/*
 * Draws the trendlines and error bars of one series on a plot, both from the same plotted data.
 * Trends are fitted to the points where the series is drawn, whereas error amounts along y are
 * reckoned from the value of each datum and then laid off from its drawn end. Distances stay in
 * the values of the axes until the plot turns them into page points; only the lane shift and the
 * caps are page vectors. Nothing is kept between calls.
 */
#include "torvane/draw/cartesian/Statistics.h"

#include <numeric>

#include "torvane/draw/Trends.h"

namespace torvane {
namespace {

/// The points in the values of the axes.
Path ValuesOf(const PlottedSeries& plotted) {
  Path values;
  for (const Datum& datum : plotted.data) values.push_back({datum.x, datum.to});
  return values;
}

/// Unlike the data, a trendline runs out of the scale instead of along its end.
void AddTrendline(Plot& plot, Element element, const Path& values) {
  const Axis& axis = plot.AxisOf(element.series);
  Path path;
  for (const Point value : values) path.push_back(plot.At(plot.Base().Position(value.x), axis.Position(value.y)));
  // The path may leave the plot, so this clip is what ends the line. The slack of one keeps a line
  // that runs along the border from losing its outer half.
  AddTrendPath(plot.Builder(), element, std::move(path)).clip =
      Box::Between(plot.At(0, axis.start), plot.At(1, axis.end)).Inflated(1);
}

void AddEquation(Plot& plot, int series, const Regression& curve, const Path& samples) {
  Label label = TrendLabel(plot.Builder(), series, curve, plot.Frame().Width());

  // There is most room above the lower end of the line.
  const Point first = plot.AtValues(series, samples.front().x, samples.front().y);
  // Page y grows downwards. A line from (10, 20) to (90, 80) has its lower end on the right and
  // gives true; from (10, 80) to (90, 20) it is on the left and gives false. `samples` must not be
  // empty.
  const Point last = plot.AtValues(series, samples.back().x, samples.back().y);
  plot.AddNote(std::move(label), (last.y > first.y) == (last.x > first.x));
}

// The deviation of a sample, hence the division by one less than the count: 2, 4 and 6 have the
// mean 4 and squares of 8 in all, which gives the root of 8 / 2, or 2. A single value has no
// spread, and returning early avoids dividing by zero.
double StandardDeviation(const std::vector<double>& values) {
  if (values.size() < 2) return 0;
  const double count = static_cast<double>(values.size());
  const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
  double squares = 0;
  for (const double value : values) squares += (value - mean) * (value - mean);
  return std::sqrt(squares / (count - 1));
}

/// How far the error bars of one series reach in one direction.
class ErrorAmounts {
 public:
  ErrorAmounts(const Graph& graph, int series, ErrorBarDirection direction, const std::vector<double>& values)
      : m_type(graph.OfSeries(ATTR_ERROR_BAR_TYPE, series, direction).type),
        m_display(graph.OfSeries(ATTR_ERROR_BAR_DISPLAY, series, direction).display),
        m_values(graph.OfSeries(ATTR_ERROR_BAR_VALUES, series, direction)),
        m_deviation(StandardDeviation(values)),
        m_count(static_cast<double>(values.size())) {}

  /// The signed distances from a point to the ends of its bar.
  std::vector<double> Around(double value) const {
    std::vector<double> ends;
    // A display that is neither plus nor minus passes both tests and gets two ends. Only custom
    // amounts can differ between them, as the other types ignore the second argument.
    if (m_display != ERROR_BAR_MINUS) ends.push_back(Amount(value, m_values.value));
    if (m_display != ERROR_BAR_PLUS) ends.push_back(-Amount(value, m_values.lowerValue));
    return ends;
  }

 private:
  double Amount(double value, double custom) const {
    switch (m_type) {
      // The absolute value keeps the plus end on the plus side for negative data: 10 percent of
      // -50 is 5, not -5.
      case ERROR_BAR_PERCENTAGE: return std::abs(value) * m_values.value / 100;
      case ERROR_BAR_DEVIATION: return m_deviation * m_values.deviations;
      case ERROR_BAR_STANDARD_ERROR: return m_deviation / std::sqrt(m_count);
      case ERROR_BAR_CUSTOM: return custom;
      default: return m_values.value;
    }
  }

  short m_type;
  short m_display;
  ErrorBarValues m_values;
  double m_deviation;
  double m_count;
};

void AddErrorBarsAlong(Plot& plot, const PlottedSeries& plotted, ErrorBarDirection direction, Point shift) {
  constexpr double kHalfCapPoints = 2.5;
  const bool alongY = direction == ERROR_BAR_ALONG_Y;
  const int series = plotted.series;
  std::vector<double> values;
  for (const Datum& datum : plotted.data) values.push_back(alongY ? datum.value : datum.x);
  const ErrorAmounts amounts(plot.GetGraph(), series, direction, values);

  // Caps lie across the bar, so they are level on the page when the bar stands: along y in an
  // upright plot, or along x in one that is not.
  const Point cap = (alongY == plot.IsUpright() ? Point{1, 0} : Point{0, 1}) * plot.Builder().Points(kHalfCapPoints);
  for (const Datum& datum : plotted.data) {
    const Element element{OBJ_ERROR_BAR, series, datum.group};
    for (const double amount : amounts.Around(alongY ? datum.value : datum.x)) {
      const Point end =
          plot.AtValues(series, datum.x + (alongY ? 0 : amount), datum.to + (alongY ? amount : 0)) + shift;
      plot.Builder().AddLine(element, {plot.AtValues(series, datum.x, datum.to) + shift, end});
      plot.Builder().AddLine(element, {end - cap, end + cap});
    }
  }
}

}  // namespace

void AddTrendlines(Plot& plot, const PlottedSeries& plotted) {
  const int series = plotted.series;
  for (const Trend& trend : TrendsOf(plot.GetGraph(), series, ValuesOf(plotted))) {
    AddTrendline(plot, {trend.object, series}, trend.values);
    if (trend.curve) AddEquation(plot, series, *trend.curve, trend.values);
  }
}

void AddErrorBars(Plot& plot, const PlottedSeries& plotted, double laneOffset) {
  const Graph& graph = plot.GetGraph();
  // The difference of two page points turns the offset along the base into a page vector that
  // holds for either orientation of the plot.
  const Point shift = plot.At(laneOffset, 0) - plot.At(0, 0);
  if (graph.OfSeries(ATTR_Y_ERROR_BARS_SHOWN, plotted.series))
    AddErrorBarsAlong(plot, plotted, ERROR_BAR_ALONG_Y, shift);
  if (graph.OfSeries(ATTR_X_ERROR_BARS_SHOWN, plotted.series))
    AddErrorBarsAlong(plot, plotted, ERROR_BAR_ALONG_X, shift);
}

}  // namespace torvane
