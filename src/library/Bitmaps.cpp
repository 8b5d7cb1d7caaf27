/*
 * Moves bitmaps between GDI handles, packed bitmaps in global memory, files and resources. The
 * paths share the same layout arithmetic: the colour table follows the header and the bits follow
 * the table, so ColorCount feeds BitsOffset. SaveBitmapFile chains BitmapToDIB, which allocates
 * the packed form, and WriteDIBFile, which puts a file header before it. DrawPackedDIB takes
 * memory from its caller and has FitsIn check it before the bits are used.
 */
#include "library/Bitmaps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "mfc/DC.h"
#include "mfc/Resources.h"

namespace {

// Stored in little-endian order this gives the bytes "BM": 0x42 | 0x4D00 = 0x4D42.
constexpr WORD kBitmapSignature = 'B' | 'M' << 8;
constexpr WORD kMaxIndexedBits = 8;
constexpr int kMaxSystemColors = 255;

struct ColorMapping {
  COLORREF drawn;
  int systemColor;
  COLORREF inMask;
};

constexpr ColorMapping kButtonColors[] = {
    {RGB(0x00, 0x00, 0x00), COLOR_BTNTEXT, RGB(0x00, 0x00, 0x00)},
    {RGB(0x80, 0x80, 0x80), COLOR_BTNSHADOW, RGB(0xFF, 0xFF, 0xFF)},
    {RGB(0xC0, 0xC0, 0xC0), COLOR_BTNFACE, RGB(0xFF, 0xFF, 0xFF)},
};

// What GDI wants for a header that has a colour table after it.
struct BitmapDescription {
  BITMAPINFOHEADER header;
  // Room for the largest table, 256 entries. It must follow the header without a gap, because
  // BitmapToDIB copies the two as one block.
  RGBQUAD colors[1 << kMaxIndexedBits];

  BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

struct FileCloser {
  void operator()(HANDLE file) const { CloseHandle(file); }
};

// Depths above 8 bits have no table here. A biClrUsed of 0 means a full one, so 4 bits give 16
// entries; a count too high for the depth is cut down, which keeps the table within
// BitmapDescription.
DWORD ColorCount(const BITMAPINFOHEADER& header) {
  if (header.biBitCount > kMaxIndexedBits) return 0;
  const DWORD most = 1 << header.biBitCount;
  return header.biClrUsed ? std::min(header.biClrUsed, most) : most;
}

DWORD BitsOffset(const BITMAPINFOHEADER& header) { return header.biSize + ColorCount(header) * sizeof(RGBQUAD); }

DWORD BitsSize(const BITMAPINFOHEADER& header) {
  constexpr DWORD kRowAlignmentBits = 32;
  // Rows are padded to whole 32-bit units: 5 pixels of 24 bits take (120 + 31) / 32 = 4 units, or
  // 16 bytes.
  const DWORD rowUnits = (header.biWidth * header.biBitCount + kRowAlignmentBits - 1) / kRowAlignmentBits;
  return header.biSizeImage ? header.biSizeImage : rowUnits * sizeof(DWORD) * std::abs(header.biHeight);
}

// The order of the checks matters: the offset is known to lie within `size` before it is
// subtracted, and width and depth are known not to be 0 before they form a divisor. Dividing the
// units held by the units per row, in 64 bits, avoids the overflow that multiplying by the height
// could cause. For 100 x 50 pixels of 24 bits a row takes 75 units, so 15000 bytes of bits hold
// 3750 / 75 = 50 rows, just enough.
bool FitsIn(const BITMAPINFOHEADER& header, SIZE_T size) {
  constexpr int64_t kRowAlignmentBits = 32;
  if (header.biSize < sizeof header || header.biSize > size || BitsOffset(header) > size) return false;
  if (header.biCompression != BI_RGB || header.biWidth <= 0 || header.biBitCount == 0) return false;
  const int64_t rowUnits = (int64_t{header.biWidth} * header.biBitCount + kRowAlignmentBits - 1) / kRowAlignmentBits;
  const int64_t unitsHeld = (size - BitsOffset(header)) / sizeof(DWORD);
  return std::abs(int64_t{header.biHeight}) <= unitsHeld / rowUnits;
}

bool WriteAll(HANDLE file, const void* bytes, DWORD size) {
  DWORD written = 0;
  return WriteFile(file, bytes, size, &written, nullptr) && written == size;
}

CPalette SystemPalette() {
  CPalette palette;
  const CClientDC screen(nullptr);
  // Only a palette device has entries to copy; for other screens the palette stays empty.
  if (screen.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) {
    PALETTEENTRY entries[kMaxSystemColors];
    palette.CreatePalette({entries, GetSystemPaletteEntries(screen, 0, kMaxSystemColors, entries)});
  }
  return palette;
}

void MapButtonColor(RGBQUAD& entry, bool monochrome) {
  // Only exact matches are replaced, so a grey that is off by one keeps its colour.
  const auto* row =
      std::ranges::find(kButtonColors, RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue), &ColorMapping::drawn);
  if (row == std::end(kButtonColors)) return;
  const COLORREF color = monochrome ? row->inMask : GetSysColor(row->systemColor);
  entry = {.rgbBlue = GetBValue(color), .rgbGreen = GetGValue(color), .rgbRed = GetRValue(color), .rgbReserved = 0};
}

}  // namespace

