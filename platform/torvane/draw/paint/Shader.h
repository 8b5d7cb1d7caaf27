#pragma once

#include "torvane/draw/FillPatterns.h"
#include "torvane/draw/Scene.h"
#include "torvane/draw/paint/Pictures.h"

namespace torvane {

/// Gives the colour of a paint at each pixel. A texture or picture that cannot be read leaves the plain colour.
class Shader {
 public:
  /// Washes and pictures are stretched over `box`; with a `tile`, a picture of that size repeats instead.
  Shader(const Paint& paint, const Box& box, std::optional<Size> tile, Pictures& pictures);

  bool IsSolid() const { return m_source == Source::Solid; }
  Pixel At(int x, int y) const;

 private:
  enum class Source { Solid, Pattern, Wash, Texture, Picture };

  void UseEffect(std::optional<Size> tile, Pictures& pictures);
  Pixel Unlit(int x, int y) const;
  double WashPosition(int x, int y) const;
  Pixel TexturePixel(int x, int y) const;
  Pixel PicturePixel(int x, int y) const;
  Pixel Flipped(int x, int y, bool horizontally, bool vertically) const;

  const Paint& m_paint;
  Box m_box;
  Source m_source = Source::Solid;
  const FillPattern* m_pattern = nullptr;
  const Image* m_image = nullptr;
  Size m_tile;
  Point m_direction;  ///< of a linear wash, with |x| + |y| = 1
};

}  // namespace torvane
