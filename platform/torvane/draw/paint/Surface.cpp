/*
 * Backs a Surface with a 32-bit DIB section selected into a memory device context, so GDI and
 * direct access share the same pixels. Call GdiFlush between drawing with GDI and touching the
 * pixels.
 */
#include "torvane/draw/paint/Surface.h"

#include <climits>
#include <new>

namespace torvane {

Surface::Surface(int width, int height) : m_width(width), m_height(height), m_dc(CreateCompatibleDC(nullptr)) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = sizeof(Pixel) * CHAR_BIT;
  void* bits = nullptr;
  m_bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // Must precede the use of `bits`.
  if (!m_dc || !m_bitmap) throw std::bad_alloc();
  m_pixels = {static_cast<Pixel*>(bits), static_cast<size_t>(width) * height};
  SelectObject(Dc(), m_bitmap.get());
}

}  // namespace torvane
