#pragma once

#include <vector>

#include "torvane/draw/solid/Cube.h"

namespace torvane {

/// The risers, ribbons and areas of a 3D bar, line or area chart: each series in a row of its own.
std::vector<Body> RowBodies(const Cube& cube);

/// The bodies of one series along its row, in one of the shapes of a series of a 3D chart.
std::vector<Body> RowBodies(const Cube& cube, int series, short shape);

/// The patches of a surface with its sides, or the walls of a honeycomb. A series that is to be shown as a line, an
/// area or risers of a shape other than the plain one is drawn so along its row, in place of its band of the surface.
std::vector<Body> SurfaceBodies(const Cube& cube);

}  // namespace torvane
