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

  /// Takes what `window` shows, frame and all, whatever covers it on the screen.
  void CopyFromWindow(HWND window);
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
