#pragma once

#include <optional>
#include <vector>

#include "torvane/draw/SceneBuilder.h"
#include "torvane/draw/solid/CubeScales.h"
#include "torvane/draw/solid/Lighting.h"
#include "torvane/draw/solid/Mesh.h"
#include "torvane/draw/solid/Projection.h"

namespace torvane {

/// A piece of the data that stands alone on its patch of the floor.
struct Body {
  Element element;
  Vector3 foot;  ///< the middle of that patch
  Mesh mesh;
  /// Seen from both sides, unlike a closed body, which must be convex.
  bool sheet = false;
  /// In place of the element's own colour.
  std::optional<COLORREF> color{};
  /// Lines that are drawn on it.
  std::vector<std::pair<Element, std::vector<Vector3>>> lines{};
};

/// The space of a 3D chart, with its floor and walls. It turns what stands in it into shaded shapes of the scene.
class Cube {
 public:
  /// `clip` is for a view that does not stay within its area.
  Cube(SceneBuilder& builder, const CubeScales& scales, const Projection& projection, std::optional<Box> clip);

  SceneBuilder& Builder() const { return m_builder; }
  const Graph& GetGraph() const { return m_builder.GetGraph(); }
  const CubeScales& Scales() const { return m_scales; }
  const Projection& View() const { return m_projection; }

  /// Where a data point lies, if it is drawn.
  std::optional<Vector3> PlaceOf(int series, int group) const;
  /// False for a place that the view has pushed out of the chart's area.
  bool Shows(Vector3 place) const { return !m_clip || m_clip->Contains(m_projection.ToPage(place)); }

  /// The walls stand on the two far sides however the cube is turned, so only the floor can ever hide the data.
  void AddBehindData();
  void AddBeforeData();

  /// Adds the bodies from back to front.
  void AddBodies(std::vector<Body> bodies);
  Shape& AddLine(Element element, const std::vector<Vector3>& places);

 private:
  void AddFloor();
  void AddWall(int object, Vector3 from, Vector3 to);
  /// Lines from `from` to `to`, moved by each of the fractions of `across`.
  void AddGridlines(int object, Vector3 from, Vector3 to, Vector3 across, const std::vector<double>& fractions);
  void AddMesh(const Body& body, const Paint& fill, double contrast);
  Path ToPage(const std::vector<Vector3>& places) const;

  SceneBuilder& m_builder;
  const CubeScales& m_scales;
  Projection m_projection;
  Lighting m_lighting;
  std::optional<Box> m_clip;
};

}  // namespace torvane
