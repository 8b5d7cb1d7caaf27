#pragma once

#include <optional>
#include <vector>

#include "torvane/draw/solid/Vector3.h"
#include "torvane/model/Scale.h"

namespace torvane {

/// One of the two level axes of the cube: a row for each series or group, or the numeric scale of a scatter.
/// Places along it are fractions of the cube's length.
struct FloorScale {
  int rows = 0;
  /// The first and last rows lie on the edges of the floor rather than half a row inside.
  bool edgeToEdge = false;
  /// The rows count towards the origin, as the groups must to read from left to right in the usual views.
  bool inwards = false;
  std::optional<Scale> numeric{};

  /// The place that is `share` of the way from the edge with the first row to the other edge.
  double Fraction(double share) const { return inwards ? 1 - share : share; }
  double RowFraction(double row) const;
  double RowPitch() const;
  std::vector<double> Gridlines() const;
};

/// Where the data of a 3D chart lie in its cube, all in fractions of the cube's size.
class CubeScales {
 public:
  explicit CubeScales(const Graph& graph);

  const FloorScale& Series() const { return m_series; }
  const FloorScale& Groups() const { return m_groups; }
  const Scale& Data() const { return m_data; }

  /// The height that risers and areas grow from.
  double Base() const;
  /// Nothing for a point that is missing, suppressed, or out of scale and therefore hidden.
  std::optional<Vector3> PlaceOf(int series, int group) const;

 private:
  std::optional<double> FractionOf(std::optional<double> value, const Scale& scale, Attr<short> outOfScale) const;

  const Graph& m_graph;
  FloorScale m_series;
  FloorScale m_groups;
  Scale m_data;
};

std::vector<double> MajorFractions(const Scale& scale);

}  // namespace torvane
