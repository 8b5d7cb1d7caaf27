#include "support/Picture.h"

#include <algorithm>
#include <fstream>
#include <unordered_set>

#include "support/Windows.h"

namespace test {
namespace {

DWORD SwapRedAndBlue(DWORD color) { return RGB(GetBValue(color), GetGValue(color), GetRValue(color)); }

}  // namespace

Picture Picture::Of(HWND window) {
  const HWND root = GetAncestor(window, GA_ROOT);
  const RECT rect = WindowRect(window);
  const RECT origin = WindowRect(root);
  Picture picture;
  picture.m_width = rect.right - rect.left;
  picture.m_height = rect.bottom - rect.top;

  const BITMAPINFO info = picture.Info();
  void* bits = nullptr;
  const HDC source = GetWindowDC(root);
  const HDC memory = CreateCompatibleDC(source);
  if (const HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0)) {
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.m_width, picture.m_height, source, rect.left - origin.left, rect.top - origin.top,
           SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    picture.m_pixels.assign(pixels, pixels + picture.m_width * picture.m_height);
    for (DWORD& pixel : picture.m_pixels) pixel &= RGB(255, 255, 255);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(root, source);
  return picture;
}

BITMAPINFO Picture::Info() const {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), m_width, -m_height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  return info;
}

COLORREF Picture::At(int x, int y) const { return SwapRedAndBlue(m_pixels.at(y * m_width + x)); }

std::size_t Picture::Count(COLORREF color) const { return std::ranges::count(m_pixels, SwapRedAndBlue(color)); }

std::size_t Picture::ColorCount() const { return std::unordered_set(m_pixels.begin(), m_pixels.end()).size(); }

void Picture::Save(const std::filesystem::path& path) const {
  const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  const DWORD bytes = static_cast<DWORD>(m_pixels.size() * sizeof(DWORD));
  const BITMAPFILEHEADER file{MAKEWORD('B', 'M'), offset + bytes, 0, 0, offset};
  const BITMAPINFOHEADER header = Info().bmiHeader;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(m_pixels.data()), bytes);
}

void PrintTo(const Picture& picture, std::ostream* out) {
  *out << picture.m_width << " x " << picture.m_height << " pixels in " << picture.ColorCount() << " colours";
}

}  // namespace test
