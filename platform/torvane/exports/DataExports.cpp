/*
 * Gives callers access to a graph's data sheet, cell by cell, and to the ranges, counts and sizes
 * that belong to it. Cell functions first turn row and column into a Place, counted either from
 * the sheet's own origin or through the data range, and then share four helpers that read or write
 * a number or a text. A Place exists only for a non-null graph and a valid cell, so the helpers
 * use the graph without testing it again. Document content is read through Content() and changed
 * through Edit(), while a few settings are plain fields of the graph.
 */
#include <torvane/data.h>

#include <algorithm>

#include "torvane/exports/Boundary.h"
#include "torvane/model/Graph.h"

using namespace torvane;

namespace {

using Place = std::optional<CellAddress>;

// The row and column are taken as they are, so this also reaches cells outside the data range,
// such as headings.
Place InSheet(const TvGraph* graph, short row, short column) {
  const CellAddress cell{row, column};
  return graph && cell.IsValid() ? Place(cell) : std::nullopt;
}

// Negative numbers are refused before the sheet translates them, since they might otherwise land
// on a valid cell in front of the data.
Place InData(const TvGraph* graph, short row, short column) {
  if (!graph || row < 0 || column < 0) return std::nullopt;
  const CellAddress cell = graph->Content().sheet.DataCell(row, column);
  return cell.IsValid() ? Place(cell) : std::nullopt;
}

// Answers zero and leaves the output alone when the cell holds no number. The output may be null,
// which makes the call a mere test for a number.
short GetNumber(const TvGraph* graph, Place place, double* value) {
  const auto number = place ? graph->Content().sheet.Number(*place) : std::nullopt;
  if (number) Answer(value, *number);
  return number.has_value();
}

short SetNumber(TvGraph* graph, Place place, const double* value) {
  // The order of the tests matters: the place vouches for the graph, and the value must be there
  // before the body reads it.
  return place && value && Truth([&] {
           graph->Edit().sheet.SetNumber(*place, *value);
           return true;
         });
}

// A null buffer counts as failure, unlike the optional outputs elsewhere.
short GetText(const TvGraph* graph, Place place, wchar_t* text) {
  return place && Truth([&] { return TextTo(text, graph->Content().sheet.Text(*place)); });
}

short SetText(TvGraph* graph, Place place, const wchar_t* text) {
  return place && Truth([&] {
           graph->Edit().sheet.SetText(*place, TextFrom(text));
           return true;
         });
}

}  // namespace

short GetDataRange(TvGraph* graph, short* firstRow, short* firstColumn, short* lastRow, short* lastColumn) {
  if (!graph) return false;
  const DataRange& range = graph->Content().sheet.range;
  Answer(firstRow, range.first.row);
  Answer(firstColumn, range.first.column);
  Answer(lastRow, range.last.row);
  Answer(lastColumn, range.last.column);
  return true;
}

// All four bounds are required, as a range cannot be changed in part.
short SetDataRange(TvGraph* graph, const short* firstRow, const short* firstColumn, const short* lastRow,
                   const short* lastColumn) {
  if (!graph || !firstRow || !firstColumn || !lastRow || !lastColumn) return false;
  const DataRange range{{*firstRow, *firstColumn}, {*lastRow, *lastColumn}};
  // Edit() is called only for a valid range, so a refused one leaves the document as it was.
  if (range.IsValid()) graph->Edit().sheet.range = range;
  return range.IsValid();
}

short GetExcelRange(TvGraph* graph, wchar_t* range) { return graph && TextTo(range, graph->Content().sourceRange); }

short SetExcelRange(TvGraph* graph, const wchar_t* range) {
  return graph && Truth([&] {
           graph->Edit().sourceRange = TextFrom(range);
           return true;
         });
}

// Series are the rows of the data range and groups its columns. TV_COUNT_SHOWN asks the graph
// instead, whose counts may differ from the range.
short GetSGCount(TvGraph* graph, short mode, short* series, short* groups) {
  if (!graph) return false;
  const DataRange& range = graph->Content().sheet.range;
  Answer(series, mode == TV_COUNT_SHOWN ? graph->SeriesCount() : range.Rows());
  Answer(groups, mode == TV_COUNT_SHOWN ? graph->GroupCount() : range.Columns());
  return true;
}

short GetNbDataPointFormat(TvGraph* graph) { return graph ? static_cast<short>(graph->Fields().size()) : 0; }

