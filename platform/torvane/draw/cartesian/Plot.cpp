/*
 * Turns axis positions between 0 and 1 into pixels and paints the parts of a chart around its
 * data. The constructor settles the frame first, because walls, grids and later `At` depend on it,
 * and then paints what belongs behind the data. Charts add their shapes after that, while labels
 * and notes are only collected. `Finish` paints what belongs in front and hands over the texts,
 * with data labels last, so it has to follow the data.
 */
#include "torvane/draw/cartesian/Plot.h"

namespace torvane {
namespace {

constexpr double kSplitGap = 0.1;  // of the plot's side

double SplitPosition(const Graph& graph) {
  constexpr int kLeastPercent = 10;
  // Stays between 0.1 and 0.9, so that both data axes keep some length once half the gap is taken
  // off.
  return std::clamp<int>(graph.Get(ATTR_AXIS_SPLIT_POSITION), kLeastPercent, 100 - kLeastPercent) / 100.0;
}

Point DepthOffset(const Graph& graph, const Box& area) {
  constexpr double kDeepest = 0.25;  // of the shorter side
  if (!graph.Get(ATTR_USE_DEPTH)) return {};
  const double depth = std::clamp<int>(graph.Get(ATTR_DEPTH), 0, 100) / 100.0;
  // A depth of 50 in an area of 400 by 300 gives 0.5 * 0.25 * 300 = 37.5 pixels before the
  // rotation. The result is rounded so that shifted copies stay on whole pixels.
  const Point offset =
      Rotated({depth * kDeepest * std::min(area.Width(), area.Height()), 0}, graph.Get(ATTR_DEPTH_DIRECTION));
  return {std::round(offset.x), std::round(offset.y)};
}

/// The colour behind the data, if it is a plain one.
std::optional<COLORREF> PaperColor(const SceneBuilder& builder) {
  const Paint frame = builder.FillOf(OBJ_FRAME);
  const Paint paper = frame.visible ? frame : builder.FillOf(OBJ_BACKGROUND);
  return paper.IsPlain() ? std::optional(paper.color) : std::nullopt;
}

bool StandsOn(const Axis& axis, bool opposite) {
  // For a horizontal axis the right side means the top. Any other value than right or both means
  // the left or the bottom.
  return axis.side == AXIS_SIDE_BOTH || (axis.side == AXIS_SIDE_RIGHT) == opposite;
}

}  // namespace

PlotAxes WithDataAxes(const Graph& graph, Axis base, bool upright) {
  PlotAxes axes{std::move(base), MakeNumericAxis(graph, NumericAxis::Y1)};
  axes.upright = upright;
  if (graph.HasDualAxes()) axes.y2 = MakeNumericAxis(graph, NumericAxis::Y2);
  if (axes.y2 && graph.HasSplitAxes()) {
    // A split at 50 percent starts the first data axis at 0.55 and ends the second at 0.45.
    axes.y1.start = SplitPosition(graph) + kSplitGap / 2;
    axes.y2->end = SplitPosition(graph) - kSplitGap / 2;
  }
  return axes;
}

Plot::Plot(SceneBuilder& builder, const Box& area, PlotAxes axes)
    : m_builder(builder), m_axes(std::move(axes)), m_halo(PaperColor(builder)) {
  // The depth has to be known before the frame is fitted, which leaves room for it.
  if (m_axes.allowsDepth) m_depth = DepthOffset(GetGraph(), area);
  FitInto(area);
  AddWalls();
  if (!GetGraph().Get(ATTR_GRIDS_ON_TOP)) AddGrids(false);
  // With depth the axis lines are part of the scenery behind the data; in a flat chart `Finish`
  // paints them over the data.
  if (m_depth != Point{}) ForEachAxis([this](const Axis& axis) { AddAxisLines(axis); });
}

void Plot::Finish() {
  if (GetGraph().Get(ATTR_GRIDS_ON_TOP)) AddGrids(true);
  if (m_depth == Point{}) ForEachAxis([this](const Axis& axis) { AddAxisLines(axis); });
  AddMarkLines();
  for (const PlacedLabel& text : m_axisTexts) m_builder.AddLabel(text.label, text.anchor, text.side);
  for (const PlacedLabel& text : m_notes) m_builder.AddLabel(text.label, text.anchor, text.side);
  for (const PlacedLabel& text : m_labels) m_builder.AddLabelIfFree(text.label, text.anchor, text.side);
}

template <typename Visit>
void Plot::ForEachAxis(Visit visit) const {
  visit(m_axes.y1);
  if (m_axes.y2) visit(*m_axes.y2);
  visit(m_axes.base);
}

const Axis& Plot::AxisOf(int series) const { return m_axes.y2 && GetGraph().IsOnY2(series) ? *m_axes.y2 : m_axes.y1; }

Point Plot::At(double along, double up) const {
  // In a frame from left 100 and bottom 300, 200 wide and 100 high, `At(0.25, 0.5)` is (150, 250)
  // upright and (200, 275) sideways.
  if (!m_axes.upright) std::swap(along, up);
  return {m_frame.left + along * m_frame.Width(), m_frame.bottom - up * m_frame.Height()};
}

Point Plot::AtValues(int series, double x, double y) const {
  return At(Base().ClampedPosition(x), AxisOf(series).ClampedPosition(y));
}

Point Plot::Growth(int series) const {
  // A step of one pixel towards rising values; up is negative in pixels.
  return (m_axes.upright ? Point{0, -1} : Point{1, 0}) * (AxisOf(series).scale.descending ? -1 : 1);
}

void Plot::AddLabel(Label label, Point anchor, Point side) {
  if (!label.IsEmpty()) m_labels.push_back({WithHalo(std::move(label)), anchor, side});
}

void Plot::AddNote(Label label, bool atRight) {
  if (label.IsEmpty()) return;
  const Box inside = m_frame.Inflated(-m_builder.Points(kTickPoints));
  // A note starts where the last one ended, even if that was at the other side. The inset keeps
  // the first one clear of inner ticks.
  const double top = m_notes.empty() ? inside.top : m_notes.back().Bounds().bottom;
  m_notes.push_back(
      {WithHalo(std::move(label)), {atRight ? inside.right : inside.left, top}, {atRight ? -1.0 : 1.0, 1}});
}

Label Plot::WithHalo(Label label) const {
  // Text in the colour of the paper gets no halo, which would swallow it. Without a plain paper
  // colour `m_halo` is empty and so is the halo.
  if (label.frame == FRAME_NONE && !label.standsOut && label.paint.color != m_halo) label.halo = m_halo;
  return label;
}

/// The bottom or the left edge, or the `opposite` one. With depth it is the one on the outline of the plot.
Edge Plot::EdgeOf(bool horizontal, bool opposite) const {
  const Box& box = m_frame;
  const double sign = opposite ? 1 : -1;
  const double y = opposite ? box.top : box.bottom;
  const double x = opposite ? box.right : box.left;
  // Edges run from left to right and from bottom to top, so `Edge::At` agrees with axis positions.
  // With a depth of (10, -6) the top and right edges move to the back, and the bottom and left
  // ones stay in front.
  const Edge edge =
      horizontal ? Edge{{box.left, y}, {box.right, y}, {0, -sign}} : Edge{{x, box.bottom}, {x, box.top}, {sign, 0}};
  const Point shift = m_depth.Dot(edge.outward) > 0 ? m_depth : Point{};
  return {edge.from + shift, edge.to + shift, edge.outward};
}

std::vector<Edge> Plot::EdgesOf(const Axis& axis) const {
  std::vector<Edge> edges;
  for (const bool opposite : {false, true}) {
    if (StandsOn(axis, opposite)) edges.push_back(EdgeOf(IsHorizontal(axis), opposite));
  }
  return edges;
}

/// Shrinks the frame until the texts around it lie inside `area`. A smaller frame can make them wrap or slant, and
/// so need more room: hence the rounds.
void Plot::FitInto(const Box& area) {
  constexpr int kMostRounds = 5;
  constexpr double kLeastShare = 0.15;
  // Both the frame and its copy at the back have to lie in the area. A depth of (10, -6) takes 10
  // off the right and 6 off the top.
  m_frame = area.Intersection(area.Moved(m_depth * -1)).Snapped();
  m_axisTexts = PlaceAxisTexts(area);
  for (int round = 0; round < kMostRounds; ++round) {
    Box used = area;
    for (const PlacedLabel& text : m_axisTexts) used = used.Union(text.Bounds());
    // Each side moves in by what the texts stick out there: 30 pixels beyond the left of the area
    // move the left side 30 to the right. `used` starts as the area, so no side moves out.
    const Box frame = Box{m_frame.left + area.left - used.left, m_frame.top + area.top - used.top,
                          m_frame.right + area.right - used.right, m_frame.bottom + area.bottom - used.bottom}
                          .Snapped();
    // An unchanged size means that nothing sticks out, and the texts at hand already belong to
    // this frame.
    if (frame.Extent() == m_frame.Extent()) return;
    // In an area 300 wide a frame narrower than 45 is refused. The frame then keeps its last size
    // and loses the texts.
    if (frame.Width() < area.Width() * kLeastShare || frame.Height() < area.Height() * kLeastShare) {
      m_axisTexts.clear();  // the data matter more
      return;
    }
    m_frame = frame;
    m_axisTexts = PlaceAxisTexts(area);
  }
}

std::vector<PlacedLabel> Plot::PlaceAxisTexts(const Box& area) const {
  constexpr double kLargestShare = 0.3;
  std::vector<PlacedLabel> placed;
  for (const bool horizontal : {false, true}) {
    for (const bool opposite : {false, true}) {
      const double room = kLargestShare * (horizontal ? area.Height() : area.Width());
      // Axes that share an edge share this object, so the texts of the second go outside those of
      // the first. Texts depend on `m_frame` and have to be placed anew after it changes.
      AxisTexts texts(m_builder, EdgeOf(horizontal, opposite), room, placed);
      ForEachAxis([&](const Axis& axis) {
        if (IsHorizontal(axis) != horizontal || !StandsOn(axis, opposite)) return;
        texts.AddLabels(axis);
        // An axis on both sides is labelled twice but titled once.
        if (!opposite || axis.side != AXIS_SIDE_BOTH) texts.AddTitle(axis);
      });
    }
  }
  return placed;
}

void Plot::AddWalls() {
  m_builder.SetPlot(m_frame);
  m_builder.AddBox(OBJ_FRAME, m_frame.Moved(m_depth));
  for (const bool horizontal : {false, true}) {
    for (const bool opposite : {false, true}) {
      const Edge edge = EdgeOf(horizontal, opposite);
      // Walls stand on the edges that the depth points away from: the bottom and the left for (10,
      // -6). In a flat chart the product is 0 everywhere and there are none.
      if (m_depth.Dot(edge.outward) >= 0) continue;
      constexpr double kWallLight = 0.94;
      constexpr double kFloorLight = 0.88;
      const double light = horizontal ? kFloorLight : kWallLight;
      Shape& wall =
          m_builder.AddPolygon(OBJ_FRAME, {edge.from, edge.to, edge.to + m_depth, edge.from + m_depth}, light);
      // A frame without a fill still shades what is behind it, or the depth would not show.
      if (!wall.fill.visible) wall.fill = {.visible = true, .color = RGB(0, 0, 0), .opacity = 1 - light};
    }
  }
}

void Plot::AddGrids(bool inFront) {
  // Minor grids of all axes come before the major ones, so that no minor line covers a major line
  // of another axis.
  ForEachAxis([&](const Axis& axis) {
    if (axis.display & AXIS_SHOW_MINOR_GRID)
      AddGrid(axis, axis.objects.minorGrid, axis.minorStyle, axis.minors, inFront);
  });
  ForEachAxis([&](const Axis& axis) {
    if (axis.display & AXIS_SHOW_MAJOR_GRID)
      AddGrid(axis, axis.objects.majorGrid, axis.majorStyle, axis.majors, inFront);
  });
}

void Plot::AddGrid(const Axis& axis, short object, short style, const std::vector<double>& values, bool inFront) {
  constexpr double kMinorTickShare = 0.7;
  constexpr double kTickLight = 0.55;  // so short a line would not show in the pale colour of a grid
  const double tick = m_builder.Points(kTickPoints) * (object == axis.objects.minorGrid ? kMinorTickShare : 1);
  const double inside = style == GRID_INNER_TICKS || style == GRID_SPANNING_TICKS ? tick : 0;
  const double outside =
      style == GRID_AND_TICKS || style == GRID_OUTER_TICKS || style == GRID_SPANNING_TICKS ? tick : 0;
  for (const double value : values) {
    if (!axis.scale.Contains(value)) continue;
    const double position = axis.Position(value);
    if (style == GRID_REGULAR || style == GRID_AND_TICKS) AddLineAcross(axis, object, position, inFront);
    // Styles without ticks end here. The position above is worked out once, for the line and for
    // the ticks on one or both edges.
    if (inside + outside == 0) continue;
    for (const Edge& edge : EdgesOf(axis)) {
      const Point foot = edge.At(position);
      m_builder.AddLine(object, {foot - edge.outward * inside, foot + edge.outward * outside}).stroke.paint.light =
          kTickLight;
    }
  }
}

/// Behind the data, a line follows the back and the one wall that shows.
void Plot::AddLineAcross(const Axis& axis, short object, double position, bool inFront) {
  // The axis is told by its address, so callers have to pass the member of `m_axes` and not a
  // copy.
  const bool isBase = &axis == &m_axes.base;
  const Point first = isBase ? At(position, 0) : At(0, position);
  const Point last = isBase ? At(position, 1) : At(1, position);
  const Point depth = inFront ? Point{} : m_depth;
  m_builder.AddLine(object, {first + depth, last + depth});
  if (depth == Point{}) return;
  // With a depth of (10, -6) a line from left to right meets the wall at its left end, where a
  // short piece joins the front to the back.
  const Point onWall = depth.Dot(last - first) > 0 ? first : last;
  m_builder.AddLine(object, {onWall, onWall + depth});
}

void Plot::AddAxisLines(const Axis& axis) {
  // A zero at either end of the scale gets no line of its own.
  if (axis.showsZeroLine && axis.scale.minimum < 0 && axis.scale.maximum > 0) {
    AddLineAcross(axis, axis.objects.zeroLine, axis.Position(0), false);
  }
  if (!(axis.display & AXIS_SHOW_LINE)) return;
  const bool isPart = &axis != &m_axes.base && GetGraph().HasSplitAxes();
  for (const Edge& edge : EdgesOf(axis)) {
    // With split axes a data axis draws its line along its own share of the edge.
    m_builder.AddLine(axis.objects.line, {edge.At(isPart ? axis.start : 0), edge.At(isPart ? axis.end : 1)});
  }
}

/// The custom lines, the split between two data axes and the quadrants.
void Plot::AddMarkLines() {
  const Graph& graph = GetGraph();
  ForEachAxis([this](const Axis& axis) {
    if (axis.customLine && axis.scale.Contains(*axis.customLine)) {
      AddLineAcross(axis, axis.objects.customLine, axis.Position(*axis.customLine), true);
    }
  });
  if (graph.HasSplitAxes() && graph.Get(ATTR_AXIS_SPLIT_SHOWN)) {
    // The split is a position already, in the middle of the gap, and borrows the look of the base
    // axis line.
    AddLineAcross(m_axes.y1, Base().objects.line, SplitPosition(graph), false);
  }
  if (!graph.Get(ATTR_QUADRANTS_SHOWN)) return;
  const auto addQuadrantLine = [&](const Axis& axis, short object, Attr<short> percent) {
    // The percentage is of the span of values: 25 on a scale from 0 to 200 means the value 50,
    // wherever the axis puts it.
    const double value = std::lerp(axis.scale.minimum, axis.scale.maximum, graph.Get(percent) / 100.0);
    AddLineAcross(axis, object, axis.ClampedPosition(value), true);
  };
  addQuadrantLine(Base(), OBJ_QUADRANT_X_LINE, ATTR_QUADRANT_X_PERCENT);
  addQuadrantLine(m_axes.y1, OBJ_QUADRANT_Y_LINE, ATTR_QUADRANT_Y_PERCENT);
}

}  // namespace torvane
