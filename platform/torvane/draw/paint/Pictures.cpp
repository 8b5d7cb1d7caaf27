/*
 * Decodes bitmaps and metafiles into premultiplied pixels and keeps the results as long as the
 * Pictures object lives. The caches go by the address of the file's bytes, so these must stay in
 * place and unchanged. A metafile takes two steps: it is converted once per file, then rendered
 * once per file and size in whole pixels. Returned references survive later calls, because
 * std::map does not move its entries.
 */
#include "torvane/draw/paint/Pictures.h"

#include "torvane/draw/paint/PictureFiles.h"

namespace torvane {
namespace {

Image DecodeBitmap(ByteView file) {
  const std::optional<CheckedBitmap> bitmap = CheckBitmapFile(file);
  if (!bitmap) return {};
  const int width = bitmap->info.header.bV5Width;
  const int height = std::abs(bitmap->info.header.bV5Height);
  const Surface surface(width, height);
  if (StretchDIBits(surface.Dc(), 0, 0, width, height, 0, 0, width, height, bitmap->pixels.data(),
                    reinterpret_cast<const BITMAPINFO*>(&bitmap->info), DIB_RGB_COLORS, SRCCOPY) == 0) {
    return {};
  }
  // GDI may still hold drawing back, and the pixels are read directly next.
  GdiFlush();
  Image image{width, height, {surface.Pixels().begin(), surface.Pixels().end()}};
  // GDI does not give the copied pixels a usable alpha.
  for (Pixel& pixel : image.pixels) pixel.alpha = Pixel::kFull;
  return image;
}

Owned<HENHMETAFILE> DecodeMetafile(ByteView file) {
  const Bytes safe = SafeMetafile(file);
  if (safe.empty()) return nullptr;
  constexpr LONG kAnyExtent = 10000;  // it is stretched when played
  const METAFILEPICT frame{MM_ANISOTROPIC, kAnyExtent, kAnyExtent, nullptr};
  return Owned<HENHMETAFILE>(SetWinMetaFileBits(static_cast<UINT>(safe.size()), safe.data(), nullptr, &frame));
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
    // An untouched pixel is 0 on black and 255 on white, which gives alpha 0; a painted one is the
    // same on both and gets 255. Green speaks for all channels, and the colour on black is already
    // multiplied by alpha.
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

// Rounds up, so 12.1 gives 13, and even an empty length gives 1.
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
  // A metafile that failed leaves an empty image, which is kept as well.
  if (isNewSize && metafile->second) rendering->second = RenderMetafile(metafile->second.get(), width, height);
  return rendering->second;
}

}  // namespace torvane
