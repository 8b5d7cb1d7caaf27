#pragma once

#include <windows.h>

#include <filesystem>

namespace demo {

/// A bitmap to draw on, which is then copied to a window or saved.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC Dc() const { return m_dc; }
  RECT Area() const { return {0, 0, m_header.biWidth, m_header.biHeight}; }

  /// Takes what the screen shows from `topLeft` on.
  void CopyFromScreen(POINT topLeft);
  void CopyTo(HDC dc) const;
  /// As a BMP file; false when that fails.
  bool Save(const std::filesystem::path& path) const;

 private:
  BITMAPINFOHEADER m_header{};
  void* m_pixels = nullptr;
  HDC m_dc;
  HBITMAP m_bitmap;
  HGDIOBJ m_previousBitmap;
};

}  // namespace demo
