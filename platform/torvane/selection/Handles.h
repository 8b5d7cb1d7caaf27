#pragma once

#include "torvane/draw/Scene.h"
#include "torvane/selection/SelList.h"

namespace torvane {

inline Element ElementOf(const SelItem& item) { return {item.object, item.series, item.group}; }

/// Gives the item the bounds, kind and handle places of its element in the scene; no geometry when that lacks it.
void MeasureItem(SelectedItem& item, const Scene& scene);

}  // namespace torvane
