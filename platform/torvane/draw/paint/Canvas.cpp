/*
 * Paints shapes in the order given onto an off-screen surface that holds premultiplied alpha. Each
 * fill, stroke or glow first becomes a mask of pixel cover, cut to the shape's clip and the page,
 * and is then blended with its paint. Consecutive shapes that share a glow are gathered into one
 * silhouette, so the glow surrounds them as a whole. The finished surface is laid over a device by
 * its alpha.
 */
#include "torvane/draw/paint/Canvas.h"

#include "torvane/draw/paint/Outline.h"
#include "torvane/draw/paint/Shader.h"

namespace torvane {
namespace {

/// `above` at a strength of `cover`, over `below`.
Pixel Over(Pixel below, Pixel above, int cover) {
  // Colors are premultiplied, so what is below is faded by the alpha of `above` and the two are
  // simply summed; the cap catches a sum that rounding pushes past full. Partial cover then goes
  // only part of the way from the old pixel to that result.
  if (above.alpha == Pixel::kFull) return cover == Pixel::kFull ? above : below.Towards(above, cover);
  const Pixel left = below.Towards({}, above.alpha);
  const auto sum = [](int a, int b) { return static_cast<std::uint8_t>(std::min(a + b, Pixel::kFull)); };
  const Pixel whole{sum(left.blue, above.blue), sum(left.green, above.green), sum(left.red, above.red),
                    sum(left.alpha, above.alpha)};
  return below.Towards(whole, cover);
}

/// A line is a whole pixel wide at the least; a thinner one is painted paler instead.
Paint PaintOf(const Stroke& stroke) {
  constexpr double kFaintest = 0.4;
  Paint paint = stroke.paint;
  // A width of 0.5 gives 0.4 + 0.6 * 0.5, or 0.7 of the opacity. This goes with StrokeMask, which
  // widens the same line to one pixel.
  paint.opacity *= std::lerp(kFaintest, 1.0, std::clamp(stroke.width, 0.0, 1.0));
  return paint;
}

/// The faces of an element glow as one body, and so do the pieces of a series that follow one another.
bool GlowTogether(const Shape& a, const Shape& b) {
  return a.element.object == b.element.object && a.element.series == b.element.series && a.glow == b.glow;
}

bool HasFill(const Shape& shape) { return shape.fill.visible && shape.kind != ShapeKind::Line; }
bool HasStroke(const Shape& shape) { return shape.stroke.paint.visible && shape.kind != ShapeKind::Text; }

}  // namespace

// The surface is rounded up to whole pixels, just as masks are. A mask cut to the page therefore
// cannot reach past the surface, which Blend relies on when it writes without a check.
Canvas::Canvas(Size size)
    : m_page{0, 0, size.width, size.height},
      m_surface(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))) {}

void Canvas::Draw(std::span<const Shape> shapes) {
  while (!shapes.empty()) {
    const Shape& first = shapes.front();
    size_t count = 1;
    // Only direct neighbors are joined, because gathering shapes from further on would change
    // which one is painted on top.
    if (first.glow.radius > 0) {
      while (count < shapes.size() && GlowTogether(shapes[count], first)) ++count;
      DrawGlowing(shapes.first(count), first.glow);
    } else {
      DrawPlain(first);
    }
    shapes = shapes.subspan(count);
  }
}

bool Canvas::CopyTo(HDC dc, const RECT& destination) const {
  constexpr BLENDFUNCTION kByAlpha{AC_SRC_OVER, 0, Pixel::kFull, AC_SRC_ALPHA};
  return AlphaBlend(dc, destination.left, destination.top, destination.right - destination.left,
                    destination.bottom - destination.top, m_surface.Dc(), 0, 0, m_surface.Width(), m_surface.Height(),
                    kByAlpha);
}

Box Canvas::ClipOf(const Shape& shape) const { return shape.clip.value_or(m_page).Intersection(m_page); }

Mask Canvas::FillMask(const Shape& shape) {
  const Box clip = ClipOf(shape);
  if (shape.kind == ShapeKind::Text) return m_fonts.Render(*shape.text, shape.Bounds().Center(), clip);

  const Mask inside = Mask::OfPolygons({&shape.points, 1}, clip);
  // Two faces that each half cover a shared pixel would leave a quarter of the background showing.
  // The added outline makes them overlap instead. Translucent fills go without it, since an
  // overlap painted twice would show as a denser line.
  if (!shape.seamless || shape.fill.opacity < 1) return inside;
  Mask grown = Mask::OfPolygons(Outline(shape.points, true, 1, 0), clip);
  grown.Add(inside);
  return grown;
}

Mask Canvas::StrokeMask(const Shape& shape) const {
  const bool closed = shape.kind == ShapeKind::Polygon;
  return Mask::OfPolygons(Outline(shape.points, closed, std::max(shape.stroke.width, 1.0), shape.stroke.dash),
                          ClipOf(shape));
}

Mask Canvas::Silhouette(std::span<const Shape> shapes, double margin) {
  Box bounds = shapes.front().Bounds();
  for (const Shape& shape : shapes) bounds = bounds.Union(shape.Bounds().Inflated(shape.stroke.width));
  // Adding to a mask drops whatever lies outside its area, so the area must be large enough from
  // the start, with the margin as room for the halo.
  Mask silhouette(bounds.Inflated(margin).Intersection(m_page));
  for (const Shape& shape : shapes) {
    if (HasFill(shape)) silhouette.Add(FillMask(shape));
    if (HasStroke(shape)) silhouette.Add(StrokeMask(shape));
  }
  return silhouette;
}

void Canvas::DrawGlowing(std::span<const Shape> shapes, const Glow& glow) {
  const Mask body = Silhouette(shapes, 2 * glow.radius);
  const Paint paint = Paint::Solid(glow.color);
  if (glow.mode != Glow::Mode::Inner) {
    Mask halo = body.Halo(glow.radius);
    // The halo is taken off the body so that it does not shine through translucent fills. It is
    // painted before the shapes, the inner one after them, or their fills would hide it.
    halo.Subtract(body);
    Blend(halo, paint, shapes.front());
  }
  for (const Shape& shape : shapes) DrawPlain(shape);
  if (glow.mode != Glow::Mode::Outer) {
    // An inner glow is the halo of everything around the body, kept only where it falls inside. It
    // needs the uncovered margin of the silhouette to spread from.
    const Mask outside = body.Inverted();
    Mask halo = outside.Halo(glow.radius / 2);
    halo.Subtract(outside);
    Blend(halo, paint, shapes.front());
  }
}

void Canvas::DrawPlain(const Shape& shape) {
  if (HasFill(shape)) Blend(FillMask(shape), shape.fill, shape);
  if (HasStroke(shape)) Blend(StrokeMask(shape), PaintOf(shape.stroke), shape);
}

void Canvas::Blend(const Mask& mask, const Paint& paint, const Shape& shape) {
  const Shader shader(paint, shape.effectBox.value_or(shape.Bounds()), shape.pictureTile, m_pictures);
  const int opacity = std::lround(std::clamp(paint.opacity, 0.0, 1.0) * Pixel::kFull);
  const RECT& area = mask.Area();
  // A solid paint has the same color everywhere, so it is looked up once and not for each pixel.
  const Pixel solid = shader.At(area.left, area.top);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const int cover = mask.At(x, y) * opacity / Pixel::kFull;
      if (cover == 0) continue;
      Pixel& pixel = m_surface.At(x, y);
      pixel = Over(pixel, shader.IsSolid() ? solid : shader.At(x, y), cover);
    }
  }
}

}  // namespace torvane
