// The legend's "Markers and Text" and "Box Style" combos, which several pages show. An index is that of a combo entry;
// -1 stands for a setting that has none, and is not written.
#pragma once

class CDrawEnv;
class CGraph;
class CWnd;

int LegendLayoutIndex(const CGraph& graph);
/// Also aligns the texts with their markers, and has the legend measured anew for `page`.
void ApplyLegendLayout(CGraph& graph, int index, const CWnd* page, CDrawEnv* env);

int LegendFrameIndex(const CGraph& graph);
void SetLegendFrame(CGraph& graph, int index);
/// Also paints the box and its outline, so that the frame shows.
void ApplyLegendFrame(CGraph& graph, int index);

/// The entry of the "Layout" combo.
int LegendPlacementIndex(const CGraph& graph);
