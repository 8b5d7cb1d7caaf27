/*
 * Adds constructors, arithmetic and comparison to the Windows structures SIZE, POINT and RECT. No
 * fields are added, so the values can go wherever Windows takes the plain structure. Rectangle
 * changes build on one another: MoveToXY uses OffsetRect, which uses Moved, and Deflated is
 * Inflated with the signs turned. Edges are stored as given, so a rectangle may have them swapped
 * until NormalizeRect is called.
 */
#pragma once

#include <windows.h>

#include <utility>

/// A width and a height.
struct CSize : SIZE {
  constexpr CSize() : SIZE{} {}
  constexpr CSize(int width, int height) : SIZE{width, height} {}
  constexpr CSize(SIZE size) : SIZE(size) {}

  constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
};

/// A position.
struct CPoint : POINT {
  constexpr CPoint() : POINT{} {}
  constexpr CPoint(int left, int top) : POINT{left, top} {}
  constexpr CPoint(POINT point) : POINT(point) {}
  /// Unpacks the position of a mouse message.
  constexpr explicit CPoint(LPARAM packed)
      : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))} {}

  constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
  constexpr CPoint operator+(SIZE offset) const { return {x + offset.cx, y + offset.cy}; }
  constexpr CPoint operator-(SIZE offset) const { return {x - offset.cx, y - offset.cy}; }
  // The difference of two positions is a distance, hence a size; taking a size from a position
  // gives a position again.
  constexpr CSize operator-(POINT other) const { return {x - other.x, y - other.y}; }
};

/// A rectangle that excludes its right and bottom edges. It converts to the pointer that Windows asks for.
struct CRect : RECT {
  constexpr CRect() : RECT{} {}
  constexpr CRect(int x1, int y1, int x2, int y2) : RECT{x1, y1, x2, y2} {}
  constexpr CRect(const RECT& rect) : RECT(rect) {}
  constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
  // The far corner is the excluded one: 30 by 40 at (10, 20) gives right 40 and bottom 60, so
  // Width is 30 again.
  constexpr CRect(POINT topLeft, SIZE size) : CRect(topLeft, CPoint(topLeft) + size) {}

  constexpr operator RECT*() { return this; }
  constexpr operator const RECT*() const { return this; }

  // Negative while the edges are swapped.
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr CSize Size() const { return {Width(), Height()}; }
  constexpr CPoint TopLeft() const { return {left, top}; }
  constexpr CPoint BottomRight() const { return {right, bottom}; }
  // The division rounds towards zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
  constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // Swapped edges count as empty too.
  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  constexpr bool PtInRect(POINT point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }

  /// Copies of this rectangle: moved, grown on every side, and shrunk on every side.
  constexpr CRect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // Both sides move, so the width changes by twice `dx`. Shrinking too far swaps the edges: 0 to
  // 10 deflated by 6 becomes 6 to 4, which IsRectEmpty reports as empty.
  constexpr CRect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
  constexpr CRect Deflated(int dx, int dy) const { return Inflated(-dx, -dy); }

  constexpr void OffsetRect(int dx, int dy) { *this = Moved(dx, dy); }
  // Keeps the size: moving (10, 20, 40, 60) to 0, 0 shifts it by -10 and -20 and gives (0, 0, 30,
  // 40).
  constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
  constexpr void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }

  constexpr bool operator==(const CRect& other) const {
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
  }
};
