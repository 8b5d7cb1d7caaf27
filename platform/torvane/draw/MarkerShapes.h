#pragma once

#include "torvane/draw/Geometry.h"

namespace torvane {

/// The outline of a marker `size` pixels across. A shape code that has none of its own gives a square.
Path MarkerOutline(short markerShape, Point center, double size);

}  // namespace torvane
