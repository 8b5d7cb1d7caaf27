#pragma once

#include <span>

#include "torvane/draw/cartesian/Layer.h"
#include "torvane/draw/cartesian/PlottedSeries.h"

namespace torvane {

/// Where one of the risers that share a group's slot stands, in positions along the base axis.
struct Lane {
  double offset = 0;  ///< of its middle from the group's place
  double width = 0;

  /// Lane `index` of `count` in a slot, by the gap between the groups and the overlap of the risers, in percent.
  static Lane InSlot(const Axis& base, double slot, int index, int count, int gap, int overlap);
};

/// The risers of one series.
struct RiserRow {
  const PlottedSeries* plotted;
  Lane lane;
};

/// Side by side, or one lane for each data axis when they are stacked.
std::vector<RiserRow> ArrangeRisers(const Plot& plot, std::span<const PlottedSeries> all, double slot);

/// The lane of a series; the middle of the slot when it has no risers.
Lane LaneOf(std::span<const RiserRow> rows, const PlottedSeries& plotted);

/// The middle of a riser's edge at `value`.
Point RiserEnd(const Plot& plot, int series, const Datum& datum, const Lane& lane, double value);

Box RiserBox(const Plot& plot, const RiserRow& row, const Datum& datum);

/// The falling steps of a waterfall are paler.
double RiserLight(const Graph& graph, const Datum& datum);

/// The risers, and the lines between them that the chart asks for.
void AddRisers(Plot& plot, std::span<const RiserRow> rows, const Layer& layer);

}  // namespace torvane
