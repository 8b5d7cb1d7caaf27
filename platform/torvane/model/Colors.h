#pragma once

#include <torvane/records.h>

namespace torvane {

/// Spreads a colour byte over a 16-bit channel.
constexpr unsigned kChannelFactor = 257;

/// The colour that is written 0xRRGGBB.
constexpr EngineColor Rgb(unsigned color) {
  const auto channel = [color](int shift) {
    return static_cast<unsigned short>((color >> shift & 0xFF) * kChannelFactor);
  };
  return {channel(16), channel(8), channel(0)};
}

}  // namespace torvane
