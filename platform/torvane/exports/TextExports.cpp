/*
 * Lets clients read and write the titles and labels of a chart. Titles are kept in the document
 * and pass through one getter and one setter, which the exported functions call with different
 * `Title` values. Labels are cells of the data sheet: the graph turns an index into a cell
 * address, and the sheet's string functions do the rest. A null graph or a negative index gives
 * false before anything is touched. `ReplaceString` stands apart, since it works on a plain buffer
 * and needs no graph.
 */
#include <torvane/texts.h>

#include "torvane/exports/Boundary.h"
#include "torvane/model/Graph.h"

using namespace torvane;

namespace {

short GetTitle(TvGraph* graph, Title title, wchar_t* text) { return graph && TextTo(text, graph->TitleText(title)); }

short SetTitle(TvGraph* graph, Title title, const wchar_t* text) {
  return graph && Truth([&] {
           graph->Edit().titles[static_cast<size_t>(title)] = TextFrom(text);
           return true;
         });
}

// A cell address holds `int` coordinates, while the sheet functions take `short` ones, hence the
// casts here and in `SetLabel`.
short GetLabel(TvGraph& graph, CellAddress cell, wchar_t* text) {
  return GetVDMString(&graph, static_cast<short>(cell.row), static_cast<short>(cell.column), text);
}

short SetLabel(TvGraph& graph, CellAddress cell, const wchar_t* text) {
  return SetVDMString(&graph, static_cast<short>(cell.row), static_cast<short>(cell.column), text);
}

}  // namespace

short GetGraphTitle(TvGraph* graph, wchar_t* text) { return GetTitle(graph, Title::Main, text); }
short SetGraphTitle(TvGraph* graph, const wchar_t* text) { return SetTitle(graph, Title::Main, text); }
short GetGraphSubTitle(TvGraph* graph, wchar_t* text) { return GetTitle(graph, Title::Subtitle, text); }
short SetGraphSubTitle(TvGraph* graph, const wchar_t* text) { return SetTitle(graph, Title::Subtitle, text); }
short GetGraphFootNote(TvGraph* graph, wchar_t* text) { return GetTitle(graph, Title::Footnote, text); }
short SetGraphFootNote(TvGraph* graph, const wchar_t* text) { return SetTitle(graph, Title::Footnote, text); }
short GetGraphSeriesTitle(TvGraph* graph, wchar_t* text) { return GetTitle(graph, Title::Series, text); }
short SetGraphSeriesTitle(TvGraph* graph, const wchar_t* text) { return SetTitle(graph, Title::Series, text); }
short GetGraphGroupsTitle(TvGraph* graph, wchar_t* text) { return GetTitle(graph, Title::Groups, text); }
short SetGraphGroupsTitle(TvGraph* graph, const wchar_t* text) { return SetTitle(graph, Title::Groups, text); }
short GetGraphY1AxisTitle(TvGraph* graph, wchar_t* text) { return GetTitle(graph, Title::Y1, text); }
short SetGraphY1AxisTitle(TvGraph* graph, const wchar_t* text) { return SetTitle(graph, Title::Y1, text); }
short GetGraphY2AxisTitle(TvGraph* graph, wchar_t* text) { return GetTitle(graph, Title::Y2, text); }
short SetGraphY2AxisTitle(TvGraph* graph, const wchar_t* text) { return SetTitle(graph, Title::Y2, text); }

short GetGraphSeriesLabel(TvGraph* graph, short index, wchar_t* text) {
  return graph && index >= 0 && GetLabel(*graph, graph->Content().sheet.RowLabelCell(index), text);
}

short SetGraphSeriesLabel(TvGraph* graph, short index, const wchar_t* text) {
  return graph && index >= 0 && SetLabel(*graph, graph->Content().sheet.RowLabelCell(index), text);
}

short GetGraphGroupsLabel(TvGraph* graph, short index, wchar_t* text) {
  // The plain group functions are the multilevel ones at level 0, so both reach the same cells.
  return GetGraphMDGroupsLabel(graph, 0, index, text);
}

short SetGraphGroupsLabel(TvGraph* graph, short index, const wchar_t* text) {
  return SetGraphMDGroupsLabel(graph, 0, index, text);
}

short GetGraphMDGroupsLabel(TvGraph* graph, short level, short index, wchar_t* text) {
  return graph && level >= 0 && index >= 0 && GetLabel(*graph, graph->PointColumnLabelCell(index, level), text);
}

short SetGraphMDGroupsLabel(TvGraph* graph, short level, short index, const wchar_t* text) {
  return graph && level >= 0 && index >= 0 && SetLabel(*graph, graph->PointColumnLabelCell(index, level), text);
}

// Takes the label from `SeriesLabel` and not straight from the sheet cell, as
// `GetGraphSeriesLabel` does.
short GetSeriesHeaderString(TvGraph* graph, short series, wchar_t* text) {
  return graph && series >= 0 && Truth([&] { return TextTo(text, graph->SeriesLabel(series)); });
}

// A chart of this engine has no annotations.
short GetAnnotationText(TvGraph*, short, wchar_t*) { return false; }
short SetAnnotationText(TvGraph*, TvDrawEnv*, short, const wchar_t*) { return false; }

// Fonts keep the size that they were given; labels that do not fit are always thinned out or cut.
void GloSetMinAutofitSize(short) {}
void GloSetMaxAutofitSize(short) {}
void SetLabelClipping(short) {}

void ReplaceString(wchar_t* text, short capacity, const wchar_t* find, const wchar_t* replacement) {
  // An empty `find` has to be refused: it matches at every position, so the loop below would never
  // end.
  if (!text || capacity <= 0 || !find || !*find || !replacement) return;
  Truth([&] {
    const std::wstring_view old(find);
    const std::wstring_view added(replacement);
    // The changes are made in a copy, and `text` is written once at the end, so `find` and
    // `replacement` may point into the same buffer. `wcsnlen` stops at `capacity` when there is no
    // terminator.
    std::wstring result(text, wcsnlen(text, capacity));
    // The search goes on behind the inserted text, so a replacement that contains `find` is not
    // replaced again. With "a" to "aa", "aba" becomes "aaba", the search resumes at 2, finds the
    // last letter at 3 and ends with "aabaa".
    for (size_t at = result.find(old); at != result.npos; at = result.find(old, at + added.size())) {
      result.replace(at, old.size(), added);
    }
    return TextTo(text, result, capacity);
  });
}
