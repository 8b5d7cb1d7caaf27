#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>

namespace torvane {

struct GdiDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
  void operator()(HFONT font) const { DeleteObject(font); }
  void operator()(HENHMETAFILE metafile) const { DeleteEnhMetaFile(metafile); }
};

template <typename Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

/// One pixel of a 32-bit bitmap. The colour channels are already multiplied by alpha.
struct Pixel {
  static constexpr int kFull = 255;

  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t alpha = 0;

  static Pixel Opaque(COLORREF color) { return {GetBValue(color), GetGValue(color), GetRValue(color), kFull}; }

  /// Every channel from its value here, at `weight` 0, to its value in `other`, at kFull.
  Pixel Towards(Pixel other, int weight) const {
    const auto mix = [weight](int from, int to) {
      return static_cast<std::uint8_t>((from * (kFull - weight) + to * weight + kFull / 2) / kFull);
    };
    return {mix(blue, other.blue), mix(green, other.green), mix(red, other.red), mix(alpha, other.alpha)};
  }
};

/// A bitmap that both GDI and our own code draw on. It starts transparent.
class Surface {
 public:
  /// Throws std::bad_alloc when there is no room for it.
  Surface(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  HDC Dc() const { return m_dc.get(); }
  std::span<Pixel> Pixels() const { return m_pixels; }
  Pixel& At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }

 private:
  int m_width;
  int m_height;
  std::span<Pixel> m_pixels;
  Owned<HBITMAP> m_bitmap;
  Owned<HDC> m_dc;  // after the bitmap, so that it lets go of it first
};

}  // namespace torvane
