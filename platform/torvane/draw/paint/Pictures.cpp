#include "torvane/draw/paint/Pictures.h"

#include <cstring>
#include <optional>

namespace torvane {
namespace {

constexpr int kMaxImageSide = 4096;

template <typename Record>
std::optional<Record> Read(ByteView bytes, size_t offset = 0) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof(Record)) return std::nullopt;
  Record record;
  std::memcpy(&record, bytes.data() + offset, sizeof record);
  return record;
}

/// How many bytes of pixels GDI reads for a bitmap; nothing when it is of a kind that we don't draw.
std::optional<size_t> PixelBytes(const BITMAPINFOHEADER& header) {
  const auto fits = [](LONG side) { return side != 0 && side >= -kMaxImageSide && side <= kMaxImageSide; };
  if (header.biWidth < 0 || !fits(header.biWidth) || !fits(header.biHeight)) return std::nullopt;
  if (header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8) return header.biSizeImage;
  if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS) return std::nullopt;
  constexpr size_t kBitsPerDword = 32;
  const size_t dwordsPerRow = (size_t{header.biBitCount} * header.biWidth + kBitsPerDword - 1) / kBitsPerDword;
  return dwordsPerRow * sizeof(DWORD) * std::abs(header.biHeight);
}

Image DecodeBitmap(ByteView bytes) {
  constexpr WORD kBitmapSignature = 'B' | 'M' << 8;
  const auto file = Read<BITMAPFILEHEADER>(bytes);
  const auto header = Read<BITMAPINFOHEADER>(bytes, sizeof(BITMAPFILEHEADER));
  if (!header || file->bfType != kBitmapSignature) return {};
  if (header->biSize < sizeof(BITMAPINFOHEADER) || header->biSize > sizeof(BITMAPV5HEADER)) return {};
  const std::optional<size_t> pixelBytes = PixelBytes(*header);
  if (!pixelBytes || file->bfOffBits + *pixelBytes > bytes.size()) return {};

  // With room for the largest colour table, however short the file is.
  struct {
    BITMAPV5HEADER header;
    RGBQUAD colors[256];
  } info{};
  const ByteView afterFileHeader = bytes.subspan(sizeof(BITMAPFILEHEADER));
  std::memcpy(&info, afterFileHeader.data(), std::min(sizeof info, afterFileHeader.size()));

  const Surface surface(header->biWidth, std::abs(header->biHeight));
  const int width = surface.Width();
  const int height = surface.Height();
  if (StretchDIBits(surface.Dc(), 0, 0, width, height, 0, 0, width, height, bytes.data() + file->bfOffBits,
                    reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY) == 0) {
    return {};
  }
  GdiFlush();
  Image image{width, height, {surface.Pixels().begin(), surface.Pixels().end()}};
  for (Pixel& pixel : image.pixels) pixel.alpha = Pixel::kFull;
  return image;
}

/// Whether a record holds as many points as it says it does.
bool HoldsItsPoints(WORD function, ByteView parameters) {
  if (function != META_POLYGON && function != META_POLYLINE && function != META_POLYPOLYGON) return true;
  const size_t count = Read<WORD>(parameters).value_or(0);
  size_t needed = sizeof(WORD) + count * sizeof(POINTS);
  if (function == META_POLYPOLYGON) {
    needed = sizeof(WORD);
    for (size_t i = 1; i <= count; ++i) {
      needed += sizeof(WORD) + Read<WORD>(parameters, i * sizeof(WORD)).value_or(0) * sizeof(POINTS);
    }
  }
  return needed <= parameters.size();
}

/// GDI believes the lengths in a metafile, so they are checked before it sees them.
bool IsWholeMetafile(ByteView bytes) {
  const auto header = Read<METAHEADER>(bytes);
  if (!header || header->mtHeaderSize * sizeof(WORD) != sizeof(METAHEADER)) return false;
  if (header->mtSize * sizeof(WORD) > bytes.size()) return false;

  constexpr size_t kRecordHead = offsetof(METARECORD, rdParm);
  for (size_t offset = sizeof(METAHEADER); offset + kRecordHead <= bytes.size();) {
    const size_t size = *Read<DWORD>(bytes, offset) * sizeof(WORD);
    const WORD function = *Read<WORD>(bytes, offset + offsetof(METARECORD, rdFunction));
    if (size < kRecordHead || size > bytes.size() - offset) return false;
    if (function == 0) return true;
    if (!HoldsItsPoints(function, bytes.subspan(offset + kRecordHead, size - kRecordHead))) return false;
    offset += size;
  }
  return false;
}

Owned<HENHMETAFILE> DecodeMetafile(ByteView bytes) {
  constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
  constexpr size_t kPlaceableHeaderSize = 22;
  if (bytes.size() > kPlaceableHeaderSize && Read<DWORD>(bytes) == kPlaceableKey) {
    bytes = bytes.subspan(kPlaceableHeaderSize);
  }
  if (!IsWholeMetafile(bytes)) return nullptr;
  constexpr LONG kAnyExtent = 10000;  // it is stretched when played
  const METAFILEPICT frame{MM_ANISOTROPIC, kAnyExtent, kAnyExtent, nullptr};
  return Owned<HENHMETAFILE>(SetWinMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data(), nullptr, &frame));
}

/// Plays the metafile at twice the size for smooth edges, on black and on white: what differs is transparent.
Image RenderMetafile(HENHMETAFILE metafile, int width, int height) {
  const Surface onBlack(2 * width, 2 * height);
  const Surface onWhite(2 * width, 2 * height);
  const RECT area{0, 0, onBlack.Width(), onBlack.Height()};
  PatBlt(onWhite.Dc(), 0, 0, area.right, area.bottom, WHITENESS);
  PlayEnhMetaFile(onBlack.Dc(), metafile, &area);
  PlayEnhMetaFile(onWhite.Dc(), metafile, &area);
  GdiFlush();

  const auto sample = [&](int x, int y) {
    Pixel pixel = onBlack.At(x, y);
    pixel.alpha = static_cast<std::uint8_t>(Pixel::kFull - std::max(onWhite.At(x, y).green - pixel.green, 0));
    return pixel;
  };
  const auto mean = [](Pixel a, Pixel b) { return a.Towards(b, Pixel::kFull / 2); };
  Image image{width, height, {}};
  for (int y = 0; y < area.bottom; y += 2) {
    for (int x = 0; x < area.right; x += 2) {
      image.pixels.push_back(mean(mean(sample(x, y), sample(x + 1, y)), mean(sample(x, y + 1), sample(x + 1, y + 1))));
    }
  }
  return image;
}

int WholePixels(double length) { return static_cast<int>(std::clamp<double>(std::ceil(length), 1, kMaxImageSide)); }

}  // namespace

const Image& Pictures::Texture(const Bytes& file) {
  const auto [entry, isNew] = m_textures.try_emplace(&file);
  if (isNew) entry->second = DecodeBitmap(file);
  return entry->second;
}

const Image& Pictures::Metafile(const Bytes& file, Size size) {
  const auto [metafile, isNewFile] = m_metafiles.try_emplace(&file);
  if (isNewFile) metafile->second = DecodeMetafile(file);

  const int width = WholePixels(size.width);
  const int height = WholePixels(size.height);
  const auto [rendering, isNewSize] = m_renderings.try_emplace({&file, width, height});
  if (isNewSize && metafile->second) rendering->second = RenderMetafile(metafile->second.get(), width, height);
  return rendering->second;
}

}  // namespace torvane
