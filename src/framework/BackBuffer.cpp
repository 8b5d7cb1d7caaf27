/*
 * Makes the bitmap and the memory DC that Show draws on, and hands out the same DC again as long
 * as the requested size stays the same.
 */
#include "framework/BackBuffer.h"

namespace {

constexpr WORD kTrueColorBits = 32;

/// Top row first, as the screen has it.
CBitmap TrueColorBitmap(CSize size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = kTrueColorBits;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

}  // namespace

CDC* CBackBuffer::Prepare(const CDC& model, CSize size) {
  if (m_memory && size == m_size) return m_memory.get();

  // The old DC goes first, since GDI can't delete a bitmap that is still selected into one.
  m_memory.reset();
  m_size = {};
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  m_bitmap = TrueColorBitmap(size);
  if (!m_bitmap) return nullptr;
  m_memory = std::make_unique<CMemoryDC>(&model, m_bitmap);
  if (!m_memory->GetSafeHdc()) {
    m_memory.reset();
    return nullptr;
  }
  m_size = size;
  return m_memory.get();
}
