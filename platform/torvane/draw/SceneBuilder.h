#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "torvane/draw/Scene.h"
#include "torvane/draw/paint/Fonts.h"
#include "torvane/format/NumberText.h"
#include "torvane/model/Graph.h"

namespace torvane {

/// A text that is styled and measured, and waits for its place.
struct Label {
  Element element;
  TextBlock block;
  Paint paint;
  short frame = FRAME_NONE;
  double padding = 0;            ///< between the text and the outside of its frame
  bool shortened = false;        ///< the whole text did not fit
  bool standsOut = false;        ///< its colour was chosen for the fill that it stands on
  std::optional<COLORREF> halo;  ///< clears the letters of the lines and fills behind them

  bool IsEmpty() const { return block.lines.empty(); }
  /// The upright box that it needs, turned and framed.
  Size Extent() const;
  /// Its box when it stands next to `anchor`. `side` says where: {0, 0} centred on it, {1, 0} to its right,
  /// {0, -1} above it, and anything between.
  Box BoxAt(Point anchor, Point side = {}) const;
};

/// What a chart family lays itself out with: it styles shapes by the graph's attributes and adds them to the scene.
/// A reference to an added shape is good until the next one is added.
class SceneBuilder {
 public:
  SceneBuilder(const Graph& graph, Size size);

  const Graph& GetGraph() const { return m_graph; }
  Box Page() const { return {0, 0, m_scene.size.width, m_scene.size.height}; }
  /// Pixels for a length in points. On a small page they shrink no further than stays readable.
  double Points(double points) const { return points * m_pixelsPerPoint; }

  /// The element's own look, with the colour mode and its opacity applied.
  Paint FillOf(Element element) const;
  Stroke StrokeOf(Element element) const;

  Shape& Add(Shape shape);
  /// `light` shades the fill as in Paint.
  Shape& AddPolygon(Element element, Path points, double light = 1);
  Shape& AddBox(Element element, const Box& box);
  Shape& AddLine(Element element, Path points);
  /// A marker `size` pixels across, in one of the marker shapes.
  void AddMarker(Element element, Point center, double size, short markerShape);
  /// The marker in the shape and size that the element's series has.
  void AddMarker(Element element, Point center);
  double MarkerSize(Element element) const;
  /// The sloping rim of a box, if the marker shape is one that has a rim.
  void AddRiserBevel(Element element, const Box& box, short markerShape);
  /// A box with the element's fill and a frame in one of the frame styles, turned by `angle` around its centre.
  void AddFramedBox(Element element, const Box& box, short frameStyle, double angle = 0);
  /// The room that a frame style takes inside its box.
  double FrameWidth(Element element, short frameStyle) const;

  /// Styles and measures a text. One that is wider than `maxWidth` is wrapped into at most `maxLines`, then cut
  /// short. `angle` holds unless the element has an orientation of its own.
  Label MakeLabel(Element element, std::wstring_view text, double maxWidth = HUGE_VAL, int maxLines = 1,
                  double angle = 0) const;
  /// A number in the format of `formatAttribute`, and in the colour which that format gives it.
  Label MakeNumberLabel(Element element, double value, short formatAttribute) const;
  std::wstring FormatNumber(double value, short formatAttribute) const;
  /// Gives a label that stands on `background` white text where its own would not show, unless that is the user's.
  void KeepLegible(Label& label, const Paint& background) const;
  /// Adds the label as Label::BoxAt places it, moved onto the page if need be.
  void AddLabel(const Label& label, Point anchor, Point side = {});
  /// The same unless it would overlap a label added before.
  bool AddLabelIfFree(const Label& label, Point anchor, Point side = {});
  /// The same for a label that may come to stand on the data: it is kept legible on whatever is behind it.
  void AddLegibleLabel(Label label, Point anchor, Point side = {});

  bool ShowsDataLabels(int series) const;
  /// The data label of a point outside pies and funnels: its value, its series' name or both. Empty when not shown.
  Label MakeDataLabel(Element element, double value) const;
  Label MakeDataLabel(Element element, const NumberText& value) const;

  void SetPlot(const Box& plot) { m_scene.plot = plot; }
  void SetLegend(const Box& legend) { m_scene.legend = legend; }

  Scene Finish() &&;

 private:
  /// What a paint is made of: the fill of an area, or that of a text's letters. Both take the element's opacity.
  struct PaintAttributes {
    Attr<short> mode;
    Attr<EngineColor> color;
    Attr<short> pattern;
    Attr<EngineColor> patternBackground;
    Attr<SfxRecord> effect;
  };
  static constexpr PaintAttributes kAreaPaint{ATTR_FILL_MODE, ATTR_FILL_COLOR, ATTR_FILL_PATTERN,
                                              ATTR_PATTERN_BACKGROUND, ATTR_FILL_EFFECT};
  static constexpr PaintAttributes kTextPaint{ATTR_TEXT_MODE, ATTR_TEXT_COLOR, ATTR_TEXT_PATTERN,
                                              ATTR_TEXT_PATTERN_BACKGROUND, ATTR_TEXT_EFFECT};

  Paint PaintOf(Element element, const PaintAttributes& attributes) const;
  void AddBevel(Element element, const Path& outer, const Path& inner, bool raised);
  Font FontOf(Element element) const;
  Box BoxOnPage(const Label& label, Point anchor, Point side) const;

  const Graph& m_graph;
  mutable Fonts m_fonts;
  Scene m_scene;
  double m_pixelsPerPoint;
  std::vector<Box> m_labelBoxes;
};

}  // namespace torvane
