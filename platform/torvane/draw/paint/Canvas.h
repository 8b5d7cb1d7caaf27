#pragma once

#include <span>

#include "torvane/draw/Scene.h"
#include "torvane/draw/paint/Fonts.h"
#include "torvane/draw/paint/Pictures.h"

namespace torvane {

/// Paints shapes off screen, with smooth edges and translucency, and then lays them over a device.
class Canvas {
 public:
  explicit Canvas(Size size);

  void Draw(std::span<const Shape> shapes);
  /// What no shape covers stays as it is on the device.
  bool CopyTo(HDC dc, const RECT& destination) const;

 private:
  Box ClipOf(const Shape& shape) const;
  Mask FillMask(const Shape& shape);
  Mask StrokeMask(const Shape& shape) const;
  Mask Silhouette(std::span<const Shape> shapes, double margin);

  void DrawGlowing(std::span<const Shape> shapes, const Glow& glow);
  void DrawPlain(const Shape& shape);
  void Blend(const Mask& mask, const Paint& paint, const Shape& shape);

  Box m_page;
  Surface m_surface;
  Fonts m_fonts;
  Pictures m_pictures;
};

}  // namespace torvane
