#pragma once

#include <optional>
#include <vector>

#include "torvane/draw/Regression.h"
#include "torvane/draw/SceneBuilder.h"

namespace torvane {

/// One trendline of a series, in the values of its data.
struct Trend {
  short object;                     ///< which kind of trendline
  std::optional<Regression> curve;  ///< none for a moving average
  Path values;                      ///< along the line, from the first point of the data to the last
};

/// The trendlines that a series has, fitted to its points. Those that the points cannot settle are left out.
std::vector<Trend> TrendsOf(const Graph& graph, int series, Path points);

/// A trendline through `points` on the page, in the series' colour where it asks for it.
Shape& AddTrendPath(SceneBuilder& builder, Element element, Path points);

/// The equation and the fit of a curve, as far as the series shows them. Empty when it shows neither.
Label TrendLabel(const SceneBuilder& builder, int series, const Regression& curve, double maxWidth);

}  // namespace torvane
