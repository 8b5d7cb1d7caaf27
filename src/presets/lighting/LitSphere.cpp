#include "presets/lighting/LitSphere.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// Of the shorter side of the picture.
constexpr double kRadiusShare = 0.36;

// What each kind of light adds at its strongest.
constexpr double kAmbientStrength = 0.4;
constexpr double kDirectStrength = 0.62;
constexpr double kBouncedStrength = 0.3;
constexpr double kGlowStrength = 0.5;
constexpr double kHighlightStrength = 0.6;

constexpr double kFullShininess = 40;
constexpr double kHighlightSharpness = 40;
/// How far the glow reaches around the sphere, in radii.
constexpr double kHaloWidth = 0.3;

/// A light this far out along an axis is marked at the edge of the picture.
constexpr double kFarthestPosition = 20;
// In pixels at 96 dpi.
constexpr double kMarkRadius = 5;
constexpr double kMarkGrowth = 2;
constexpr COLORREF kMarkOutline = RGB(255, 170, 0);

/// A direction, or the red, green and blue of an amount of light.
struct Triple {
  double x;
  double y;
  double z;

  Triple operator+(const Triple& other) const { return {x + other.x, y + other.y, z + other.z}; }
  Triple operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  double Dot(const Triple& other) const { return x * other.x + y * other.y + z * other.z; }
  Triple Unit() const {
    const double length = std::sqrt(Dot(*this));
    return length > 0 ? *this * (1 / length) : Triple{};
  }
};

constexpr Triple kWhite{1, 1, 1};
constexpr Triple kTowardsViewer{0, 0, 1};

/// Between -1 and 1, and 0 for what is no number.
double Limited(double value) { return std::isnan(value) ? 0 : std::clamp(value, -1.0, 1.0); }

double Share(double value) { return std::max(Limited(value), 0.0); }

Triple LightOnSurface(const LightingBlock& lighting, const Triple& normal) {
  Triple sum = kWhite * (kAmbientStrength * lighting.ambient);
  for (int index = 0; index < LIGHT_COUNT; ++index) {
    if (!lighting.on[index]) continue;
    const Triple direction = Triple{lighting.x[index], lighting.y[index], lighting.z[index]}.Unit();
    const double direct = Share(normal.Dot(direction));
    const double highlight = std::pow(Share(normal.Dot((direction + kTowardsViewer).Unit())), kHighlightSharpness);
    const double strength = kDirectStrength * direct + kBouncedStrength * lighting.radiosity * (1 - direct) +
                            kHighlightStrength * highlight * lighting.shininess / kFullShininess;
    const COLORREF color = lighting.color[index];
    sum = sum + Triple{ByteToShare(GetRValue(color)), ByteToShare(GetGValue(color)), ByteToShare(GetBValue(color))} *
                    strength;
  }
  return sum;
}

/// `x` and `y` are pixels from the centre.
RGBQUAD PixelAt(const LightingBlock& lighting, double x, double y, double radius) {
  const double distance = std::hypot(x, y);
  const double halo = 1 - Share((distance / radius - 1) / kHaloWidth);
  Triple light = kWhite * (kGlowStrength * lighting.glow * halo * halo);

  // The pixels on the rim are only partly covered.
  if (const double covered = Share(radius - distance); covered > 0) {
    const Triple normal = Triple{x, y, std::sqrt(radius * radius - distance * distance)}.Unit();
    light = light + LightOnSurface(lighting, normal) * covered;
  }
  return {ShareToByte(light.z), ShareToByte(light.y), ShareToByte(light.x), 0};
}

}  // namespace

void DrawLitSphere(CDC& dc, const CRect& rect, const LightingBlock& lighting) {
  const int width = rect.Width();
  const int height = rect.Height();
  const double radius = kRadiusShare * std::min(width, height);

  std::vector<RGBQUAD> pixels;  // the bottom row first
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(PixelAt(lighting, x - width / 2, y - height / 2, radius));
  }

  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = sizeof(RGBQUAD) * CHAR_BIT;
  SetDIBitsToDevice(dc, rect.left, rect.top, width, height, 0, 0, 0, height, pixels.data(), &format, DIB_RGB_COLORS);
}

void DrawLightMark(CDC& dc, const CRect& rect, const LightingBlock& lighting, int index, int dpi) {
  const double size = kMarkRadius + kMarkGrowth * Limited(lighting.z[index] / kFarthestPosition);
  const int radius = MulDiv(std::lround(size), dpi, USER_DEFAULT_SCREEN_DPI);
  const int reach = std::min(rect.Width(), rect.Height()) / 2 - radius;
  const CPoint centre =
      rect.CenterPoint() + CSize(std::lround(reach * Limited(lighting.x[index] / kFarthestPosition)),
                                 -std::lround(reach * Limited(lighting.y[index] / kFarthestPosition)));

  const CPen outline(PS_SOLID, 1, kMarkOutline);
  const CBrush fill(lighting.color[index]);
  const ScopedSelection pen(dc, outline);
  const ScopedSelection brush(dc, fill);
  dc.Ellipse(CRect(centre, centre).Inflated(radius, radius));
}
