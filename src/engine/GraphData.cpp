// CGraph: the data range, the data sheet, the host's data source and the document size.
#include <algorithm>

#include "engine/Graph.h"

namespace {

// Connects the graph to its data: the range and sheet cells, the series and group counts, the
// host's data source and the document size. Public ranges count from the first data cell, and
// GetDataRange and SetDataRange shift them to and from the library's sheet positions. A new range
// also rebuilds the risers from the counts. The source settings live in one TvDataInfo, which
// setters read in full, alter and write back, so fields they do not touch survive. Changes to the
// graph are reported through Changed, which also passes on the library's result.
TvDataInfo ReadDataInfo(TvGraph* graph) {
  TvDataInfo info{};
  GetGraphDataInfo(graph, &info);
  return info;
}

// A range that is present but not marked as used becomes null, so the data info has a single form
// for no labels.
const TvLabelRange* IfUsed(const TvLabelRange* range) { return range && range->used ? range : nullptr; }

// Gives l for a label, d for a value and s for anything else. Both ends of the value range are
// included.
wchar_t LetterOf(short pointFormat) {
  if (pointFormat == TV_POINT_LABEL) return L'l';
  return pointFormat >= TV_POINT_FIRST_VALUE && pointFormat <= TV_POINT_LAST_VALUE ? L'd' : L's';
}

// Takes the library reader as a parameter because two sheet readers share this signature. The
// buffer starts zeroed, so a read that writes nothing gives an empty text; the result tells the
// caller whether it failed.
short ReadCellText(decltype(&GetVDMString) read, TvGraph* graph, short row, short column, CString* text) {
  wchar_t buffer[TV_TEXT_CAPACITY] = {};
  const short result = read(graph, row, column, buffer);
  *text = buffer;
  return result;
}

}  // namespace

// Results count from 0 at the first data cell and both ends are inclusive. When the library leaves
// the presets alone, the shift turns them into 0, 0, -1, -1.
void CGraph::GetDataRange(short* firstRow, short* firstColumn, short* lastRow, short* lastColumn) const {
  // The presets make an empty range of a graph that has none.
  *firstRow = TV_FIRST_DATA_ROW;
  *firstColumn = TV_FIRST_DATA_COLUMN;
  *lastRow = *firstRow - 1;
  *lastColumn = *firstColumn - 1;
  ::GetDataRange(m_graph, firstRow, firstColumn, lastRow, lastColumn);
  *firstRow -= TV_FIRST_DATA_ROW;
  *firstColumn -= TV_FIRST_DATA_COLUMN;
  *lastRow -= TV_FIRST_DATA_ROW;
  *lastColumn -= TV_FIRST_DATA_COLUMN;
}

// Columns become left and right, rows become top and bottom. Right and bottom belong to the range,
// unlike in the usual Windows rectangle, so a size needs one added.
void CGraph::GetDataRangeRect(RECT* range) const {
  short firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
  GetDataRange(&firstRow, &firstColumn, &lastRow, &lastColumn);
  *range = {firstColumn, firstRow, lastColumn, lastRow};
}

// The parameters are shifted in place and passed by address; being copies, they keep anything the
// library writes back away from the caller.
short CGraph::SetDataRange(short firstRow, short firstColumn, short lastRow, short lastColumn) {
  firstRow += TV_FIRST_DATA_ROW;
  firstColumn += TV_FIRST_DATA_COLUMN;
  lastRow += TV_FIRST_DATA_ROW;
  lastColumn += TV_FIRST_DATA_COLUMN;
  ::SetDataRange(m_graph, &firstRow, &firstColumn, &lastRow, &lastColumn);
  // Has to follow the new range, because the riser count comes from the series and group counts
  // read at that moment.
  UpdateRisers();
  return Changed(0);
}

short CGraph::SetDataRangeRect(const RECT* range) {
  return SetDataRange(range->top, range->left, range->bottom, range->right);
}

void CGraph::UpdateRisers() {
  const auto [series, groups] = GetSGCount();
  const short type = GetGraphType();
  if (type == TV_GRAPH_SPECTRAL_MAP) {
    CreateRisers(Read(ATTR_SURFACE_RISER_COUNT));
  } else if (type != TV_GRAPH_PIE_WITH_BAR) {
    // With 4 series and 3 groups this makes 4 risers if they follow the series and 3 if not. The
    // lower limit of 1 covers a graph without data.
    CreateRisers(std::max<short>(Read(ATTR_RISERS_FOLLOW_SERIES) ? series : groups, 1));
  } else if (series + groups > 1) {
    // Here the first argument is the total: 4 series and 3 groups give 7 risers, with 3 passed as
    // the second argument.
    CreateRisers(series + groups, groups);
  } else {
    CreateRisers(1);
  }
}

