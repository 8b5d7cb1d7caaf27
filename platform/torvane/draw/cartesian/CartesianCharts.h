// The families that are drawn between a base axis and one or two data axes.
#pragma once

#include "torvane/draw/Family.h"

namespace torvane {

/// Bars, lines, areas and waterfalls, mixed at will.
void LayOutGroupChart(SceneBuilder& builder, const Box& area);
void LayOutGantt(SceneBuilder& builder, const Box& area);
void LayOutHistogram(SceneBuilder& builder, const Box& area);
void LayOutStock(SceneBuilder& builder, const Box& area);
/// Scatter and bubble charts.
void LayOutScatter(SceneBuilder& builder, const Box& area);

/// The default entries, with a line or a marker for each series that is drawn as one.
std::vector<LegendEntry> CurveLegendEntries(const SceneBuilder& builder);

}  // namespace torvane
