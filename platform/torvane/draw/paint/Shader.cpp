/*
 * Works out a paint's colour pixel by pixel. The constructor settles on one source: first a
 * pattern if the paint has one, then an effect, which takes over unless its image is empty. At
 * asks Unlit for the colour of that source and lightens or darkens the result. Patterns are
 * anchored at the origin of the coordinates, washes and images at the box. The paint and the
 * Pictures object are only referred to and must outlive the shader.
 */
#include "torvane/draw/paint/Shader.h"

#include "torvane/model/Graph.h"

namespace torvane {
namespace {

/// The Windows hatch styles, in their order.
constexpr std::array<FillPattern, PATTERN_LAST_HATCH> kHatches = {{
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
}};

// Null, for an index outside the known ranges, leaves the paint without a pattern.
const FillPattern* FindPattern(int index) {
  // The engine has no files of the models: each is drawn as one of the bitmap patterns, in turn.
  if (index >= PATTERN_FIRST_MODEL) return &kFillPatterns[(index - PATTERN_FIRST_MODEL) % std::size(kFillPatterns)];
  if (index < PATTERN_FIRST_HATCH || index > PATTERN_LAST_BITMAP) return nullptr;
  return index <= PATTERN_LAST_HATCH ? &kHatches[index - PATTERN_FIRST_HATCH]
                                     : &kFillPatterns[index - PATTERN_FIRST_BITMAP];
}

/// Never negative, unlike the % operator.
int Wrapped(int value, int period) { return (value % period + period) % period; }

bool IsForeground(const FillPattern& pattern, int x, int y) {
  constexpr int kSide = std::tuple_size_v<FillPattern>;
  // The highest bit is the leftmost pixel, so in a row of 8 the value 0x80 sets x = 0.
  return pattern[Wrapped(y, kSide)] >> (kSide - 1 - Wrapped(x, kSide)) & 1;
}

// With tiles of 10, positions 10 to 19 are odd, and so are -10 to -1.
bool IsInOddTile(int position, int tileSize) { return Wrapped(position, 2 * tileSize) >= tileSize; }

// Rounds to the nearest step: 0.25 gives 64.
int Weight(double fraction) { return static_cast<int>(std::clamp(fraction, 0.0, 1.0) * Pixel::kFull + 0.5); }

}  // namespace

Shader::Shader(const Paint& paint, const Box& box, std::optional<Size> tile, Pictures& pictures)
    : m_paint(paint), m_box(box), m_pattern(FindPattern(paint.pattern)) {
  if (m_pattern) m_source = Source::Pattern;
  if (paint.effect) UseEffect(tile, pictures);
}

void Shader::UseEffect(std::optional<Size> tile, Pictures& pictures) {
  const SfxRecord& effect = *m_paint.effect;
  // A level or upright line has bounds without an area.
  m_box.right = std::max(m_box.right, m_box.left + 1);
  // WashPosition and PicturePixel divide by these sides.
  m_box.bottom = std::max(m_box.bottom, m_box.top + 1);

  if (effect.type == SFX_WASH) {
    m_source = Source::Wash;
    m_direction = Rotated({1, 0}, -effect.wash.angle);
    // With this scale a linear blend spans the box exactly from corner to corner at any angle: at
    // (0.5, 0.5) the corners (0, 0) and (1, 1) come out as 0 and 1.
    m_direction = m_direction * (1 / (std::abs(m_direction.x) + std::abs(m_direction.y)));
  } else if (m_paint.picture) {
    const bool stretched = effect.picture.placement == PICTURE_STRETCHED;
    m_image = stretched ? &pictures.Metafile(*m_paint.picture, tile.value_or(m_box.Extent()))
                        : &pictures.Texture(*m_paint.picture);
    // An empty image keeps the pattern or plain colour chosen before.
    if (!m_image->IsEmpty()) m_source = stretched ? Source::Picture : Source::Texture;
    m_tile = tile.value_or(m_box.Extent());
  }
}

Pixel Shader::At(int x, int y) const {
  const Pixel pixel = Unlit(x, y);
  const double light = m_paint.light;
  if (light == 1) return pixel;
  // Channels are premultiplied, so white at this alpha is the alpha itself. A light of 1.25 goes a
  // quarter of the way there, 0.75 a quarter of the way to black.
  const std::uint8_t extreme = light < 1 ? 0 : pixel.alpha;
  return pixel.Towards({extreme, extreme, extreme, pixel.alpha}, Weight(std::abs(light - 1)));
}

Pixel Shader::Unlit(int x, int y) const {
  switch (m_source) {
    case Source::Pattern:
      return Pixel::Opaque(IsForeground(*m_pattern, x, y) ? m_paint.color : m_paint.patternBackground);
    case Source::Wash: {
      const SfxWash& wash = m_paint.effect->wash;
      return Pixel::Opaque(ToColorRef(wash.startColor))
          .Towards(Pixel::Opaque(ToColorRef(wash.endColor)), Weight(WashPosition(x, y)));
    }
    case Source::Texture: return TexturePixel(x, y);
    case Source::Picture: return PicturePixel(x, y);
    default: return Pixel::Opaque(m_paint.color);
  }
}

/// 0 at the wash's centre, 1 at the place of the box that is farthest from it.
double Shader::WashPosition(int x, int y) const {
  const SfxWash& wash = m_paint.effect->wash;
  // Takes the middle of the pixel, in shares of the box.
  const Point place{(x + 0.5 - m_box.left) / m_box.Width(), (y + 0.5 - m_box.top) / m_box.Height()};
  const Point center{wash.offsetX / 100.0, wash.offsetY / 100.0};
  // From 0.2 the farther side is 0.8 away.
  const auto farthest = [](double from) { return std::max(from, 1 - from); };
  const Point reach{farthest(center.x), farthest(center.y)};

  if (wash.washType == WASH_CIRCULAR) return (place - center).Length() / reach.Length();
  if (wash.washType == WASH_RECTANGULAR) {
    const Point offset = Rotated(place - center, wash.angle);
    // Turning can carry a corner beyond 1; Weight clamps that.
    return std::max(std::abs(offset.x) / reach.x, std::abs(offset.y) / reach.y);
  }
  // The offsets count from where the blend starts, so that 0 gives a plain blend at every angle.
  const double along = 0.5 + (place.x - 0.5) * m_direction.x + (place.y - 0.5) * m_direction.y;
  const double start = center.x * std::abs(m_direction.x) + center.y * std::abs(m_direction.y);
  // Offsets of 50 start the blend in the middle, so it runs from 1 down to 0 and back to 1.
  return std::abs(along - start) / farthest(start);
}

Pixel Shader::TexturePixel(int x, int y) const {
  const SfxPicture& texture = m_paint.effect->picture;
  x -= static_cast<int>(m_box.left);
  y -= static_cast<int>(m_box.top);
  // Every second row of tiles is moved by half a tile, as in a wall.
  if (texture.placement == PICTURE_BRICKS_HORIZONTAL && IsInOddTile(y, m_image->height)) x += m_image->width / 2;
  if (texture.placement == PICTURE_BRICKS_VERTICAL && IsInOddTile(x, m_image->width)) y += m_image->height / 2;
  // The first tile is flipped, and each is the reverse of the one before.
  return Flipped(x, y, (texture.flip & FLIP_HORIZONTAL) && !IsInOddTile(x, m_image->width),
                 (texture.flip & FLIP_VERTICAL) && !IsInOddTile(y, m_image->height));
}

Pixel Shader::PicturePixel(int x, int y) const {
  const short flip = m_paint.effect->picture.flip;
  const double column = (x + 0.5 - m_box.left) / m_tile.width * m_image->width;
  // Rows count from the bottom of the box, so repeated pictures stack upwards and a partial one is
  // at the top. The values are negative inside the box, hence floor: -0.5 must become -1, the last
  // row, and a cast alone would give 0.
  const double row = (y + 0.5 - m_box.bottom) / m_tile.height * m_image->height;
  return Flipped(static_cast<int>(std::floor(column)), static_cast<int>(std::floor(row)), flip & FLIP_HORIZONTAL,
                 flip & FLIP_VERTICAL);
}

Pixel Shader::Flipped(int x, int y, bool horizontally, bool vertically) const {
  // -1 - x mirrors without a shift: column 0 becomes -1, which wraps to the last column.
  return m_image->At(Wrapped(horizontally ? -1 - x : x, m_image->width),
                     Wrapped(vertically ? -1 - y : y, m_image->height));
}

}  // namespace torvane
