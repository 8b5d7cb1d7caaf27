#pragma once

#include "torvane/model/Graph.h"

namespace torvane {

/// A document is measured in hundredths of a millimetre, 2540 to the inch.
constexpr double kDocumentUnitsPerPoint = 2540.0 / 72;

/// The widest gap between groups, in percent of a group's slot: a wider one would leave its risers no room at all.
constexpr int kWidestGapPercent = 99;

/// What a new graph holds.
Document DefaultDocument();

/// Overwrites `value`, which holds the attribute table's default, where the element or the chart type has its own.
/// The element's object is a style owner, and its series and group are as shown.
void RefineDefault(const Graph& graph, GraphAttrId attribute, Element element, void* value);

/// Whether the default is one and the same for everything that `key` covers, and stays so when the colour scheme, the
/// size in points or the chart type changes. Only then is storing a value that equals it the same as storing none.
bool HasFixedDefault(GraphAttrId attribute, const StoreKey& key);

/// The virtual units in one point, which depend on the height of the document.
double VirtualUnitsPerPoint(const Graph& graph);

/// The Series3DShape that the chart type gives a series which has none of its own.
short ShapeOf3DChart(const Graph& graph);

}  // namespace torvane
