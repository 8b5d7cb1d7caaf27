/*
 * Builds small bitmap files and metafiles in memory, as well-formed material for the damage tests.
 * The bitmaps share one size and one pixel pattern and differ in depth and compression. The
 * metafile is recorded once by GDI from a drawing with many kinds of record, and is returned with
 * and without a placeable header.
 */
#include "host/damage/SoundPictures.h"

#include "support/BitmapFile.h"

namespace test {
namespace {

constexpr int kSide = 32;  // a row is whole double words at every depth
constexpr short kExtent = 1000;

// Byte i is i * 7 modulo 256: 0, 7, 14 and so on. As 7 is odd, all 256 values occur before the
// pattern repeats.
std::string Ramp(size_t length) {
  std::string bytes;
  while (bytes.size() < length) bytes += static_cast<char>(bytes.size() * 7);
  return bytes;
}

std::string PlainPixels(WORD depth) { return Ramp(kSide * kSide * depth / CHAR_BIT); }

std::string Bitmap(WORD depth, DWORD compression, const std::string& pixels) {
  BitmapFile file(kSide, -kSide, {});
  file.header.biBitCount = depth;
  file.header.biCompression = compression;
  file.header.biSizeImage = static_cast<DWORD>(pixels.size());
  // Depths 1, 4 and 8 need 2, 16 and 256 palette entries; deeper pixels hold their colours
  // themselves and get none.
  file.palette.resize(depth <= CHAR_BIT ? 1 << depth : 0, kPureGreen);
  file.pixels = pixels;
  return file.Bytes();
}

void DrawSomeOfEverything(HDC dc) {
  const HGDIOBJ tools[] = {CreateHatchBrush(HS_CROSS, RGB(200, 0, 0)), CreatePen(PS_DASH, 12, RGB(0, 0, 200)),
                           CreateFontW(120, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial")};
  const POINT corners[] = {{0, 0}, {500, 0}, {250, 400}, {600, 600}, {900, 600}, {900, 900}};
  const int counts[] = {3, 3};
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, kExtent, kExtent, nullptr);
  for (HGDIOBJ tool : tools) SelectObject(dc, tool);
  SaveDC(dc);
  IntersectClipRect(dc, 10, 10, 990, 990);
  Polygon(dc, corners, counts[0]);
  Polyline(dc, corners, std::size(corners));
  PolyPolygon(dc, corners, counts, std::size(counts));
  Ellipse(dc, 100, 500, 400, 900);
  RoundRect(dc, 600, 100, 900, 400, 50, 50);
  Pie(dc, 300, 300, 700, 700, 700, 500, 500, 300);
  TextOutA(dc, 50, 50, "Text", 4);
  const RECT box{50, 200, 500, 350};
  ExtTextOutA(dc, box.left, box.top, ETO_CLIPPED, &box, "More", 4, nullptr);
  const std::string pixels = PlainPixels(1);
  const std::string bitmap = Bitmap(1, BI_RGB, pixels);
  // GDI wants the info header with the palette right behind it, so the pointer skips the file
  // header. One bit per pixel makes 128 bytes for the 32 rows.
  StretchDIBits(dc, 500, 500, 300, 300, 0, 0, kSide, kSide, pixels.data(),
                reinterpret_cast<const BITMAPINFO*>(&bitmap[sizeof(BITMAPFILEHEADER)]), DIB_RGB_COLORS, SRCCOPY);
  RestoreDC(dc, -1);
  for (HGDIOBJ tool : tools) DeleteObject(tool);
}

}  // namespace

std::vector<std::string> SoundBitmaps() {
  std::vector<std::string> files;
  for (WORD depth : {1, 4, 8, 16, 24, 32}) files.push_back(Bitmap(depth, BI_RGB, PlainPixels(depth)));

  std::string runs;
  for (char row = 0; row < kSide; ++row) runs += {kSide, row, 0, 0};  // one run, and the end of the row
  // The pair 0, 1 ends the bitmap. Each row is a run of 32 pixels in the palette colour of its own
  // number.
  files.push_back(Bitmap(CHAR_BIT, BI_RLE8, runs + std::string{0, 1}));
  return files;
}

std::vector<std::string> SoundMetafiles() {
  const HDC recorder = CreateMetaFileW(nullptr);
  DrawSomeOfEverything(recorder);
  const HMETAFILE metafile = CloseMetaFile(recorder);
  std::string bare(GetMetaFileBitsEx(metafile, 0, nullptr), '\0');
  GetMetaFileBitsEx(metafile, static_cast<UINT>(bare.size()), bare.data());
  DeleteMetaFile(metafile);

  // The key, no handle, the bounds, the units per inch, two reserved words and the checksum.
  const WORD placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, kExtent, kExtent, kExtent, 0, 0, 0xCDD7 ^ 0x9AC6 ^ kExtent};
  // The checksum is the XOR of the ten words before it. Zeros change nothing and two of the three
  // extents cancel out, which leaves the two key words and one extent. The array has words only,
  // so its 22 bytes contain no padding.
  return {bare, std::string(reinterpret_cast<const char*>(placeable), sizeof placeable) + bare};
}

}  // namespace test
