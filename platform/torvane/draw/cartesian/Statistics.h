#pragma once

#include "torvane/draw/cartesian/PlottedSeries.h"

namespace torvane {

/// The trendlines that the series has, with their equations.
void AddTrendlines(Plot& plot, const PlottedSeries& plotted);

/// The error bars that the series has. `laneOffset` is where its risers stand beside the places of their groups.
void AddErrorBars(Plot& plot, const PlottedSeries& plotted, double laneOffset);

}  // namespace torvane
