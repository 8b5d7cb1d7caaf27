/*
 * Works out how the chart's lights change the paint of a face. The constructor reduces the
 * settings to shares from 0 to 1 and keeps only the lights that are on. Illumination sums their
 * effect for a normal, and Shade splits that sum into a brightness and a tint of the paint.
 */
#include "torvane/draw/solid/Lighting.h"

#include "torvane/model/Graph.h"

namespace torvane {
namespace {

constexpr Vector3 kWhite{1, 1, 1};
constexpr Vector3 kTowardsViewer{0, 0, 1};
constexpr double kMaxShininess = 40;

/// What each kind of light adds at its strongest.
constexpr double kDirectStrength = 0.5;
constexpr double kBouncedStrength = 0.35;
constexpr double kGlowStrength = 0.5;
constexpr double kHighlightStrength = 0.6;
constexpr double kHighlightSharpness = 6;

/// Short of white, so that an overlit chart keeps its shapes.
constexpr double kBrightest = 1.7;

// A NaN fails the comparison and so gives 0 as well.
double Share(double value) { return value > 0 ? std::min(value, 1.0) : 0; }

}  // namespace

// The glow has no direction, so it is folded into the ambient light, which can reach 1 + 0.5 =
// 1.5.
Lighting::Lighting(const Graph& graph)
    : m_ambient(Share(graph.Get(ATTR_AMBIENT_LIGHT)) + kGlowStrength * Share(graph.Get(ATTR_LIGHT_GLOW))),
      m_radiosity(Share(graph.Get(ATTR_RADIOSITY))),
      m_shininess(Share(graph.Get(ATTR_MATERIAL).shininess / kMaxShininess)) {
  for (const Attr<LightRecord> attribute : {ATTR_LIGHT_1, ATTR_LIGHT_2, ATTR_LIGHT_3}) {
    const LightRecord light = graph.Get(attribute);
    if (!light.on) continue;
    m_lights.push_back(
        {Vector3{light.x, light.y, light.z}.Unit(), {Share(light.red), Share(light.green), Share(light.blue)}});
  }
}

Vector3 Lighting::Illumination(Vector3 normal) const {
  Vector3 sum = kWhite * m_ambient;
  for (const Light& light : m_lights) {
    const double direct = Share(Dot(normal, light.direction));
    // The highlight peaks where the normal lies halfway between the light and the viewer. The
    // viewer's direction is fixed, which is why normals must come in the viewer's axes.
    const double mirrored = Share(Dot(normal, (light.direction + kTowardsViewer).Unit()));
    sum = sum + light.color * (kDirectStrength * direct + kBouncedStrength * m_radiosity * (1 - direct) +
                               kHighlightStrength * m_shininess * std::pow(mirrored, kHighlightSharpness));
  }
  return sum;
}

Paint Lighting::Shade(Paint paint, Vector3 normal, double contrast) const {
  const Vector3 light = Mix(kWhite, Illumination(normal), contrast);
  const double level = std::max({light.x, light.y, light.z});
  paint.light = std::min(level, kBrightest);
  // The strongest channel sets the brightness and the others scale against it, so no channel
  // grows: light of 1.2, 0.9 and 0.6 gives level 1.2 and factors 1, 0.75 and 0.5. At level 0 the
  // colour stays as it is, which avoids a division by zero.
  if (level > 0) {
    const auto tinted = [level](BYTE channel, double share) { return std::lround(channel * share / level); };
    paint.color = RGB(tinted(GetRValue(paint.color), light.x), tinted(GetGValue(paint.color), light.y),
                      tinted(GetBValue(paint.color), light.z));
  }
  return paint;
}

}  // namespace torvane
