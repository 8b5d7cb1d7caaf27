/*
 * Turns the points of a series into trendlines and their texts. TrendsOf works in data values: it
 * sorts the points, fits and samples each curve that is switched on, and adds the moving average
 * last. The caller maps the values onto the page before AddTrendPath, while TrendLabel words the
 * fitted curve.
 */
#include "torvane/draw/Trends.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace torvane {
namespace {

struct TrendKind {
  Attr<short> shown;
  short object;
  Regression::Kind curve;
};

constexpr std::array kTrendKinds = {
    TrendKind{ATTR_TREND_LINEAR, OBJ_TREND_LINEAR, Regression::Kind::Polynomial},
    TrendKind{ATTR_TREND_LOGARITHMIC, OBJ_TREND_LOGARITHMIC, Regression::Kind::Logarithmic},
    TrendKind{ATTR_TREND_POLYNOMIAL, OBJ_TREND_POLYNOMIAL, Regression::Kind::Polynomial},
    TrendKind{ATTR_TREND_EXPONENTIAL, OBJ_TREND_EXPONENTIAL, Regression::Kind::Exponential},
};

// Takes 65 values, both ends included, and drops those that are not finite.
Path Sampled(const Regression& curve, double from, double to) {
  constexpr int kSteps = 64;
  Path values;
  for (int i = 0; i <= kSteps; ++i) {
    const double x = std::lerp(from, to, static_cast<double>(i) / kSteps);
    if (const double y = curve.ValueAt(x); std::isfinite(y)) values.push_back({x, y});
  }
  return values;
}

Path MovingAverage(const Path& values, size_t period) {
  Path averages;
  double sum = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    // A running sum: the value that leaves the window is taken off as the next one comes in. With
    // a period of 3, the values 1, 2, 6, 4 give 9 / 3 = 3 at the third point and 12 / 3 = 4 at the
    // fourth. Fewer points than the period give no average.
    sum += values[i].y - (i >= period ? values[i - period].y : 0);
    if (i + 1 >= period) averages.push_back({values[i].x, sum / static_cast<double>(period)});
  }
  return averages;
}

}  // namespace

std::vector<Trend> TrendsOf(const Graph& graph, int series, Path points) {
  // The curves run from the first x to the last and the average needs neighbours in order. Points
  // with equal x keep the order of the data.
  std::ranges::stable_sort(points, {}, &Point::x);
  std::vector<Trend> trends;
  for (const TrendKind& kind : kTrendKinds) {
    if (!graph.OfSeries(kind.shown, series)) continue;
    // The linear trend shares the polynomial fit, with an order of 1.
    const int order = kind.object == OBJ_TREND_POLYNOMIAL ? graph.OfSeries(ATTR_TREND_ORDER, series) : 1;
    std::optional<Regression> curve = Regression::Fit(kind.curve, order, points);
    Path samples = curve ? Sampled(*curve, points.front().x, points.back().x) : Path{};
    if (!samples.empty()) trends.push_back({kind.object, std::move(curve), std::move(samples)});
  }
  if (graph.OfSeries(ATTR_TREND_MOVING_AVERAGE, series)) {
    const int period = std::max<int>(graph.OfSeries(ATTR_TREND_PERIOD, series), 1);
    Path averages = MovingAverage(points, period);
    if (!averages.empty()) trends.push_back({OBJ_TREND_MOVING_AVERAGE, std::nullopt, std::move(averages)});
  }
  return trends;
}

Shape& AddTrendPath(SceneBuilder& builder, Element element, Path points) {
  const Graph& graph = builder.GetGraph();
  Shape& line = builder.AddLine(element, std::move(points));
  if (graph.OfSeries(ATTR_TREND_SERIES_COLOR, element.series))
    line.stroke.paint.color = graph.SeriesColor(element.series);
  return line;
}

Label TrendLabel(const SceneBuilder& builder, int series, const Regression& curve, double maxWidth) {
  const Graph& graph = builder.GetGraph();
  std::wstring text;
  // If nothing follows, the wrap drops this line end, so it leaves no blank line.
  if (graph.OfSeries(ATTR_TREND_EQUATION_SHOWN, series)) text = curve.Equation() + L"\n";
  if (graph.OfSeries(ATTR_TREND_COEFFICIENTS_SHOWN, series)) text += L"R\u00B2 = " + ShortNumber(curve.RSquared());
  Label label = builder.MakeLabel({OBJ_TREND_TEXT, series}, text, maxWidth, 2);
  if (graph.OfSeries(ATTR_TREND_SERIES_COLOR, series)) label.paint.color = graph.SeriesColor(series);
  return label;
}

}  // namespace torvane
