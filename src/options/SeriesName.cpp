#include "options/SeriesName.h"

#include "engine/Graph.h"
#include "resources/options/AxesIds.h"

CString SeriesName(const CGraph& graph, short series) {
  const LabelKind kind = graph.Read(ATTR_SWAP_SERIES_GROUPS) ? LabelKind::Group : LabelKind::Series;
  const CString label = graph.GetSeriesGroupLabel(kind, series);
  return label.IsEmpty() ? CString::Formatted(IDS_NUMBERED_SERIES, series + 1) : label;
}
