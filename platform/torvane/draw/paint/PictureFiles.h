// GDI believes the lengths and indexes in a picture, so a file is checked before GDI sees it.
#pragma once

#include <windows.h>

#include <optional>

#include "torvane/model/AttributeStore.h"

namespace torvane {

constexpr int kMaxImageSide = 4096;

/// A device-independent bitmap that is safe to draw.
struct CheckedBitmap {
  /// With room for the largest colour table, however short the file is.
  struct {
    BITMAPV5HEADER header;
    RGBQUAD colors[256];
  } info;
  ByteView pixels;  ///< in the file
};

std::optional<CheckedBitmap> CheckBitmapFile(ByteView file);

/// A Windows metafile, placeable or not, with only the records that are known and whole. Empty when it is cut short
/// or no metafile at all.
Bytes SafeMetafile(ByteView file);

}  // namespace torvane
