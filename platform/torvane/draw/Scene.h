#pragma once

#include <windows.h>

#include <torvane/drawenv.h>
#include <torvane/records.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "torvane/draw/Geometry.h"
#include "torvane/model/AttributeStore.h"
#include "torvane/model/Element.h"

namespace torvane {

class Graph;

/// The virtual rectangle runs from -kVirtualLimit to kVirtualLimit both ways, with y growing upwards.
constexpr int kVirtualLimit = TV_VIRTUAL_EXTENT;

/// From a page of `size` to the virtual rectangle that covers it, and back.
POINT PageToVirtual(Point point, Size size);
Point VirtualToPage(POINT point, Size size);

/// The pixels that a chart is painted with for a destination: fewer than it has when it is very large.
Size PageSizeFor(Size destination);

/// What an area, a line or a text is coloured with. The effect goes before the pattern.
struct Paint {
  bool visible = false;
  COLORREF color = 0;
  short pattern = 0;  ///< 0 solid, 1 to 6 hatches, 7 to 55 bitmaps
  COLORREF patternBackground = RGB(255, 255, 255);
  std::shared_ptr<const SfxRecord> effect{};
  std::shared_ptr<const Bytes> picture{};  ///< the file that the effect names
  double light = 1;                        ///< below 1 towards black, from 1 to 2 towards white
  double opacity = 1;

  static Paint Solid(COLORREF color) { return {.visible = true, .color = color}; }
  static double Opacity(short stored) { return std::clamp(stored / double{OPACITY_FULL}, 0.0, 1.0); }
  bool IsPlain() const { return visible && pattern == PATTERN_SOLID && !effect; }
  Paint Lit(double newLight) const {
    Paint lit = *this;
    lit.light = newLight;
    return lit;
  }
  /// Takes a copy of the effect, and the file it names from `graph` if that has it, else from the disk.
  void SetEffect(const SfxRecord& record, const Graph* graph);
};

struct Stroke {
  Paint paint = Paint();
  double width = 1;
  short dash = 0;  ///< 0 solid, 1 to 15 the dash styles
};

/// A halo around a shape; none when the radius is 0.
struct Glow {
  enum class Mode { Outer, Inner, Both };

  COLORREF color = 0;
  double radius = 0;
  Mode mode = Mode::Outer;

  friend bool operator==(const Glow&, const Glow&) = default;
};

struct Font {
  std::wstring face;
  int height = 0;  ///< of the em, in pixels
  bool bold = false;
  bool italic = false;
  BYTE pitchAndFamily = 0;  ///< chooses the substitute for a face that is not installed
  BYTE charSet = DEFAULT_CHARSET;

  friend auto operator<=>(const Font&, const Font&) = default;
};

enum class TextAlignment { Left, Center, Right };

/// -1, 0 or 1, from left to right.
constexpr double AlignmentSide(TextAlignment alignment) { return static_cast<int>(alignment) - 1; }

/// The lines of a text shape; they are centred as a block on the shape's corners.
struct TextBlock {
  std::vector<std::wstring> lines;
  Font font;
  Size size;         ///< before turning
  double angle = 0;  ///< degrees, counter-clockwise
  TextAlignment alignment = TextAlignment::Center;
};

enum class ShapeKind {
  Polygon,  ///< filled with `fill` and outlined with `stroke`
  Line,     ///< open, drawn with `stroke`
  Text,     ///< `text` in `fill`; the points are the four corners of its box
};

struct Shape {
  Element element{};
  ShapeKind kind = ShapeKind::Polygon;
  Path points{};
  Paint fill = Paint();
  Stroke stroke = Stroke();
  Glow glow{};
  std::shared_ptr<const TextBlock> text{};
  std::optional<Box> clip{};
  /// What a wash or a picture is stretched over, when that is not the shape's own bounds.
  std::optional<Box> effectBox{};
  /// The size of one copy of a picture that repeats from the bottom left instead of being stretched.
  std::optional<Size> pictureTile{};
  /// For a facet among others: it is painted a little larger, so that no seam shows between neighbours.
  bool seamless = false;

  Box Bounds() const { return BoundsOf(points); }
};

/// A chart laid out for a destination of one size: the shapes to paint, back to front, which are also the detail
/// nodes. Shapes that paint nothing are kept, so that a transparent element can still be selected.
struct Scene {
  Size size;
  std::vector<Shape> shapes;
  Box plot;    ///< the chart frame
  Box legend;  ///< empty without a legend

  Point FromVirtual(POINT point) const { return VirtualToPage(point, size); }
  POINT ToVirtual(Point point) const { return PageToVirtual(point, size); }
  /// As in every virtual rectangle, top is greater than bottom.
  RECT ToVirtual(const Box& box) const;
};

/// Lays the chart out for a destination of `size` pixels.
Scene LayOutChart(const Graph& graph, Size size);

/// The scene that the graph keeps, laid out anew when the graph has changed or `size` is another.
std::shared_ptr<const Scene> SceneOf(Graph& graph, Size size);

/// The same at the size last drawn, or at the document's size when the graph was never drawn.
std::shared_ptr<const Scene> SceneOf(Graph& graph);

}  // namespace torvane
