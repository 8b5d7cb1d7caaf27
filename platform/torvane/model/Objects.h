#pragma once

namespace torvane {

/// The object under which the attributes of `object` are kept. The shapes that stand for a series share one set,
/// so that the legend matches the chart and a series keeps its look when the chart type changes.
short StyleOwner(short object);

/// Whether the elements of an object can differ by series and group. All labels of an axis, for one, cannot.
bool IsStyledPerPoint(short object);

}  // namespace torvane
