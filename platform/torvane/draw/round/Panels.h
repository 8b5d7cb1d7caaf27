#pragma once

#include <vector>

#include "torvane/draw/SceneBuilder.h"

namespace torvane {

/// The room for one group's pie, funnel or gauge.
struct Panel {
  int group = 0;
  Box box;     ///< without the room for the name
  Label name;  ///< empty when not shown
};

/// Divides the area into equal panels, as many to a row as the graph says; a last row that is not full is centred.
std::vector<Panel> PanelsOf(const SceneBuilder& builder, const Box& area, bool showNames);

/// Puts the panel's name below `foot`, the middle of the lower edge of what was drawn in it.
void AddPanelName(SceneBuilder& builder, const Panel& panel, Point foot);

/// The offset of length 1 that points at an angle: degrees clockwise from twelve o'clock.
Point Towards(double degrees);

/// The side of Label::BoxAt for a label that stands outside a circle at that angle.
Point SideTowards(double degrees);

/// The outline of the part of a ring between two angles; of a sector when the inner radii are 0.
Path RingSector(Point center, Size outerRadii, Size innerRadii, double fromDegrees, double toDegrees);

/// Adds a shaded upright wall that faces from one angle to another. `rims` are level arcs along it from the top down,
/// each of the same number of evenly spaced points. `light` is that of Paint, where the wall is brightest.
void AddRoundBand(SceneBuilder& builder, Element element, const std::vector<Path>& rims, double fromDegrees,
                  double toDegrees, double light);

}  // namespace torvane
