#pragma once

#include <vector>

#include "torvane/draw/Geometry.h"

namespace torvane {

constexpr int kDashStyleCount = 16;

/// The polygons that a pen of `width` pixels covers along `path`, all running the same way round.
/// Level and upright lines are moved by less than a pixel to where they are painted sharp.
std::vector<Path> Outline(Path path, bool closed, double width, int dashStyle);

}  // namespace torvane