/// The cells of the data range, whatever a point takes of them.
int CGraph::GetDataPointCount() const {
  RECT range;
  GetDataRangeRect(&range);
  // Rows 0 to 3 and columns 0 to 2 give 4 * 3 = 12 cells. The empty range 0, 0, -1, -1 gives 0.
  return (range.bottom - range.top + 1) * (range.right - range.left + 1);
}

/// In data order: the rows, or the points in a row, which may take several cells each.
int CGraph::GetLabelCount(LabelKind kind) const {
  SeriesGroupCount count = GetSGCount();
  // The counts follow the chart, so they are exchanged back when the chart shows series and groups
  // swapped.
  if (IsSwapped()) std::swap(count.series, count.groups);
  return kind == LabelKind::Series ? count.series : count.groups;
}

bool CGraph::IsSwapped() const { return Read(ATTR_SWAP_SERIES_GROUPS); }

short CGraph::GetExcelRange(wchar_t* range) const { return ::GetExcelRange(m_graph, range); }

short CGraph::SetExcelRange(const wchar_t* range) { return Changed(::SetExcelRange(m_graph, range)); }

SeriesGroupCount CGraph::GetSGCount() const {
  SeriesGroupCount count;
  GetSGCount(TV_COUNT_SHOWN, &count.series, &count.groups);
  return count;
}

short CGraph::GetSGCount(short mode, short* series, short* groups) const {
  return ::GetSGCount(m_graph, mode, series, groups);
}

short CGraph::GetSeriesHeaderString(short series, wchar_t* text) const {
  return ::GetSeriesHeaderString(m_graph, series, text);
}

short CGraph::GetDataFormatID() const { return ::GetDataFormatID(m_graph); }

void CGraph::GetDataPointFormats(CString* formats, short* count) const {
  formats->Empty();
  const short cells = GetNbDataPointFormat(m_graph);
  // One letter is added for each cell of a point, in cell order.
  for (short cell = 0; cell < cells; ++cell) *formats += LetterOf(GetDataPointFormat(m_graph, cell));
  *count = static_cast<short>(formats->TrimRight(L"s").GetLength());
}

// This library call takes the column before the row, unlike the other cell calls here, so the
// arguments are exchanged on purpose.
short CGraph::GetCellType(short row, short column, short* type) const {
  return ::GetCellType(m_graph, column, row, type);
}

short CGraph::GetGraphRowColData(short row, short column, double* value) const {
  return ::GetGraphRowColData(m_graph, row, column, value);
}

short CGraph::SetGraphRowColData(short row, short column, const double* value) {
  return Changed(_SetGraphRowColData(m_graph, row, column, value));
}

short CGraph::GetGraphRowColString(short row, short column, CString* text) const {
  return ReadCellText(::GetGraphRowColString, m_graph, row, column, text);
}

short CGraph::SetGraphRowColString(short row, short column, const CString* text) {
  return Changed(::SetGraphRowColString(m_graph, row, column, *text));
}

short CGraph::GetVDMReal(short row, short column, double* value) const {
  return ::GetVDMReal(m_graph, row, column, value);
}

short CGraph::SetVDMReal(short row, short column, const double* value) {
  return Changed(::SetVDMReal(m_graph, row, column, value));
}

short CGraph::GetVDMString(short row, short column, CString* text) const {
  return ReadCellText(::GetVDMString, m_graph, row, column, text);
}

short CGraph::SetVDMString(short row, short column, const CString* text) {
  return Changed(::SetVDMString(m_graph, row, column, *text));
}

// Starts at the label row and column, so headings are cleared as well as data, and ends at the
// furthest cell that the sheet reports.
BOOL CGraph::ClearSheetCells() {
  short lastRow = 0, lastColumn = 0;
  GetVDMHighWaterMark(m_graph, &lastRow, &lastColumn);
  // The counters are int because the limits are short: a short counter could never pass a limit of
  // 32767, and the loop would not end.
  for (int row = TV_LABEL_ROW; row <= lastRow; ++row) {
    for (int column = TV_LABEL_COLUMN; column <= lastColumn; ++column) SetVDMEmptyCell(m_graph, row, column);
  }
  return Changed(TRUE);
}

