#pragma once

#include "torvane/model/Graph.h"

namespace torvane {

/// Reads an attribute whose automatic parts the engine settles: the bounds of a scale, the time axis, the format of its
/// labels, the boxes of the plot and the legend. False for any other attribute.
bool ReadSettled(Graph& graph, GraphAttrId attribute, void* value);

}  // namespace torvane
