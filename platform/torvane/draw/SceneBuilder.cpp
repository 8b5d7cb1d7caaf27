// The areas and lines of a scene; its texts are in SceneBuilderText.cpp.

#include "torvane/draw/SceneBuilder.h"

#include "torvane/draw/MarkerShapes.h"
#include "torvane/model/Defaults.h"

namespace torvane {
namespace {

constexpr double kBevelPoints = 2;
constexpr COLORREF kUnfilledBevel = RGB(0xC0, 0xC0, 0xC0);

// Takes the document's true scale, capped at 20, unless that falls to the readable floor or below.
// The floor is 1 for pages of 220 by 165 and more, and shrinks below that: 110 by 82.5 gives 0.5.
double PixelsPerPoint(const Graph& graph, Size page) {
  // Down to this page a point stays a pixel, so that a preview is readable. Thumbnails shrink as a whole.
  constexpr Size kSmallestReadable{220, 165};
  constexpr double kMostPixels = 20;
  const auto fit = [page](double width, double height) { return std::min(page.width / width, page.height / height); };

  const Document::Size document = graph.Content().size;
  const double exact = fit(document.width, document.height) * kDocumentUnitsPerPoint;
  const double readable = std::min(fit(kSmallestReadable.width, kSmallestReadable.height), 1.0);
  return exact > readable ? std::min(exact, kMostPixels) : readable;
}

/// Keeps wild values from the painter.
void Tame(Path& points) {
  constexpr double kFarOutside = 1e5;
  // NaN must go first, because std::clamp would let it through; infinities end at the limit. A
  // shape that loses all its points here is removed in Finish.
  std::erase_if(points, [](Point point) { return std::isnan(point.x) || std::isnan(point.y); });
  for (Point& point : points) {
    point = {std::clamp(point.x, -kFarOutside, kFarOutside), std::clamp(point.y, -kFarOutside, kFarOutside)};
  }
}

Glow::Mode GlowModeOf(short stored) {
  if (stored == GLOW_INNER) return Glow::Mode::Inner;
  return stored == GLOW_BOTH ? Glow::Mode::Both : Glow::Mode::Outer;
}

}  // namespace

// Keeps a reference to the graph, which must outlive the builder.
SceneBuilder::SceneBuilder(const Graph& graph, Size size)
    : m_graph(graph), m_pixelsPerPoint(PixelsPerPoint(graph, size)) {
  m_scene.size = size;
}

Paint SceneBuilder::PaintOf(Element element, const PaintAttributes& attributes) const {
  Paint paint{.visible = m_graph.Get(attributes.mode, element) == PAINT_COLOR,
              .color = ToColorRef(m_graph.Get(attributes.color, element)),
              .pattern = m_graph.Get(attributes.pattern, element),
              .patternBackground = ToColorRef(m_graph.Get(attributes.patternBackground, element)),
              .opacity = Paint::Opacity(m_graph.Get(ATTR_FILL_OPACITY, element))};
  // Does not depend on the mode, so an invisible paint can still carry an effect.
  paint.SetEffect(m_graph.Get(attributes.effect, element), &m_graph);
  return paint;
}

Paint SceneBuilder::FillOf(Element element) const { return PaintOf(element, kAreaPaint); }

Stroke SceneBuilder::StrokeOf(Element element) const {
  Stroke stroke{.paint = {.visible = m_graph.Get(ATTR_LINE_MODE, element) == PAINT_COLOR,
                          .color = ToColorRef(m_graph.Get(ATTR_LINE_COLOR, element)),
                          .opacity = Paint::Opacity(m_graph.Get(ATTR_LINE_OPACITY, element))},
                .width = std::max(Points(m_graph.LinePoints(element)), 0.0)};
  stroke.paint.SetEffect(m_graph.Get(ATTR_LINE_EFFECT, element), &m_graph);

  // One attribute holds the dash styles and, beyond them, the fill patterns.
  const short style = m_graph.Get(ATTR_LINE_PATTERN, element);
  if (style < LINE_STYLE_COUNT) {
    stroke.dash = style;
  } else {
    // The number is kept as stored, without subtracting the dash styles, and dash stays 0.
    stroke.paint.pattern = style;
    stroke.paint.patternBackground = ToColorRef(m_graph.Get(ATTR_PATTERN_BACKGROUND, element));
  }
  return stroke;
}

// The polygon, line and bevel methods all end here, so points are tamed and the glow is looked up
// in one place. The order of calls is the painting order, with the first shape at the back.
Shape& SceneBuilder::Add(Shape shape) {
  Tame(shape.points);
  const Element element = shape.element;
  if (element.IsSelectable() && m_graph.Get(ATTR_GLOW, element)) {
    const int thickness =
        std::clamp<int>(m_graph.Get(ATTR_GLOW_THICKNESS, element), MIN_GLOW_THICKNESS, MAX_GLOW_THICKNESS);
    shape.glow = {ToColorRef(m_graph.Get(ATTR_GLOW_COLOR, element)), Points(thickness),
                  GlowModeOf(m_graph.Get(ATTR_GLOW_MODE, element))};
  }
  return m_scene.shapes.emplace_back(std::move(shape));
}

Shape& SceneBuilder::AddPolygon(Element element, Path points, double light) {
  return Add({.element = element,
              .points = std::move(points),
              .fill = FillOf(element).Lit(light),
              .stroke = StrokeOf(element)});
}

Shape& SceneBuilder::AddBox(Element element, const Box& box) { return AddPolygon(element, box.Snapped().Corners()); }

Shape& SceneBuilder::AddLine(Element element, Path points) {
  return Add({.element = element, .kind = ShapeKind::Line, .points = std::move(points), .stroke = StrokeOf(element)});
}

void SceneBuilder::AddMarker(Element element, Point center, double size, short markerShape) {
  AddPolygon(element, MarkerOutline(markerShape, center, size));
  // Rounds and snaps the same square as MarkerOutline does for the beveled shapes, so the rim
  // meets the marker's edge.
  AddRiserBevel(element, Box::Around(center, {std::ceil(size), std::ceil(size)}).Snapped(), markerShape);
}

void SceneBuilder::AddMarker(Element element, Point center) {
  AddMarker(element, center, MarkerSize(element), m_graph.Get(ATTR_MARKER_SHAPE, element));
}

double SceneBuilder::MarkerSize(Element element) const {
  constexpr double kStoredPerPoint = 100;
  // Stored in hundredths of a point: 700 is 7 points. The result is at least 1 pixel, however
  // small the page.
  return std::max(Points(m_graph.Get(ATTR_MARKER_SIZE, element) / kStoredPerPoint), 1.0);
}

void SceneBuilder::AddRiserBevel(Element element, const Box& box, short markerShape) {
  if (markerShape != MARKER_BEVELED_BOX && markerShape != MARKER_REVERSE_BEVELED_BOX) return;
  constexpr double kWidestBevel = 0.25;  // of the box's width and height, so that its face keeps half of each
  // At 1 pixel per point the rim is 2 pixels wide, but in a box 4 high it narrows to 1, leaving 2
  // for the face.
  const double width =
      std::min({std::round(Points(kBevelPoints)), box.Width() * kWidestBevel, box.Height() * kWidestBevel});
  AddBevel(element, box.Corners(), box.Inflated(-width).Corners(), markerShape == MARKER_BEVELED_BOX);
}

// Draws the rim as four facets between matching corners of two paths, which must both run
// clockwise from the box's top left for the lights to fit their sides. A sunken rim takes the
// light of the opposite side, so its top gets 0.55 and its bottom 1.6.
void SceneBuilder::AddBevel(Element element, const Path& outer, const Path& inner, bool raised) {
  constexpr std::array kLights = {1.6, 0.7, 0.55, 1.4};  // top, right, bottom, left
  Paint face = FillOf(element);
  // An invisible fill would leave the facets unseen, so they are shaded from grey.
  if (!face.visible) face = Paint::Solid(kUnfilledBevel);
  for (size_t side = 0; side < kLights.size(); ++side) {
    const size_t next = (side + 1) % kLights.size();
    const size_t opposite = (side + 2) % kLights.size();
    // No stroke is given, so the facets have no outline. The shared effectBox lets a wash run
    // across all four instead of starting anew in each.
    Add({.element = element,
         .points = {outer[side], outer[next], inner[next], inner[side]},
         .fill = face.Lit(kLights[raised ? side : opposite]),
         .effectBox = BoundsOf(outer)});
  }
}

double SceneBuilder::FrameWidth(Element element, short frameStyle) const {
  // Lines count as at least 1 whole pixel. With 3 pixels a single frame takes 1.5 and a double one
  // 6.
  const double line = std::max(std::round(Points(m_graph.LinePoints(element))), 1.0);
  switch (frameStyle) {
    case FRAME_NONE: return 0;
    case FRAME_DOUBLE: return 2 * line;
    case FRAME_BEVELED:
    case FRAME_REVERSE_BEVELED: return std::round(Points(kBevelPoints));
    default: return line / 2;
  }
}

void SceneBuilder::AddFramedBox(Element element, const Box& box, short frameStyle, double angle) {
  const Path outer = TurnedCorners(box.Snapped(), angle);
  // Shrunk before turning, so that both outlines stay parallel at any angle.
  const Path inner = TurnedCorners(box.Snapped().Inflated(-FrameWidth(element, frameStyle)), angle);
  // With &= an outline that the element itself hides stays hidden. The returned reference is used
  // at once, before another Add can move the shapes.
  AddPolygon(element, outer).stroke.paint.visible &= frameStyle != FRAME_NONE;
  // Unfilled, or a translucent fill would be painted twice inside.
  if (frameStyle == FRAME_DOUBLE) AddPolygon(element, inner).fill.visible = false;
  if (frameStyle == FRAME_BEVELED || frameStyle == FRAME_REVERSE_BEVELED) {
    AddBevel(element, outer, inner, frameStyle == FRAME_BEVELED);
  }
}

// Must be the last call, on an rvalue, as it moves the scene out of the builder. Suppressed
// elements are dropped only here, so Add can return a reference for them too, and the remaining
// shapes keep their order.
Scene SceneBuilder::Finish() && {
  std::erase_if(m_scene.shapes, [this](const Shape& shape) {
    return shape.points.empty() || (shape.element.IsSelectable() && m_graph.Get(ATTR_SUPPRESSED, shape.element));
  });
  return std::move(m_scene);
}

}  // namespace torvane
