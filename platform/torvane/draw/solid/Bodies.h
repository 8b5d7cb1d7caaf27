#pragma once

#include <vector>

#include "torvane/draw/solid/Cube.h"

namespace torvane {

/// The risers, ribbons and areas of a 3D bar, line or area chart: each series in a row of its own.
std::vector<Body> RowBodies(const Cube& cube);

/// The patches of a surface with its sides, or the walls of a honeycomb.
std::vector<Body> SurfaceBodies(const Cube& cube);

}  // namespace torvane
