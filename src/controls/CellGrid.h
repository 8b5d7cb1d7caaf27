#pragma once

#include <optional>

#include "mfc/Geometry.h"

/// The geometry of equal cells in rows and columns, numbered row by row from 0.
struct CellGrid {
  CPoint origin;
  CSize cell;
  int columns = 0;
  int rows = 0;

  int Count() const { return columns * rows; }
  bool Has(int index) const { return index >= 0 && index < Count(); }
  CRect Bounds() const { return {origin, CSize(columns * cell.cx, rows * cell.cy)}; }

  /// Empty when there is no such cell.
  CRect CellRect(int index) const {
    if (!Has(index)) return {};
    return CRect(origin, cell).Moved(index % columns * cell.cx, index / columns * cell.cy);
  }

  std::optional<int> CellAt(CPoint point) const {
    if (!Bounds().PtInRect(point)) return std::nullopt;
    return (point.y - origin.y) / cell.cy * columns + (point.x - origin.x) / cell.cx;
  }
};

/// How many cells an arrow key moves on in a grid of `columns` numbered row by row; 0 for any other key.
constexpr int ArrowStep(WPARAM key, int columns) {
  switch (key) {
    case VK_LEFT: return -1;
    case VK_RIGHT: return 1;
    case VK_UP: return -columns;
    case VK_DOWN: return columns;
    default: return 0;
  }
}
