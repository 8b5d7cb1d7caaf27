/*
 * Turns the floor, walls, gridlines and bodies of a 3D chart into shaded shapes on the page.
 * Callers add what lies behind the data, then the bodies, then what lies before them, because
 * later shapes cover earlier ones. Solid parts go through AddMesh, which drops hidden faces and
 * lights the rest, and lines go through AddLine; both use the same projection and clip.
 */
#include "torvane/draw/solid/Cube.h"

#include <algorithm>

namespace torvane {
namespace {

/// Fully shaded, the pale walls would turn a heavy grey.
constexpr double kWallContrast = 0.18;

/// Lines on a body only darken it, so that they suit any colour.
constexpr double kMeshOpacity = 0.35;

/// A wall without any thickness would have no outside to face the camera with.
constexpr double kThinnestWall = 1;

/// The corner of the floor slab that lies diagonally behind the cube's far corner.
Vector3 OuterCorner(const Projection& projection) {
  const Vector3 corner = projection.FarCorner();
  const Vector3 thickness = projection.Thickness();
  // Moves a side away from the cube by at least 1: with a thickness of 0.2, a side at 10 goes to
  // 11 and one at 0 to -1. The height is passed as 0, so the slab reaches downwards.
  const auto outwards = [](double side, double by) { return side + std::max(by, kThinnestWall) * (side > 0 ? 1 : -1); };
  return {outwards(corner.x, thickness.x), outwards(0, thickness.y), outwards(corner.z, thickness.z)};
}

}  // namespace

// Keeps references to the builder and the scales, which must outlive the cube, but its own copy of
// the projection.
Cube::Cube(SceneBuilder& builder, const CubeScales& scales, const Projection& projection, std::optional<Box> clip)
    : m_builder(builder), m_scales(scales), m_projection(projection), m_lighting(builder.GetGraph()), m_clip(clip) {}

std::optional<Vector3> Cube::PlaceOf(int series, int group) const {
  const auto fractions = m_scales.PlaceOf(series, group);
  if (!fractions) return std::nullopt;
  const Vector3 size = m_projection.Size();
  return Vector3{fractions->x * size.x, fractions->y * size.y, fractions->z * size.z};
}

void Cube::AddBehindData() {
  if (m_projection.SeesFloor()) AddFloor();

  const Graph& graph = GetGraph();
  const Vector3 size = m_projection.Size();
  const Vector3 back = m_projection.FarCorner();
  const Vector3 front = m_projection.NearCorner();
  const Vector3 outer = OuterCorner(m_projection);
  const Vector3 up{0, size.y, 0};
  const Vector3 leftEnd{back.x, 0, front.z};
  const Vector3 rightEnd{front.x, 0, back.z};
  const std::vector<double> levels = MajorFractions(m_scales.Data());

  // This wall reaches the outer corner in both x and z and so fills the post behind the far
  // corner. The right wall starts at back.x instead, so that the two meet without overlapping.
  if (graph.Get(ATTR_3D_LEFT_WALL_SHOWN)) AddWall(OBJ_3D_LEFT_WALL, outer.AtHeight(0), leftEnd + up);
  if (graph.IsGridOn(ATTR_3D_LEFT_WALL_GRID, GRID_PLANE_DATA)) {
    AddGridlines(OBJ_3D_LEFT_WALL_GRID, back, leftEnd, up, levels);
  }
  if (graph.IsGridOn(ATTR_3D_LEFT_WALL_GRID, GRID_PLANE_GROUP)) {
    AddGridlines(OBJ_3D_LEFT_WALL_GRID, {back.x, 0, 0}, {back.x, size.y, 0}, {0, 0, size.z},
                 m_scales.Groups().Gridlines());
  }

  if (graph.Get(ATTR_3D_RIGHT_WALL_SHOWN)) AddWall(OBJ_3D_RIGHT_WALL, {back.x, 0, outer.z}, rightEnd + up);
  if (graph.IsGridOn(ATTR_3D_RIGHT_WALL_GRID, GRID_PLANE_DATA)) {
    AddGridlines(OBJ_3D_RIGHT_WALL_GRID, back, rightEnd, up, levels);
  }
  if (graph.IsGridOn(ATTR_3D_RIGHT_WALL_GRID, GRID_PLANE_SERIES)) {
    AddGridlines(OBJ_3D_RIGHT_WALL_GRID, {0, 0, back.z}, {0, size.y, back.z}, {size.x, 0, 0},
                 m_scales.Series().Gridlines());
  }
}

void Cube::AddBeforeData() {
  if (!m_projection.SeesFloor()) AddFloor();
}

void Cube::AddFloor() {
  const Graph& graph = GetGraph();
  if (graph.Get(ATTR_3D_FLOOR_SHOWN)) {
    AddWall(OBJ_3D_FLOOR, OuterCorner(m_projection), m_projection.NearCorner());
    // From below, the slab covers its own gridlines. Where no slab is shown, they are drawn from
    // either side.
    if (!m_projection.SeesFloor()) return;
  }
  const Vector3 alongX{m_projection.Size().x, 0, 0};
  const Vector3 alongZ{0, 0, m_projection.Size().z};
  if (graph.IsGridOn(ATTR_3D_FLOOR_GRID, GRID_PLANE_SERIES)) {
    AddGridlines(OBJ_3D_FLOOR_GRID, {}, alongZ, alongX, m_scales.Series().Gridlines());
  }
  if (graph.IsGridOn(ATTR_3D_FLOOR_GRID, GRID_PLANE_GROUP)) {
    AddGridlines(OBJ_3D_FLOOR_GRID, {}, alongX, alongZ, m_scales.Groups().Gridlines());
  }
}

void Cube::AddWall(int object, Vector3 from, Vector3 to) {
  const Paint fill = m_builder.FillOf(GetGraph().Get(ATTR_3D_WALLS_LINKED) ? OBJ_3D_FLOOR : object);
  AddMesh({object, from, BoxMesh(from, to)}, fill, kWallContrast);
}

void Cube::AddGridlines(int object, Vector3 from, Vector3 to, Vector3 across, const std::vector<double>& fractions) {
  for (const double fraction : fractions) AddLine(object, {from + across * fraction, to + across * fraction});
}

void Cube::AddBodies(std::vector<Body> bodies) {
  // Upright planes part the rows, and the bodies within a row: what is beyond such a plane cannot hide what is before.
  const Vector3 eye = m_projection.Eye();
  // The greater distance comes first, in x and then in z: with the eye at x = 50, a row at 10
  // (distance 40) precedes one at 30 (distance 20). The z distance decides only between exactly
  // equal x distances, so the bodies of one row need the same foot.x.
  std::ranges::stable_sort(bodies, std::greater{}, [eye](const Body& body) {
    return std::pair(std::abs(body.foot.x - eye.x), std::abs(body.foot.z - eye.z));
  });
  for (const Body& body : bodies) {
    Paint fill = m_builder.FillOf(body.element);
    fill.color = body.color.value_or(fill.color);
    AddMesh(body, fill, 1);
    // Added straight after their body, so that a nearer body can still cover them.
    for (const auto& [element, places] : body.lines) AddLine(element, places).stroke.paint.opacity *= kMeshOpacity;
  }
}

// Works in two passes, because a facet needs the bounds of all the faces kept, which are known
// only after the first. The second adds them in mesh order without sorting, since the visible
// faces of a convex body cannot hide each other.
void Cube::AddMesh(const Body& body, const Paint& fill, double contrast) {
  std::optional<Box> bounds;
  std::vector<std::pair<const Face*, Path>> seen;
  for (const Face& face : body.mesh) {
    if (!body.sheet && !m_projection.Sees(face.Center(), face.normal)) continue;
    const Box box = BoundsOf(seen.emplace_back(&face, ToPage(face.corners)).second);
    bounds = box.Union(bounds.value_or(box));
  }
  for (auto& [face, outline] : seen) {
    const bool backSide = body.sheet && !m_projection.Sees(face->Center(), face->normal);
    Shape& shape = m_builder.AddPolygon(body.element, std::move(outline));
    // The back of a sheet is lit with its normal reversed, as the side that faces the viewer.
    shape.fill = m_lighting.Shade(fill, m_projection.ToViewer(face->normal * (backSide ? -1 : 1)), contrast);
    shape.seamless = true;
    shape.clip = m_clip;
    // A facet is a piece of a larger surface: it loses its outline, and its effect box spans the
    // whole body rather than the one face.
    if (face->facet) {
      shape.stroke = {};
      shape.effectBox = bounds;
    }
  }
}

Shape& Cube::AddLine(Element element, const std::vector<Vector3>& places) {
  Shape& line = m_builder.AddLine(element, ToPage(places));
  line.clip = m_clip;
  return line;
}

Path Cube::ToPage(const std::vector<Vector3>& places) const {
  Path path;
  for (const Vector3& place : places) path.push_back(m_projection.ToPage(place));
  return path;
}

}  // namespace torvane
