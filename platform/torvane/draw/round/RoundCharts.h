#pragma once

#include <vector>

#include "torvane/draw/Family.h"

namespace torvane {

/// A pie or ring for each group, with a slice for each series.
void LayOutPies(SceneBuilder& builder, const Box& area);

/// A funnel for each group, with a segment for each series.
void LayOutFunnels(SceneBuilder& builder, const Box& area);

/// A dial for each group, with a needle for each series.
void LayOutGauges(SceneBuilder& builder, const Box& area);

/// A spoke for each group, with an outline for each series.
void LayOutRadar(SceneBuilder& builder, const Box& area);

/// The slices of pies or funnels, each with its total over all groups and its share of the whole where asked for.
std::vector<LegendEntry> SliceLegendEntries(const SceneBuilder& builder);

std::vector<LegendEntry> RadarLegendEntries(const SceneBuilder& builder);

}  // namespace torvane