// GetDIBits requires that the bitmap is not selected into a device context during the call.
GlobalDib BitmapToDIB(HBITMAP bitmap, DWORD compression, HPALETTE palette) {
  BITMAP source;
  if (compression == BI_BITFIELDS || !GetObjectW(bitmap, sizeof source, &source)) return nullptr;
  BitmapDescription description{};
  BITMAPINFOHEADER& header = description.header;
  header.biSize = sizeof header;
  header.biWidth = source.bmWidth;
  header.biHeight = source.bmHeight;
  header.biPlanes = 1;
  header.biBitCount = source.bmPlanes * source.bmBitsPixel;
  header.biCompression = compression;

  CClientDC screen(nullptr);
  const ScopedDCState state(screen);
  screen.SelectPalette(palette ? palette : static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  screen.RealizePalette();
  // Without a buffer, GetDIBits works out how large the bits are.
  if (!GetDIBits(screen, bitmap, 0, source.bmHeight, nullptr, description.Info(), DIB_RGB_COLORS)) return nullptr;
  // A biClrUsed of 0 makes ColorCount assume the full table. It is reset after both calls of
  // GetDIBits, so that the allocation, the place of the bits and the final copy agree on one
  // offset.
  header.biClrUsed = 0;

  GlobalDib dib(static_cast<BITMAPINFOHEADER*>(GlobalAlloc(GPTR, BitsOffset(header) + BitsSize(header))));
  if (!dib) return nullptr;
  BYTE* bits = reinterpret_cast<BYTE*>(dib.get()) + BitsOffset(header);
  if (!GetDIBits(screen, bitmap, 0, source.bmHeight, bits, description.Info(), DIB_RGB_COLORS)) return nullptr;
  header.biClrUsed = 0;
  std::memcpy(dib.get(), &description, BitsOffset(header));
  return dib;
}

BOOL WriteDIBFile(LPCWSTR path, const GlobalDib& dib) {
  // Checked before the file is opened, since CREATE_ALWAYS would already have emptied an existing
  // one.
  if (!dib) return FALSE;
  const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  const std::unique_ptr<void, FileCloser> closer(file);

  const DWORD dibSize = BitsOffset(*dib) + BitsSize(*dib);
  BITMAPFILEHEADER header{};
  header.bfType = kBitmapSignature;
  header.bfSize = sizeof header + dibSize;
  // Counted from the start of the file: with a full table of 256 colours it is 14 + 40 + 1024 =
  // 1078.
  header.bfOffBits = sizeof header + BitsOffset(*dib);
  return WriteAll(file, &header, sizeof header) && WriteAll(file, dib.get(), dibSize);
}

BOOL DrawPackedDIB(HDC dc, HGLOBAL dib, const RECT& target) {
  const SIZE_T size = GlobalSize(dib);
  const auto* info = size < sizeof(BITMAPINFOHEADER) ? nullptr : static_cast<const BITMAPINFO*>(GlobalLock(dib));
  if (!info) return FALSE;
  // The guard holds the handle rather than the locked pointer, because GlobalUnlock takes the
  // handle. It is set up before the checks, so a refused bitmap is unlocked too.
  const std::unique_ptr<void, decltype(&GlobalUnlock)> unlocker(dib, GlobalUnlock);

  const BITMAPINFOHEADER& header = info->bmiHeader;
  if (!FitsIn(header, size)) return FALSE;
  const BYTE* bits = reinterpret_cast<const BYTE*>(info) + BitsOffset(header);
  return StretchDIBits(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, 0, 0,
                       header.biWidth, std::abs(header.biHeight), bits, info, DIB_RGB_COLORS, SRCCOPY) != 0;
}

BOOL SaveBitmapFile(LPCWSTR path, HBITMAP bitmap) {
  // The temporary palette lives until the whole expression ends, so its handle is valid throughout
  // the conversion.
  return WriteDIBFile(path, BitmapToDIB(bitmap, BI_RGB, SystemPalette()));
}

CBitmap LoadSysColorBitmap(LPCWSTR name, BOOL monochrome) {
  const std::span<const BYTE> resource = AfxLoadResource(name, RT_BITMAP);
  BitmapDescription description{};
  BITMAPINFOHEADER& header = description.header;
  if (resource.size() < sizeof header) return {};
  std::memcpy(&header, resource.data(), sizeof header);
  // Computed before biSize is changed below, as it must reflect the header length in the resource.
  const size_t bitsOffset = BitsOffset(header);
  if (header.biSize < sizeof header || resource.size() < bitsOffset) return {};

  // The table is copied out so that the mapping changes the copy and not the resource. Above 8
  // bits the span is empty and no colour is mapped.
  const std::span colors(description.colors, ColorCount(header));
  std::memcpy(colors.data(), resource.data() + header.biSize, colors.size_bytes());
  for (RGBQUAD& entry : colors) MapButtonColor(entry, monochrome);
  // The resource may have a longer header, but in `description` the colours directly follow the
  // basic one, and GDI finds them by biSize.
  header.biSize = sizeof header;

  const CClientDC screen(nullptr);
  return CBitmap(
      CreateDIBitmap(screen, &header, CBM_INIT, resource.data() + bitsOffset, description.Info(), DIB_RGB_COLORS));
}
