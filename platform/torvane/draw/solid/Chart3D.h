#pragma once

#include "torvane/draw/SceneBuilder.h"

namespace torvane {

/// Lays out a 3D bar, line, area, surface or scatter chart.
void LayOutChart3D(SceneBuilder& builder, const Box& area);

}  // namespace torvane
