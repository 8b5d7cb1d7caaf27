#pragma once

#include <optional>
#include <string>
#include <vector>

#include "torvane/draw/ScaleLabels.h"
#include "torvane/draw/solid/CubeScales.h"
#include "torvane/draw/solid/Projection.h"

namespace torvane {

/// The labels and titles of the axes of a 3D chart, which stand outside the cube along its edges.
class CubeLabels {
 public:
  /// `area` limits how wide a label may be.
  CubeLabels(SceneBuilder& builder, const CubeScales& scales, const Box& area);

  /// The upright box around the cube and all that stands beside it.
  Box Bounds(const Projection& projection) const;
  /// Adds those that stand within `area`.
  void Add(const Projection& projection, const Box& area) const;

 private:
  struct Axis {
    std::vector<TickLabel> labels;
    Element titleElement;
    std::wstring title;
  };

  /// An edge of the cube, and the direction in which the rows that end at it run on.
  struct Edge {
    Vector3 from;
    Vector3 to;
    Vector3 outwards;
  };

  struct Placed {
    Label label;
    Point center;
    bool isTitle = false;
  };

  std::vector<Placed> Place(const Projection& projection) const;
  void PlaceAxis(const Axis& axis, const Edge& edge, const Projection& projection, std::vector<Placed>& placed) const;

  SceneBuilder& m_builder;
  Axis m_series;
  Axis m_groups;
  Axis m_left;
  Axis m_right;
};

}  // namespace torvane
