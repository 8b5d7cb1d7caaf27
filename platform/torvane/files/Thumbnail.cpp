/*
 * Builds an 8-bit bitmap in memory, made of a header, a palette and the rows of pixels, and checks
 * whether given bytes have exactly that form. The palette is chosen from the colours of the
 * picture, and each pixel then becomes the index of the nearest entry.
 */
#include "torvane/files/Thumbnail.h"

#include <algorithm>
#include <array>
#include <map>

namespace torvane {
namespace {

constexpr WORD kBitsPerPixel = 8;
constexpr size_t kPaletteSize = 256;

using Palette = std::array<RGBQUAD, kPaletteSize>;

constexpr size_t kBitsOffset = sizeof(BITMAPINFOHEADER) + sizeof(Palette);

// Rows of a bitmap are padded to four bytes: a width of 5 takes 8 bytes, a width of 8 stays 8.
size_t RowSize(int width) { return (width + sizeof(DWORD) - 1) / sizeof(DWORD) * sizeof(DWORD); }

BITMAPINFOHEADER HeaderFor(int width, int height) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = kBitsPerPixel;
  header.biCompression = BI_RGB;
  return header;
}

COLORREF ToColor(RGBQUAD pixel) { return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue); }

/// One colour for each of the fullest cells of a coarse colour cube: the commonest within the cell.
Palette PaletteFor(std::span<const RGBQUAD> pixels) {
  // Drops the low three bits of each channel, which leaves 32 steps per channel.
  constexpr COLORREF kCellMask = 0xF8F8F8;
  std::map<COLORREF, int> counts;
  for (RGBQUAD pixel : pixels) ++counts[ToColor(pixel)];

  struct Cell {
    int count = 0;
    int bestCount = 0;
    COLORREF best = 0;
  };
  std::map<COLORREF, Cell> cube;
  for (const auto& [color, count] : counts) {
    Cell& cell = cube[color & kCellMask];
    cell.count += count;
    // The total already includes this colour. If one colour of a cell occurs 3 times and the next
    // 5 times, the cell ends with a count of 8 and the second colour as its best.
    if (count > cell.bestCount) cell = {cell.count, count, color};
  }

  std::vector<Cell> cells;
  for (const auto& [corner, cell] : cube) cells.push_back(cell);
  std::ranges::stable_sort(cells, std::greater(), &Cell::count);
  // Entries that no cell fills stay black.
  Palette palette{};
  for (size_t index = 0; index < std::min(cells.size(), palette.size()); ++index) {
    const COLORREF color = cells[index].best;
    palette[index] = {GetBValue(color), GetGValue(color), GetRValue(color), 0};
  }
  return palette;
}

unsigned char NearestIn(const Palette& palette, RGBQUAD pixel) {
  const auto distance = [pixel](RGBQUAD color) {
    const auto squared = [](int difference) { return difference * difference; };
    return squared(color.rgbRed - pixel.rgbRed) + squared(color.rgbGreen - pixel.rgbGreen) +
           squared(color.rgbBlue - pixel.rgbBlue);
  };
  // The index fits a byte because the palette has 256 entries. Among equal distances the first
  // entry wins.
  return static_cast<unsigned char>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

}  // namespace

// Needs `width * height` pixels, bottom row first, as a positive `biHeight` demands.
Bytes MakeThumbnail(int width, int height, std::span<const RGBQUAD> pixels) {
  const BITMAPINFOHEADER header = HeaderFor(width, height);
  const Palette palette = PaletteFor(pixels);
  Bytes thumbnail(kBitsOffset + RowSize(width) * height);
  std::memcpy(thumbnail.data(), &header, sizeof header);
  std::memcpy(thumbnail.data() + sizeof header, &palette, sizeof palette);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      thumbnail[kBitsOffset + y * RowSize(width) + x] = NearestIn(palette, pixels[y * width + x]);
    }
  }
  return thumbnail;
}

bool IsThumbnail(ByteView bytes) {
  if (bytes.size() < kBitsOffset) return false;
  const auto header = ValueOf<BITMAPINFOHEADER>(bytes);
  const auto isSide = [](LONG side) { return side > 0 && side <= kLargestThumbnailSide; };
  // The sides are checked first, so that the size computed from them stays small. The header must
  // then match a fresh one byte for byte.
  return isSide(header.biWidth) && isSide(header.biHeight) &&
         std::ranges::equal(BytesOf(header), BytesOf(HeaderFor(header.biWidth, header.biHeight))) &&
         bytes.size() == kBitsOffset + RowSize(header.biWidth) * header.biHeight;
}

}  // namespace torvane
