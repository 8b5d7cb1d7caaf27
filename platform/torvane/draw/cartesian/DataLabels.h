#pragma once

#include "torvane/draw/cartesian/Risers.h"

namespace torvane {

void AddRiserLabels(Plot& plot, const RiserRow& row, const Layer& layer);

/// The labels of a line or an area.
void AddCurveLabels(Plot& plot, const PlottedSeries& plotted, const Layer& layer);

/// The label of a scatter point or a bubble that is `size` pixels across.
void AddPointLabel(Plot& plot, int series, const Datum& datum, double size);

/// The totals at the ends of the stacks, or the running totals of a waterfall, if the chart shows them.
void AddTotals(Plot& plot, std::span<const PlottedSeries> all, std::span<const RiserRow> rows);

}  // namespace torvane
