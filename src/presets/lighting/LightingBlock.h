#pragma once

#include <torvane/records.h>
#include <windows.h>

#include <cstring>

/// The settings that a lighting preset carries. The arrays are by light.
struct LightingBlock {
  double ambient;
  double radiosity;
  double shininess;
  double glow;
  COLORREF color[LIGHT_COUNT];
  BOOL on[LIGHT_COUNT];
  double x[LIGHT_COUNT];
  double y[LIGHT_COUNT];
  double z[LIGHT_COUNT];

  /// Bytewise, so that a block equals its copy whatever it holds.
  bool operator==(const LightingBlock& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
};
static_assert(sizeof(LightingBlock) == 128);

/// The engine keeps a channel of a light's colour as a share from 0 to 1.
constexpr double ByteToShare(BYTE channel) { return channel / double{MAXBYTE}; }

/// Rounds down. What lies outside the range, or is no number, gives one of its ends.
constexpr BYTE ShareToByte(double share) {
  return share >= 1 ? MAXBYTE : share > 0 ? static_cast<BYTE>(share * MAXBYTE) : 0;
}
