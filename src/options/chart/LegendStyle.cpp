/*
 * Translates between the legend's settings in the graph and the entries of the combos that show
 * them. Each table is in the order of its combo, so a read searches it for the stored value and a
 * write takes the row at the index.
 */
#include "options/chart/LegendStyle.h"

#include "engine/Graph.h"
#include "mfc/DC.h"
#include "options/ComboRows.h"

namespace {

struct Layout {
  short layout;
  TextAlignmentCode alignment;
};

// Three layouts share the centred alignment, so a row can be found by its layout but not by its
// alignment.
constexpr Layout kLayouts[] = {
    {LEGEND_MARKERS_LEFT, TEXT_ALIGN_LEFT},      {LEGEND_MARKERS_RIGHT, TEXT_ALIGN_RIGHT},
    {LEGEND_TEXT_ON_MARKERS, TEXT_ALIGN_CENTER}, {LEGEND_MARKERS_ABOVE, TEXT_ALIGN_CENTER},
    {LEGEND_MARKERS_BELOW, TEXT_ALIGN_CENTER},
};
constexpr short kFrames[] = {FRAME_NONE, FRAME_SINGLE, FRAME_DOUBLE, FRAME_BEVELED, FRAME_REVERSE_BEVELED};
constexpr short kPlacements[] = {LEGEND_RIGHT, LEGEND_LEFT, LEGEND_BELOW};

}  // namespace

int LegendLayoutIndex(const CGraph& graph) {
  return IndexOf(kLayouts, graph.Read(ATTR_LEGEND_LAYOUT), &Layout::layout);
}

void ApplyLegendLayout(CGraph& graph, int index, const CWnd* page, CDrawEnv* env) {
  const Layout* row = RowAt(kLayouts, index);
  if (!row) return;
  graph.SetAttrSI(ATTR_LEGEND_LAYOUT, row->layout);
  graph.SetAttr({OBJ_LEGEND_TEXT, 0, 0}, ATTR_TEXT_ALIGNMENT, row->alignment);
  CClientDC dc(page);
  // Must follow both writes, since the measuring has to see the new layout and alignment.
  graph.RecalcLegend(&dc, env, nullptr);
}

int LegendFrameIndex(const CGraph& graph) { return IndexOf(kFrames, graph.Read(ATTR_LEGEND_FRAME).style); }

void SetLegendFrame(CGraph& graph, int index) {
  if (const short* style = RowAt(kFrames, index)) {
    graph.Modify(ATTR_LEGEND_FRAME, [style](FrameInfo& frame) { frame.style = *style; });
  }
}

void ApplyLegendFrame(CGraph& graph, int index) {
  // Checked before the paint modes are set; otherwise a combo without a choice would still repaint
  // the box.
  if (index == kNoEntry) return;
  for (const Attr<short> mode : {ATTR_FILL_MODE, ATTR_LINE_MODE}) {
    graph.SetAttr({OBJ_LEGEND_BOX, 0, 0}, mode, PAINT_COLOR);
  }
  SetLegendFrame(graph, index);
}

int LegendPlacementIndex(const CGraph& graph) { return IndexOf(kPlacements, graph.Read(ATTR_LEGEND_PLACEMENT)); }