short GetDataPointFormat(TvGraph* graph, short index) {
  // A null graph has zero fields, so every index ends here and Fields() is not reached.
  if (index < 0 || index >= GetNbDataPointFormat(graph)) return TV_POINT_UNUSED;
  if (graph->Fields()[index] == Field::Label) return TV_POINT_LABEL;
  // The number follows the position among all fields, labels included. With a label at index 0 and
  // a value at index 1, the value answers TV_POINT_FIRST_VALUE + 1.
  return static_cast<short>(TV_POINT_FIRST_VALUE + index);
}

short GetDataFormatID(TvGraph* graph) { return graph ? graph->Get(ATTR_DATA_VARIANT) : 0; }

// Column comes before row here, the reverse of the other cell functions; InData gets them in its
// own order.
short GetCellType(TvGraph* graph, short column, short row, short* type) {
  const Place place = InData(graph, row, column);
  if (!place) return false;
  const DataSheet& sheet = graph->Content().sheet;
  // The number is tried first because a cell with a number may also have an entry among the cells.
  // An entry without a number is text, and no entry means empty.
  Answer(type, sheet.Number(*place) ? TV_CELL_NUMBER : sheet.cells.contains(*place) ? TV_CELL_TEXT : TV_CELL_EMPTY);
  return true;
}

short GetGraphRowColData(TvGraph* graph, short row, short column, double* value) {
  return GetNumber(graph, InData(graph, row, column), value);
}

short _SetGraphRowColData(TvGraph* graph, short row, short column, const double* value) {
  return SetNumber(graph, InData(graph, row, column), value);
}

short GetGraphRowColString(TvGraph* graph, short row, short column, wchar_t* text) {
  return GetText(graph, InData(graph, row, column), text);
}

short SetGraphRowColString(TvGraph* graph, short row, short column, const wchar_t* text) {
  return SetText(graph, InData(graph, row, column), text);
}

short GetVDMReal(TvGraph* graph, short row, short column, double* value) {
  return GetNumber(graph, InSheet(graph, row, column), value);
}

short SetVDMReal(TvGraph* graph, short row, short column, const double* value) {
  return SetNumber(graph, InSheet(graph, row, column), value);
}

short GetVDMString(TvGraph* graph, short row, short column, wchar_t* text) {
  return GetText(graph, InSheet(graph, row, column), text);
}

short SetVDMString(TvGraph* graph, short row, short column, const wchar_t* text) {
  return SetText(graph, InSheet(graph, row, column), text);
}

// The null text reaches TextFrom, which turns it into an empty one.
short SetVDMEmptyCell(TvGraph* graph, short row, short column) { return SetVDMString(graph, row, column, nullptr); }

// Finds the greatest row and the greatest column independently, so they need not meet in a used
// cell: cells (5, 1) and (2, 7) give 5 and 7. A sheet without cells answers the default
// CellAddress.
short GetVDMHighWaterMark(TvGraph* graph, short* rows, short* columns) {
  if (!graph) return false;
  CellAddress last;
  for (const auto& [cell, content] : graph->Content().sheet.cells) {
    last = {std::max(last.row, cell.row), std::max(last.column, cell.column)};
  }
  Answer(rows, last.row);
  Answer(columns, last.column);
  return true;
}

// The structure is copied whole in both directions, and it lives on the graph itself, outside the
// document that Content() returns.
short GetGraphDataInfo(TvGraph* graph, TvDataInfo* info) {
  if (graph && info) *info = graph->dataInfo;
  return graph && info;
}

short SetGraphDataInfo(TvGraph* graph, const TvDataInfo* info) {
  if (graph && info) graph->dataInfo = *info;
  return graph && info;
}

short SetGraphResizeDataInfo(TvGraph* graph, short allowed) {
  if (graph) graph->dataResizable = allowed;
  return graph != nullptr;
}

short GetGraphDocSize(TvGraph* graph, double* width, double* height) {
  if (!graph) return false;
  Answer(width, graph->Content().size.width);
  Answer(height, graph->Content().size.height);
  return true;
}

short SetGraphDocSize(TvGraph* graph, double width, double height) {
  const Document::Size size{width, height};
  // An invalid size is refused before Edit(), so the old size stays.
  if (!graph || !size.IsValid()) return false;
  graph->Edit().size = size;
  return true;
}

short GetGraphResolutionUnit(TvGraph* graph) { return graph ? graph->resolutionUnit : 0; }

short SetGraphResolutionUnit(TvGraph* graph, short unit) {
  if (graph) graph->resolutionUnit = unit;
  return graph != nullptr;
}
