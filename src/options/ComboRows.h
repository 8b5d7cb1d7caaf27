// For the tables that hold one row for each entry of a combo box, or for each radio of a group.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

inline constexpr int kNoEntry = -1;

/// The entry whose row, or whose row's `field`, equals `value`; else `kNoEntry`.
template <class Rows, class Value, class Field = std::identity>
int IndexOf(const Rows& rows, const Value& value, Field field = {}) {
  const auto row = std::ranges::find_if(rows, [&](const auto& each) { return std::invoke(field, each) == value; });
  return row == std::end(rows) ? kNoEntry : static_cast<int>(row - std::begin(rows));
}

/// Null for an entry without a row, such as `kNoEntry`.
template <class Rows>
auto* RowAt(const Rows& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}
