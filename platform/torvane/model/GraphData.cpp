// A graph's data sheet, read as series and groups.
#include <algorithm>

#include "torvane/model/Graph.h"

namespace torvane {
namespace {

using enum Field;

// The order within each table is the order of a point's cells in the sheet, because CellOf adds a
// field's position here to the point's first column. Moving an entry changes which cell is read.
constexpr Field kPlainFields[] = {Value};
constexpr Field kGanttFields[] = {Start, End};
constexpr Field kScatterFields[] = {X, Value, Label};
constexpr Field kBubbleFields[] = {X, Value, Size, Label};
constexpr Field kScatter3DFields[] = {X, Value, Z, Label};
constexpr Field kHighLow[] = {High, Low};
constexpr Field kHighLowOpen[] = {High, Low, Open};
constexpr Field kHighLowClose[] = {High, Low, Close};
constexpr Field kOpenHighLowClose[] = {Open, High, Low, Close};
constexpr Field kOpenHighLowCloseVolume[] = {Open, High, Low, Close, Volume};

// Works by dropping the last entry, so a table passed in must end with Label.
std::span<const Field> WithLabel(std::span<const Field> fields, bool labelled) {
  return labelled ? fields : fields.first(fields.size() - 1);
}

std::span<const Field> StockFields(short variant) {
  switch (variant) {
    case VARIANT_STOCK_HIGH_LOW_OPEN: return kHighLowOpen;
    case VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE: return kOpenHighLowClose;
    case VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE_VOLUME: return kOpenHighLowCloseVolume;
    case VARIANT_STOCK_WALL_STREET:
    case VARIANT_STOCK_HIGH_LOW_CLOSE: return kHighLowClose;
    default: return kHighLow;
  }
}

// Each table keeps at least one field, even without its label, so this is never zero and can serve
// as a divisor.
int CellsPerPoint(const Graph& graph) { return static_cast<int>(graph.Fields().size()); }

/// Cells that are left over make no point, unless they are all that a row has.
int PointsPerRow(const Graph& graph) {
  const int columns = graph.Content().sheet.range.Columns();
  // With three cells per point, seven columns make two points and the seventh is ignored; two
  // columns still make one, whose missing third field CellOf reports as no cell. No columns make
  // none.
  return std::max(columns / CellsPerPoint(graph), std::min(columns, 1));
}

/// The cell of the label of a row, or of the points in one column.
CellAddress LabelCell(const Graph& graph, bool isRow, int index) {
  return isRow ? graph.Content().sheet.RowLabelCell(index) : graph.PointColumnLabelCell(index);
}

// With a count of 4, index 0 becomes 3, while 4 and above pass through unchanged. A negative index
// would land past the end (-1 becomes 4), so callers must rule it out.
int Mirrored(int index, int count) { return index < count ? count - 1 - index : index; }

}  // namespace

int Graph::SeriesCount() const {
  return Get(ATTR_SWAP_SERIES_GROUPS) ? PointsPerRow(*this) : m_document.sheet.range.Rows();
}

int Graph::GroupCount() const {
  return Get(ATTR_SWAP_SERIES_GROUPS) ? m_document.sheet.range.Rows() : PointsPerRow(*this);
}

// The count is the one after any swap, so the mirroring applies to series as charted, not to sheet
// rows.
int Graph::DataSeries(int series) const {
  return series >= 0 && Get(ATTR_REVERSE_SERIES) ? Mirrored(series, SeriesCount()) : series;
}

int Graph::DataGroup(int group) const {
  return group >= 0 && Get(ATTR_REVERSE_GROUPS) ? Mirrored(group, GroupCount()) : group;
}

std::span<const Field> Graph::Fields() const {
  const short variant = Get(ATTR_DATA_VARIANT);
  switch (Kind()) {
    case ChartKind::Scatter: return WithLabel(kScatterFields, variant == VARIANT_SCATTER_LABELLED);
    case ChartKind::Bubble: return WithLabel(kBubbleFields, variant == VARIANT_BUBBLE_LABELLED);
    case ChartKind::Scatter3D: return WithLabel(kScatter3DFields, Get(ATTR_3D_SCATTER_LABELLED));
    case ChartKind::Stock: return StockFields(variant);
    case ChartKind::Gantt: return kGanttFields;
    default: return kPlainFields;
  }
}

std::optional<CellAddress> Graph::CellOf(int series, int group, Field field) const {
  const auto fields = Fields();
  const auto found = std::ranges::find(fields, field);
  if (found == fields.end() || series < 0 || group < 0) return std::nullopt;

  int row = DataSeries(series);
  int point = DataGroup(group);
  // This has to follow the mirroring, which counts in series and groups; only then are the two
  // turned into sheet row and point.
  if (Get(ATTR_SWAP_SERIES_GROUPS)) std::swap(row, point);
  // In a labelled bubble chart, Size of point 2 is in column 2 * 4 + 2 = 10.
  const int column = static_cast<int>(point * std::ssize(fields) + (found - fields.begin()));
  const DataSheet& sheet = m_document.sheet;
  if (row >= sheet.range.Rows() || column >= sheet.range.Columns()) return std::nullopt;
  return sheet.DataCell(row, column);
}

std::optional<double> Graph::Value(int series, int group, Field field) const {
  const auto cell = CellOf(series, group, field);
  return cell ? m_document.sheet.Number(*cell) : std::nullopt;
}

std::wstring Graph::PointLabel(int series, int group) const {
  const auto cell = CellOf(series, group, Field::Label);
  return cell ? m_document.sheet.Text(*cell) : std::wstring();
}

std::wstring Graph::SeriesLabel(int series) const {
  return m_document.sheet.Text(LabelCell(*this, !Get(ATTR_SWAP_SERIES_GROUPS), DataSeries(series)));
}

CellAddress Graph::PointColumnLabelCell(int point, int level) const {
  // A point is labelled by the column of its first cell: with three cells per point, point 2 uses
  // column 6.
  return m_document.sheet.ColumnLabelCell(point * CellsPerPoint(*this), level);
}

// Makes the opposite choice to SeriesLabel, so series and group labels come from different sides
// of the sheet.
CellAddress Graph::GroupLabelCell(int group) const {
  return LabelCell(*this, Get(ATTR_SWAP_SERIES_GROUPS), DataGroup(group));
}

std::wstring Graph::GroupLabel(int group) const { return m_document.sheet.Text(GroupLabelCell(group)); }

}  // namespace torvane
