// Conversions between COLORREF and the engine's 16-bit channels. A colour byte is stored in one of two ways, and each
// attribute is read back by the inverse of the way it is written.
#pragma once

#include <torvane/records.h>

/// Each byte becomes the high byte of its channel: 0xFF gives 0xFF00.
constexpr EngineColor ToShiftedColor(COLORREF color) {
  constexpr auto channel = [](BYTE value) { return MAKEWORD(0, value); };
  return {channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color))};
}

constexpr COLORREF FromShiftedColor(const EngineColor& color) {
  return RGB(HIBYTE(color.red), HIBYTE(color.green), HIBYTE(color.blue));
}

/// The factor that stretches a byte over the whole range of a channel.
inline constexpr int kChannelScale = 257;

/// Each byte is scaled to the whole range of its channel: 0xFF gives 0xFFFF.
constexpr EngineColor ToScaledColor(COLORREF color) {
  constexpr auto channel = [](BYTE value) { return static_cast<WORD>(value * kChannelScale); };
  return {channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color))};
}

constexpr COLORREF FromScaledColor(const EngineColor& color) {
  return RGB(color.red / kChannelScale, color.green / kChannelScale, color.blue / kChannelScale);
}
