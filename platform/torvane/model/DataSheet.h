#pragma once

#include <torvane/data.h>

#include <climits>
#include <compare>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace torvane {

/// The place of a cell, in sheet coordinates.
struct CellAddress {
  int row = 0;
  int column = 0;

  bool IsValid() const { return row >= 1 && row <= SHRT_MAX && column >= 1 && column <= SHRT_MAX; }
  friend auto operator<=>(const CellAddress&, const CellAddress&) = default;
};

/// The charted cells, both corners included.
struct DataRange {
  CellAddress first{TV_FIRST_DATA_ROW, TV_FIRST_DATA_COLUMN};
  CellAddress last{TV_FIRST_DATA_ROW - 1, TV_FIRST_DATA_COLUMN - 1};

  int Rows() const { return last.row - first.row + 1; }
  int Columns() const { return last.column - first.column + 1; }
  /// It lies within the data part of the sheet; it may be empty.
  bool IsValid() const;
};

/// The numbers and labels of a chart.
struct DataSheet {
  using Cell = std::variant<double, std::wstring>;

  std::map<CellAddress, Cell> cells;
  DataRange range;

  /// Rows and columns count from the first of the range.
  CellAddress DataCell(int row, int column) const { return {range.first.row + row, range.first.column + column}; }
  CellAddress RowLabelCell(int row) const { return {range.first.row + row, TV_LABEL_COLUMN}; }
  /// The labels of nested groups lie above the ordinary ones, which are level 0.
  CellAddress ColumnLabelCell(int column, int level = 0) const {
    return {TV_LABEL_ROW - level, range.first.column + column};
  }

  /// Nothing for an empty cell or a text.
  std::optional<double> Number(CellAddress address) const;
  /// A number is written out; an empty cell gives an empty text.
  std::wstring Text(CellAddress address) const;
  /// A value that is not finite, like an empty text, empties the cell.
  void SetNumber(CellAddress address, double value);
  void SetText(CellAddress address, std::wstring text);
};

}  // namespace torvane
