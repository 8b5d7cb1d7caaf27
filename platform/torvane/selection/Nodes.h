// The detail nodes of a chart: the elements of its scene, found by id or by place, and related to each other.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "torvane/draw/Scene.h"

namespace torvane {

using ElementFilter = std::function<bool(Element)>;

/// The selectable elements that pass the filter, each once, in the order in which they are painted.
std::vector<Element> ElementsOf(const Scene& scene, const ElementFilter& filter);

/// The topmost selectable element at a place. A line is hit from a little way off.
std::optional<Element> ElementAt(const Scene& scene, Point point);

/// Whether the object is drawn once for each series or data point, in the look of its series.
bool IsSeriesObject(short object);

/// Whether the object draws the data itself or stands for it in the legend, unlike a trendline or a label.
bool IsDataObject(short object);

}  // namespace torvane
