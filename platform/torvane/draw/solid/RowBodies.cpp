#include "torvane/draw/solid/Bodies.h"
#include "torvane/model/Defaults.h"

namespace torvane {
namespace {

/// The share of its row that a body takes when the gap width is 0; rows that touch would hide one another.
constexpr double kWidestBody = 0.85;
constexpr double kRibbonThickness = 0.03;  ///< of the cube's height
constexpr double kFlattestRiser = 0.002;   ///< likewise

/// The radius of a floating sphere is at most these shares of a riser's width and of the cube's height.
constexpr double kFloatingOfWidth = 0.4;
constexpr double kFloatingOfHeight = 0.1;
/// A floating cube is this much smaller, so that it looks as heavy as the sphere.
constexpr double kFloatingCubeScale = 0.8;

/// How many facets go round a curved riser: fewer where there are so many risers that each is small.
constexpr int kFineSides = 28;
constexpr int kCoarseSides = 10;
constexpr int kMostFinePoints = 60;

class RowBuilder {
 public:
  explicit RowBuilder(const Cube& cube);

  void AddPoint(int series, int group, short shape);
  std::vector<Body> Finish() && { return std::move(m_bodies); }

 private:
  Mesh RiserMesh(Vector3 top, short shape) const;
  void AddStrip(Element element, Vector3 place, bool isArea);
  /// `capped` closes the piece at `from`, where the strip ends.
  void AddPiece(Element element, Vector3 from, Vector3 to, bool isArea, bool capped);

  const Cube& m_cube;
  std::vector<Body> m_bodies;
  double m_height;
  double m_base;
  double m_width;  ///< of risers and strips
  int m_sides;
};

RowBuilder::RowBuilder(const Cube& cube)
    : m_cube(cube), m_height(cube.View().Size().y), m_base(cube.Scales().Base() * m_height) {
  const Graph& graph = cube.GetGraph();
  const Vector3 size = cube.View().Size();
  const double pitch = std::min(cube.Scales().Series().RowPitch() * size.x, cube.Scales().Groups().RowPitch() * size.z);
  m_width = pitch * kWidestBody * (1 - std::clamp<int>(graph.Get(ATTR_GAP_WIDTH), 0, kWidestGapPercent) / 100.0);
  m_sides = graph.SeriesCount() * graph.GroupCount() <= kMostFinePoints ? kFineSides : kCoarseSides;
}

void RowBuilder::AddPoint(int series, int group, short shape) {
  const auto place = m_cube.PlaceOf(series, group);
  if (!place) return;
  const Element element{OBJ_3D_RISER, series, group};
  const bool isArea = shape == SHAPE_3D_AREA || shape == SHAPE_3D_GROUP_AREA;
  if (isArea || shape == SHAPE_3D_LINE || shape == SHAPE_3D_GROUP_LINE) {
    AddStrip(element, *place, isArea);
  } else {
    m_bodies.push_back({element, *place, RiserMesh(*place, shape)});
  }
}

Mesh RowBuilder::RiserMesh(Vector3 top, short shape) const {
  const Vector3 half{m_width / 2, 0, m_width / 2};
  const double floating = std::min(m_width * kFloatingOfWidth, m_height * kFloatingOfHeight);
  const Vector3 corner{floating, floating, floating};
  const Vector3 from = top.AtHeight(m_base) - half;
  const Vector3 to = (top.y == m_base ? top.AtHeight(m_base + m_height * kFlattestRiser) : top) + half;
  switch (shape) {
    case SHAPE_3D_FLOATING_CUBE: return BoxMesh(top - corner * kFloatingCubeScale, top + corner * kFloatingCubeScale);
    case SHAPE_3D_FLOATING_SPHERE: return SphereMesh(top - corner, top + corner, m_sides);
    case SHAPE_3D_ROUND_COLUMN: return CylinderMesh(from, to, m_sides);
    case SHAPE_3D_CONE: return ConeMesh(from, to, m_sides);
    default: return BoxMesh(from, to);
  }
}

/// A point owns its strip up to half way to either neighbour, so that it can be selected and coloured by itself.
void RowBuilder::AddStrip(Element element, Vector3 place, bool isArea) {
  const auto neighbour = [&](int group) {
    return group >= 0 && group < m_cube.Scales().Groups().rows ? m_cube.PlaceOf(element.series, group) : std::nullopt;
  };
  const auto before = neighbour(element.group - 1);
  const auto after = neighbour(element.group + 1);
  if (before) AddPiece(element, place, Mix(place, *before, 0.5), isArea, !after);
  if (after) AddPiece(element, place, Mix(place, *after, 0.5), isArea, !before);
  if (before || after) return;
  const Vector3 stub{0, 0, m_width / 2};
  AddPiece(element, place - stub, place, isArea, true);
  AddPiece(element, place + stub, place, isArea, true);
}

void RowBuilder::AddPiece(Element element, Vector3 from, Vector3 to, bool isArea, bool capped) {
  if (isArea && (from.y - m_base) * (to.y - m_base) < 0) {
    // On both sides of the base the piece would not be convex.
    const Vector3 crossing = Mix(from, to, (m_base - from.y) / (to.y - from.y)).AtHeight(m_base);
    AddPiece(element, from, crossing, isArea, capped);
    AddPiece(element, crossing, to, isArea, false);
    return;
  }
  const Vector3 side{m_width / 2, 0, 0};
  const auto under = [&](Vector3 place) {
    return place.AtHeight(isArea ? m_base : place.y - m_height * kRibbonThickness);
  };
  Mesh mesh = PrismMesh({to - side, under(to) - side, under(from) - side, from - side}, side * 2);
  constexpr int kFaceAtTo = 2;
  constexpr int kFaceAtFrom = 4;
  if (!capped) mesh.erase(mesh.begin() + kFaceAtFrom);
  mesh.erase(mesh.begin() + kFaceAtTo);
  m_bodies.push_back({element, {from.x, 0, (from.z + to.z) / 2}, std::move(mesh)});
}

}  // namespace

std::vector<Body> RowBodies(const Cube& cube, int series, short shape) {
  RowBuilder builder(cube);
  for (int group = 0; group < cube.Scales().Groups().rows; ++group) builder.AddPoint(series, group, shape);
  return std::move(builder).Finish();
}

std::vector<Body> RowBodies(const Cube& cube) {
  const Graph& graph = cube.GetGraph();
  std::vector<Body> bodies;
  for (int series = 0; series < cube.Scales().Series().rows; ++series) {
    const short shape =
        graph.Get(ATTR_3D_MIXED_SHAPES) ? graph.OfSeries(ATTR_3D_SERIES_SHAPE, series) : ShapeOf3DChart(graph);
    std::ranges::move(RowBodies(cube, series, shape), std::back_inserter(bodies));
  }
  return bodies;
}

}  // namespace torvane
