/*
 * Keeps a 32-bit bitmap selected into a memory device context, so that GDI draws into the same
 * memory that the program can read as pixels. One header, filled by the constructor, gives the
 * bitmap its format, the blits their extent and the saved file its sizes.
 */
#include "demo/Canvas.h"

#include <fstream>
#include <vector>

namespace demo {
namespace {

constexpr WORD kBitsPerPixel = 32;
constexpr WORD kBitmapSignature = MAKEWORD('B', 'M');
constexpr BYTE kOpaque = 0xFF;

}  // namespace

Canvas::Canvas(int width, int height) : m_dc(CreateCompatibleDC(nullptr)) {
  m_header.biSize = sizeof m_header;
  m_header.biWidth = width;
  // A positive height stores the bottom row first, as BMP files do, so Save writes the rows as
  // they lie in memory.
  m_header.biHeight = height;
  m_header.biPlanes = 1;
  m_header.biBitCount = kBitsPerPixel;
  m_header.biSizeImage = width * height * sizeof(RGBQUAD);

  const BITMAPINFO info{m_header, {}};
  m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &m_pixels, nullptr, 0);
  m_previousBitmap = SelectObject(m_dc, m_bitmap);
}

Canvas::~Canvas() {
  // A bitmap cannot be deleted while a context holds it, so the context's first one goes back in.
  SelectObject(m_dc, m_previousBitmap);
  DeleteObject(m_bitmap);
  DeleteDC(m_dc);
}

void Canvas::CopyFromWindow(HWND window) {
  const HDC source = GetWindowDC(window);
  BitBlt(m_dc, 0, 0, m_header.biWidth, m_header.biHeight, source, 0, 0, SRCCOPY);
  ReleaseDC(window, source);
}

void Canvas::CopyTo(HDC dc) const { BitBlt(dc, 0, 0, m_header.biWidth, m_header.biHeight, m_dc, 0, 0, SRCCOPY); }

bool Canvas::Save(const std::filesystem::path& path) const {
  if (!m_pixels) return false;
  // GDI may still hold batched drawing calls; they must reach the pixels before these are read.
  GdiFlush();

  BITMAPFILEHEADER fileHeader{};
  fileHeader.bfType = kBitmapSignature;
  fileHeader.bfOffBits = sizeof fileHeader + sizeof m_header;
  fileHeader.bfSize = fileHeader.bfOffBits + m_header.biSizeImage;

  // GDI leaves the fourth byte of a pixel as it finds it, mostly 0, which viewers take for transparent.
  const auto* pixels = static_cast<const RGBQUAD*>(m_pixels);
  std::vector<RGBQUAD> opaque(pixels, pixels + m_header.biSizeImage / sizeof(RGBQUAD));
  for (RGBQUAD& pixel : opaque) pixel.rgbReserved = kOpaque;

  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
  file.write(reinterpret_cast<const char*>(&m_header), sizeof m_header);
  file.write(reinterpret_cast<const char*>(opaque.data()), m_header.biSizeImage);
  // Closing writes out what is buffered, so a late failure still shows in good().
  file.close();
  return file.good();
}

}  // namespace demo
