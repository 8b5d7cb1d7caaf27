// What sets the shipped templates apart from the demo's plain charts. None gives a series a colour of its own, since a
// chart that takes a template keeps its colour scheme.
#pragma once

#include <torvane/types.h>

namespace styles {

/// Nothing but the cube and its risers, which must still be told apart in a thumbnail.
void Bare(TvGraph* graph);

void WithDepth(TvGraph* graph);
void WithValues(TvGraph* graph);
void LegendBelow(TvGraph* graph);
void RoundMarkers(TvGraph* graph);
/// A pie seen from above.
void Flat(TvGraph* graph);

// Backgrounds, with the texts and gridlines that go with them.

void Midnight(TvGraph* graph);
void Paper(TvGraph* graph);
void Dawn(TvGraph* graph);
void Dusk(TvGraph* graph);
void Sky(TvGraph* graph);

}  // namespace styles
