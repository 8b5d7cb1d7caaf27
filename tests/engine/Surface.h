/*
 * Gives tests a bitmap to draw on, filled with one colour at first, whose pixels can be read back.
 */
#pragma once

#include <vector>

#include "mfc/DC.h"

namespace test {

// An off-screen bitmap, selected into a DC of its own.
class Surface {
 public:
  Surface(int width, int height, COLORREF color) : m_area{0, 0, width, height}, m_bitmap(NewBitmap(width, height)) {
    dc.FillSolidRect(&m_area, color);
  }

  const RECT* Area() const { return &m_area; }

  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> pixels(m_area.right * m_area.bottom);
    GetBitmapBits(m_bitmap, static_cast<LONG>(pixels.size() * sizeof(COLORREF)), pixels.data());
    return pixels;
  }

  static CBitmap NewBitmap(int width, int height) { return CBitmap(CreateBitmap(width, height, 1, 32, nullptr)); }

 private:
  RECT m_area;
  CBitmap m_bitmap;

 public:
  // Declared after m_bitmap because members are built in order and this one takes the bitmap; it
  // is also destroyed first.
  CMemoryDC dc{nullptr, m_bitmap};
};

}  // namespace test
