#pragma once

#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace test {

// The pixels that the screen showed.
class Picture {
 public:
  // The window's whole rectangle, with whatever is drawn over or under it.
  static Picture Of(HWND window);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  COLORREF At(int x, int y) const;
  std::size_t Count(COLORREF color) const;
  std::size_t ColorCount() const;
  void Save(const std::filesystem::path& path) const;

  bool operator==(const Picture&) const = default;
  friend void PrintTo(const Picture& picture, std::ostream* out);

 private:
  BITMAPINFO Info() const;

  int m_width = 0;
  int m_height = 0;
  std::vector<DWORD> m_pixels;  // 0x00RRGGBB, top row first
};

}  // namespace test
