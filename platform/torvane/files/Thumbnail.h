#pragma once

#include <span>

#include "torvane/model/AttributeStore.h"

// A thumbnail is a packed bitmap of 8 bits per pixel: its header, 256 colours and its rows from the bottom up.

namespace torvane {

constexpr int kLargestThumbnailSide = 1024;

/// The thumbnail of `width` times `height` pixels, which are given from the bottom up, in their commonest colours.
Bytes MakeThumbnail(int width, int height, std::span<const RGBQUAD> pixels);

/// Whether the bytes are all that their header promises, so that a client may draw them.
bool IsThumbnail(ByteView bytes);

}  // namespace torvane