BOOL CGraph::GetDataInfoField(short* layout) const {
  *layout = ReadDataInfo(m_graph).layout;
  return TRUE;
}

BOOL CGraph::SetDataInfoField(short layout) {
  // The current info is read first so that writing it back changes the layout alone.
  TvDataInfo info = ReadDataInfo(m_graph);
  info.layout = layout;
  SetGraphDataInfo(m_graph, &info);
  return Changed(TRUE);
}

// Cells and label ranges are written only if the info has them, so callers must preset those
// outputs. The cells buffer needs room for TV_SOURCE_CELL_COUNT entries.
void CGraph::GetDataInfo(short* layout, TvCell* cells, TvLabelRange* seriesLabels, TvLabelRange* groupLabels,
                         int* options) const {
  const TvDataInfo info = ReadDataInfo(m_graph);
  *layout = info.layout;
  if (info.cells) std::copy_n(info.cells, TV_SOURCE_CELL_COUNT, cells);
  if (info.seriesLabels) *seriesLabels = *info.seriesLabels;
  if (info.groupLabels) *groupLabels = *info.groupLabels;
  *options = info.options;
}

void CGraph::SetDataInfo(short layout, const TvCell* cells, const TvLabelRange* seriesLabels,
                         const TvLabelRange* groupLabels, int options) {
  TvDataInfo info = ReadDataInfo(m_graph);
  info.cursor = 0;
  info.layout = layout;
  // The caller's pointer goes into the info as it is; no copy is made in this method.
  info.cells = cells;
  info.seriesLabels = IfUsed(seriesLabels);
  info.groupLabels = IfUsed(groupLabels);
  info.options = static_cast<short>(options);
  Changed(SetGraphDataInfo(m_graph, &info));
}

void CGraph::InitDataInfo(void* titleSource, void* labelSource, void* dataSource, void* context, void* formatSource) {
  constexpr short kVersion[] = {1, 3, 4};

  TvDataInfo info = ReadDataInfo(m_graph);
  // An owner and a data source without the initialized mark mean that the host set up this info.
  // Both blocks below are then skipped, the second because a data source exists, and the info goes
  // back unchanged.
  const bool managedByHost = info.owner && info.dataSource && !info.initialized;
  if (!managedByHost) {
    std::ranges::copy(kVersion, info.version);
    info.owner = PtrToLong(m_graph);
    info.initialized = TRUE;
    std::ranges::fill(info.cache, 0);
  }
  // The five sources are set together or not at all, so an existing data source is never paired
  // with someone else's labels or context. A second call therefore refreshes the header and clears
  // the cache but keeps the sources.
  if (!info.dataSource) {
    info.dataSource = dataSource;
    info.labelSource = labelSource;
    info.titleSource = titleSource;
    info.formatSource = formatSource;
    info.context = context;
  }
  Changed(SetGraphDataInfo(m_graph, &info));
}

BOOL CGraph::HasGraphDataInfo() const { return ReadDataInfo(m_graph).titleSource != nullptr; }

short CGraph::SetGraphResizeDataInfo(short allowed) { return Changed(::SetGraphResizeDataInfo(m_graph, allowed)); }

short CGraph::GetFlag246() const { return Read(nullptr, ATTR_USER_FLAG); }

void CGraph::SetFlag246(short flag) { SetAttrSL(nullptr, ATTR_USER_FLAG, flag); }

SIZE CGraph::GetGraphDocSize() const {
  double width = 0, height = 0;
  ::GetGraphDocSize(m_graph, &width, &height);
  // The casts drop the fraction, so a width of 1023.9 becomes 1023. If the library writes nothing,
  // the size is 0 by 0.
  return {static_cast<LONG>(width), static_cast<LONG>(height)};
}

void CGraph::GetGraphDocSize(int size[2]) const {
  const auto [width, height] = GetGraphDocSize();
  size[0] = width;
  size[1] = height;
}

void CGraph::SetGraphDocSize(SIZE size) { Changed(::SetGraphDocSize(m_graph, size.cx, size.cy)); }

// Width comes first in the array, as in the matching getter.
void CGraph::SetGraphDocSize(const int size[2]) { SetGraphDocSize(SIZE{size[0], size[1]}); }

short CGraph::GetGraphResolutionUnit() const { return ::GetGraphResolutionUnit(m_graph); }

short CGraph::SetGraphResolutionUnit(short unit) { return Changed(::SetGraphResolutionUnit(m_graph, unit)); }
