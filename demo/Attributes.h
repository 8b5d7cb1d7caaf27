#pragma once

#include <torvane/attributes.h>
#include <torvane/torvane.h>

#include <type_traits>

namespace demo {

/// Writes an attribute of the whole graph.
template <class T>
void Set(TvGraph* graph, Attr<T> attribute, const std::type_identity_t<T>& value) {
  SetGraphAttrSI(graph, 0, attribute, &value);
}

/// Writes an attribute of one object, or of its part in one series.
template <class T>
void Set(TvGraph* graph, short object, Attr<T> attribute, const std::type_identity_t<T>& value, short series = TV_ALL) {
  SetGraphAttr(graph, TV_CHART_LAYER, object, series, TV_ALL, attribute, &value);
}

}  // namespace demo
