#pragma once

#include <string>
#include <vector>

#include "torvane/draw/SceneBuilder.h"

namespace torvane {

/// One row of the legend.
struct LegendEntry {
  enum class Symbol { Swatch, Line, Marker, LineAndMarker };

  std::wstring text;
  /// What the entry stands for: the symbol has its look, and the entry its series and group.
  Element sample;
  Symbol symbol = Symbol::Swatch;
  std::optional<short> markerShape{};  ///< when it is not the one that the series has for 2D charts
};

/// A swatch for each series that is not suppressed, or for each group when the chart is coloured by groups.
std::vector<LegendEntry> DefaultLegendEntries(const SceneBuilder& builder);

/// How one family of charts is drawn. The background, the three titles and the legend are common to all.
struct Family {
  /// Adds everything else, axis titles included, inside `area`.
  void (*layOut)(SceneBuilder& builder, const Box& area);
  std::vector<LegendEntry> (*legendEntries)(const SceneBuilder& builder) = DefaultLegendEntries;
};

/// The family that draws the graph's chart type.
Family FamilyOf(const Graph& graph);

}  // namespace torvane
