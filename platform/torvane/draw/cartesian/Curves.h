#pragma once

#include "torvane/draw/cartesian/Layer.h"
#include "torvane/draw/cartesian/PlottedSeries.h"

namespace torvane {

bool ShowsLine(const Graph& graph, int series);
bool ShowsMarkers(const Graph& graph, int series);

/// An area that has a single point is `slot` wide.
void AddArea(Plot& plot, const PlottedSeries& plotted, const Layer& layer, double slot);

/// These two add nothing for a series that does not show them.
void AddLine(Plot& plot, const PlottedSeries& plotted, const Layer& layer);
void AddMarkers(Plot& plot, const PlottedSeries& plotted, const Layer& layer);

}  // namespace torvane
