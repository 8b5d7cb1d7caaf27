#include "framework/BackBuffer.h"

CDC* CBackBuffer::Prepare(const CDC& model, CSize size) {
  const int bitsPerPixel = model.GetDeviceCaps(BITSPIXEL);
  if (m_memory && size == m_size && bitsPerPixel == m_bitsPerPixel) return m_memory.get();

  m_memory.reset();
  m_size = {};
  if (size.cx <= 0 || size.cy <= 0 || !m_bitmap.CreateCompatibleBitmap(model, size.cx, size.cy)) return nullptr;
  m_memory = std::make_unique<CMemoryDC>(&model, m_bitmap);
  if (!m_memory->GetSafeHdc()) {
    m_memory.reset();
    return nullptr;
  }
  m_size = size;
  m_bitsPerPixel = bitsPerPixel;
  return m_memory.get();
}
