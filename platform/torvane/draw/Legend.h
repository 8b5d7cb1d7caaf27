#pragma once

#include <span>

#include "torvane/draw/Family.h"

namespace torvane {

/// Adds the legend at its side of `area`, with as many entries as there is room for, and answers what is left.
Box AddLegend(SceneBuilder& builder, const Box& area, std::span<const LegendEntry> entries);

}  // namespace torvane
