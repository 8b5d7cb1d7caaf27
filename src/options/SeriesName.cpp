/*
 * Finds a name to show for a series, from the graph's stored labels or from its legend text, and
 * falls back to a number when that is empty.
 */
#include "options/SeriesName.h"

#include "engine/Graph.h"
#include "resources/options/AxesIds.h"

namespace {

// Series count from 0 but are shown from 1, so series 0 without a label gets the number 1.
CString NameOrNumber(const CString& label, short series) {
  return label.IsEmpty() ? CString::Formatted(IDS_NUMBERED_SERIES, series + 1) : label;
}

}  // namespace

CString SeriesName(const CGraph& graph, short series) {
  const LabelKind kind = graph.Read(ATTR_SWAP_SERIES_GROUPS) ? LabelKind::Group : LabelKind::Series;
  return NameOrNumber(graph.GetSeriesGroupLabel(kind, series), series);
}

CString DrawnSeriesName(const CGraph& graph, short series) {
  CString label;
  graph.GetObjectText(OBJ_LEGEND_TEXT, series, ID_NONE, &label);
  return NameOrNumber(label, series);
}
