/*
 * Maps series, groups and data values to fractions of the cube's size, which Cube then scales to
 * its own units. The constructor settles by chart kind whether the floor axes hold rows or numeric
 * scales. PlaceOf relies on that: a numeric series axis means a scatter, whose group axis is
 * numeric as well.
 */
#include "torvane/draw/solid/CubeScales.h"

#include <algorithm>

namespace torvane {

std::vector<double> MajorFractions(const Scale& scale) {
  std::vector<double> fractions = scale.MajorTicks();
  for (double& tick : fractions) tick = scale.Fraction(tick);
  return fractions;
}

// Five rows are 1 / 5 = 0.2 apart, or 1 / 4 = 0.25 from edge to edge. The lower limit of 1 avoids
// a division by zero when there are no rows, or one edge to edge.
double FloorScale::RowPitch() const { return 1.0 / std::max(edgeToEdge ? rows - 1 : rows, 1); }

double FloorScale::RowFraction(double row) const { return Fraction((edgeToEdge ? row : row + 0.5) * RowPitch()); }

std::vector<double> FloorScale::Gridlines() const {
  if (numeric) return MajorFractions(*numeric);
  std::vector<double> fractions;
  // Four rows give 0.25, 0.5 and 0.75. These need no mirroring for an inward axis, because evenly
  // spaced lines mirror onto themselves.
  for (int row = 1; row < (edgeToEdge ? rows - 1 : rows); ++row) fractions.push_back(row * RowPitch());
  return fractions;
}

CubeScales::CubeScales(const Graph& graph)
    : m_graph(graph),
      m_series{.rows = graph.SeriesCount()},
      m_groups{.rows = graph.GroupCount(), .inwards = true},
      m_data(ScaleOf(graph, NumericAxis::Y1)) {
  const ChartKind kind = graph.Kind();
  if (kind == ChartKind::Scatter3D) {
    m_series.numeric = ScaleOf(graph, NumericAxis::X);
    m_groups.numeric = ScaleOf(graph, NumericAxis::Z);
    return;
  }
  const bool surface = kind == ChartKind::Surface;
  const bool hasRisers = kind == ChartKind::Bar3D || graph.Get(ATTR_3D_MIXED_SHAPES);
  // A single row stays in the middle; edge to edge it would lie on the border of the floor.
  m_series.edgeToEdge = m_series.rows > 1 && surface;
  m_groups.edgeToEdge = m_groups.rows > 1 && (surface || (!hasRisers && graph.Get(ATTR_USE_ENTIRE_GROUP_AXIS)));
}

double CubeScales::Base() const { return m_data.Fraction(m_data.Base(m_graph.Get(ATTR_3D_DATA_BASE))); }

std::optional<double> CubeScales::FractionOf(std::optional<double> value, const Scale& scale,
                                             Attr<short> outOfScale) const {
  // A value out of scale that is not hidden moves to the nearer end: on a scale from 0 to 100, 130
  // is placed as 100.
  if (!value || (!scale.Contains(*value) && m_graph.Get(outOfScale) == OUT_OF_SCALE_HIDDEN)) return std::nullopt;
  return scale.Fraction(std::clamp(*value, scale.minimum, scale.maximum));
}

std::optional<Vector3> CubeScales::PlaceOf(int series, int group) const {
  const auto height = FractionOf(m_graph.Value(series, group), m_data, ATTR_Y1_OUT_OF_SCALE);
  if (!height || m_graph.IsSuppressed(series, group)) return std::nullopt;
  if (!m_series.numeric) return Vector3{m_series.RowFraction(series), *height, m_groups.RowFraction(group)};

  const auto x = FractionOf(m_graph.Value(series, group, Field::X), *m_series.numeric, ATTR_X_OUT_OF_SCALE);
  const auto z = FractionOf(m_graph.Value(series, group, Field::Z), *m_groups.numeric, ATTR_Y1_OUT_OF_SCALE);
  if (!x || !z) return std::nullopt;
  return Vector3{*x, *height, *z};
}

}  // namespace torvane
