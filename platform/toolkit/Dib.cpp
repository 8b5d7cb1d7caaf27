#include "toolkit/Dib.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "toolkit/FileSystem.h"

namespace {

constexpr WORD kSignature = 'B' | 'M' << 8;
constexpr LONG kLongestSide = 4096;
constexpr std::size_t kLargestFile = 32 << 20;
constexpr WORD kTrueColorDepth = 32;
constexpr std::size_t kLargestColorTable = 256;

/// Has room for any header and colour table, so that GDI stays inside it whatever a file claims.
struct StoredInfo {
  BITMAPINFOHEADER header;
  BYTE rest[sizeof(BITMAPV5HEADER) + kLargestColorTable * sizeof(RGBQUAD)];
};

/// Fills the record from the front of `bytes`, and with zeros when they run out.
template <class Record>
Record ReadPadded(std::span<const BYTE> bytes) {
  Record record{};
  std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

void Append(std::vector<BYTE>& file, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const BYTE*>(data);
  file.insert(file.end(), bytes, bytes + size);
}

bool IsPlausible(const BITMAPINFOHEADER& header) {
  // A negative height means that the top row comes first.
  return header.biSize >= sizeof(BITMAPINFOHEADER) && header.biSize <= sizeof(BITMAPV5HEADER) &&
         header.biCompression <= BI_BITFIELDS && header.biClrUsed <= kLargestColorTable && header.biWidth > 0 &&
         header.biWidth <= kLongestSide && header.biHeight != 0 && header.biHeight >= -kLongestSide &&
         header.biHeight <= kLongestSide;
}

/// How much GDI reads for the pixels.
std::size_t StoredSize(const BITMAPINFOHEADER& header) {
  if (header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8) return header.biSizeImage;
  constexpr std::size_t kRowAlignment = 32;  // bits
  const std::size_t rowBits = std::size_t{header.biBitCount} * header.biWidth;
  return (rowBits + kRowAlignment - 1) / kRowAlignment * sizeof(DWORD) * std::abs(header.biHeight);
}

BITMAPINFO TrueColorInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = kTrueColorDepth;
  return info;
}

std::size_t ColorTableSize(const BITMAPINFOHEADER& header) {
  const std::size_t full = std::size_t{1} << header.biBitCount;
  return header.biClrUsed == 0 ? full : std::min<std::size_t>(header.biClrUsed, full);
}

/// Whether `DecodePlain` reads the format: the uncompressed depths that most files have, which GDI converts at several
/// times the cost of reading them here.
bool IsPlain(const BITMAPINFOHEADER& header) {
  constexpr WORD kPlainDepths[] = {1, 4, 8, 24};
  return header.biCompression == BI_RGB && header.biPlanes == 1 && std::ranges::count(kPlainDepths, header.biBitCount);
}

/// As GDI converts a plain format to true colour: a colour index past the table is black, and no pixel has alpha.
std::vector<RGBQUAD> DecodePlain(const StoredInfo& stored, const BYTE* storedPixels) {
  const BITMAPINFOHEADER& header = stored.header;
  const int width = header.biWidth;
  const int height = std::abs(header.biHeight);
  const int depth = header.biBitCount;
  const std::size_t rowSize = StoredSize(header) / height;
  const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(&stored) + header.biSize);
  const std::size_t tableSize = depth <= CHAR_BIT ? ColorTableSize(header) : 0;

  std::vector<RGBQUAD> pixels;
  pixels.reserve(std::size_t{1} * width * height);
  for (int row = 0; row < height; ++row) {
    // Ours are bottom row first; a negative height stores the top row first.
    const BYTE* source = storedPixels + rowSize * (header.biHeight > 0 ? row : height - 1 - row);
    for (int x = 0; x < width; ++x) {
      if (depth > CHAR_BIT) {
        const BYTE* bgr = source + sizeof(RGBTRIPLE) * x;
        pixels.push_back({bgr[0], bgr[1], bgr[2], 0});
        continue;
      }
      const int bit = x * depth;
      const std::size_t index = source[bit / CHAR_BIT] >> (CHAR_BIT - depth - bit % CHAR_BIT) & ((1 << depth) - 1);
      const RGBQUAD color = index < tableSize ? table[index] : RGBQUAD{};
      pixels.push_back({color.rgbBlue, color.rgbGreen, color.rgbRed, 0});
    }
  }
  return pixels;
}

