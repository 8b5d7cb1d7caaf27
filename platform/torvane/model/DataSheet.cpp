/*
 * Cells live in a sparse map from address to a number or a text, so an empty cell is a missing
 * entry. The setters keep it that way by erasing, and the readers give nothing for such a cell.
 */
#include "torvane/model/DataSheet.h"

#include <charconv>
#include <cmath>

namespace torvane {

bool DataRange::IsValid() const {
  // An empty range ends one cell before its start, so a count of 0 passes and only a negative one
  // fails.
  return first.IsValid() && last.IsValid() && first.row >= TV_FIRST_DATA_ROW && first.column >= TV_FIRST_DATA_COLUMN &&
         Rows() >= 0 && Columns() >= 0;
}

std::optional<double> DataSheet::Number(CellAddress address) const {
  const auto found = cells.find(address);
  if (found == cells.end() || !std::holds_alternative<double>(found->second)) return std::nullopt;
  return std::get<double>(found->second);
}

std::wstring DataSheet::Text(CellAddress address) const {
  const auto found = cells.find(address);
  if (found == cells.end()) return {};
  if (const auto* text = std::get_if<std::wstring>(&found->second)) return *text;

  // Fifteen digits hide binary rounding: 0.1 + 0.2 reads 0.3, not 0.30000000000000004.
  constexpr int kSignificantDigits = 15;
  char digits[32];
  char* end = std::to_chars(digits, std::end(digits), std::get<double>(found->second), std::chars_format::general,
                            kSignificantDigits)
                  .ptr;
  return {digits, end};
}

void DataSheet::SetNumber(CellAddress address, double value) {
  if (std::isfinite(value)) {
    cells[address] = value;
  } else {
    cells.erase(address);
  }
}

void DataSheet::SetText(CellAddress address, std::wstring text) {
  if (text.empty()) {
    cells.erase(address);
  } else {
    cells[address] = std::move(text);
  }
}

}  // namespace torvane
