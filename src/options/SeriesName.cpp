#include "options/SeriesName.h"

#include "engine/Graph.h"
#include "resources/options/AxesIds.h"

CString SeriesName(const CGraph& graph, short series) {
  // The legend's text is the label that the chart shows for the series, after swapping and reversing.
  CString label;
  graph.GetObjectText(OBJ_LEGEND_TEXT, series, ID_NONE, &label);
  return label.IsEmpty() ? CString::Formatted(IDS_NUMBERED_SERIES, series + 1) : label;
}