/// Empty when GDI refuses the format.
std::vector<RGBQUAD> Decode(const StoredInfo& stored, const BYTE* storedPixels) {
  if (IsPlain(stored.header)) return DecodePlain(stored, storedPixels);
  const int width = stored.header.biWidth;
  const int height = std::abs(stored.header.biHeight);
  const BITMAPINFO wanted = TrueColorInfo(width, height);
  void* bits = nullptr;
  const CBitmap section(CreateDIBSection(nullptr, &wanted, DIB_RGB_COLORS, &bits, nullptr, 0));
  const auto* info = reinterpret_cast<const BITMAPINFO*>(&stored);
  if (!section || !SetDIBits(CClientDC(nullptr), section, 0, height, storedPixels, info, DIB_RGB_COLORS)) return {};
  GdiFlush();
  const auto* pixels = static_cast<const RGBQUAD*>(bits);
  return {pixels, pixels + width * height};
}

}  // namespace

BOOL SECDib::Load(LPCWSTR path) {
  *this = {};
  const std::vector<BYTE> file = SECFileSystem::ReadBytes(path, kLargestFile);
  if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) return FALSE;

  const auto fileHeader = ReadPadded<BITMAPFILEHEADER>(file);
  const auto info = ReadPadded<StoredInfo>(std::span(file).subspan(sizeof fileHeader));
  if (fileHeader.bfType != kSignature || !IsPlausible(info.header)) return FALSE;
  if (fileHeader.bfOffBits + StoredSize(info.header) > file.size()) return FALSE;

  m_pixels = Decode(info, file.data() + fileHeader.bfOffBits);
  if (m_pixels.empty()) return FALSE;
  m_width = info.header.biWidth;
  m_height = std::abs(info.header.biHeight);
  return TRUE;
}

BOOL SECDib::Save(LPCWSTR path) const {
  if (m_pixels.empty()) return FALSE;
  const BITMAPINFOHEADER header = TrueColorInfo(m_width, m_height).bmiHeader;
  BITMAPFILEHEADER fileHeader{};
  fileHeader.bfType = kSignature;
  fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
  fileHeader.bfSize = static_cast<DWORD>(fileHeader.bfOffBits + StoredSize(header));

  std::vector<BYTE> file;
  file.reserve(fileHeader.bfSize);
  Append(file, &fileHeader, sizeof fileHeader);
  Append(file, &header, sizeof header);
  Append(file, m_pixels.data(), StoredSize(header));
  return SECFileSystem::WriteBytes(path, file);
}

void SECDib::FlipVertical() {
  for (int row = 0; row < m_height / 2; ++row) std::ranges::swap_ranges(Row(row), Row(m_height - 1 - row));
}

void SECDib::FlipHorizontal() {
  for (int row = 0; row < m_height; ++row) std::ranges::reverse(Row(row));
}

CBitmap SECDib::MakeBitmap(const CDC& dc) const {
  CBitmap bitmap;
  if (!m_pixels.empty() && bitmap.CreateCompatibleBitmap(dc, m_width, m_height)) {
    const BITMAPINFO info = TrueColorInfo(m_width, m_height);
    SetDIBits(dc, bitmap, 0, m_height, m_pixels.data(), &info, DIB_RGB_COLORS);
  }
  return bitmap;
}

std::span<RGBQUAD> SECDib::Row(int index) { return std::span(m_pixels).subspan(index * m_width, m_width); }
