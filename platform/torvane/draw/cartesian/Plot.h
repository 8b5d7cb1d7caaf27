#pragma once

#include <optional>
#include <vector>

#include "torvane/draw/cartesian/AxisTexts.h"

namespace torvane {

struct PlotAxes {
  Axis base;  ///< the group or X axis
  Axis y1;
  std::optional<Axis> y2{};
  bool upright = true;  ///< the data axes run upwards, else to the right
  bool allowsDepth = true;
};

/// The two data axes as the graph has them: one or two, side by side or split.
PlotAxes WithDataAxes(const Graph& graph, Axis base, bool upright);

/// The rectangle between the axes of a 2D chart. Making it adds all that lies behind the data; Finish adds all that
/// lies in front.
class Plot {
 public:
  Plot(SceneBuilder& builder, const Box& area, PlotAxes axes);

  SceneBuilder& Builder() const { return m_builder; }
  const Graph& GetGraph() const { return m_builder.GetGraph(); }
  const Axis& Base() const { return m_axes.base; }
  const Axis& AxisOf(int series) const;
  bool IsUpright() const { return m_axes.upright; }
  const Box& Frame() const { return m_frame; }
  /// From the front of the plot to its back; zero without depth.
  Point Depth() const { return m_depth; }

  /// By positions along the base axis and along the data axes.
  Point At(double along, double up) const;
  /// By values, which stop at the ends of their scales.
  Point AtValues(int series, double x, double y) const;
  /// The direction in which the values of a series grow, of length 1.
  Point Growth(int series) const;

  /// Adds a label in front of all data, unless one that came before it is in its way.
  void AddLabel(Label label, Point anchor, Point side);
  /// Adds a text in an upper corner of the frame, below the notes before it.
  void AddNote(Label label, bool atRight);
  void Finish();

 private:
  template <typename Visit>
  void ForEachAxis(Visit visit) const;
  bool IsHorizontal(const Axis& axis) const { return (&axis == &m_axes.base) == m_axes.upright; }
  Edge EdgeOf(bool horizontal, bool opposite) const;
  std::vector<Edge> EdgesOf(const Axis& axis) const;

  void FitInto(const Box& area);
  std::vector<PlacedLabel> PlaceAxisTexts(const Box& area) const;

  Label WithHalo(Label label) const;
  void AddWalls();
  void AddGrids(bool inFront);
  void AddGrid(const Axis& axis, short object, short style, const std::vector<double>& values, bool inFront);
  void AddLineAcross(const Axis& axis, short object, double position, bool inFront);
  void AddAxisLines(const Axis& axis);
  void AddMarkLines();

  SceneBuilder& m_builder;
  PlotAxes m_axes;
  std::optional<COLORREF> m_halo;
  Box m_frame;
  Point m_depth;
  std::vector<PlacedLabel> m_axisTexts;
  std::vector<PlacedLabel> m_notes;
  std::vector<PlacedLabel> m_labels;
};

}  // namespace torvane
