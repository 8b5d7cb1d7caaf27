/*
 * Builds convex bodies as lists of flat faces, and cuts single faces at level heights. A body
 * starts as rings of corners, which JoinRings connects with four-cornered sides. The builders
 * leave the direction of the normals open until the end, when FacingAwayFrom turns them outwards
 * from a point in the middle. Boxes and prisms share one path; the round bodies differ in how
 * their rings shrink with height.
 */
#include "torvane/draw/solid/Mesh.h"

#include "torvane/draw/Geometry.h"

namespace torvane {
namespace {

using Ring = std::vector<Vector3>;

/// Keeps what lies at or above `height` when `sign` is 1, at or below it when `sign` is -1.
Ring CutAtHeight(const Ring& corners, double height, double sign) {
  Ring kept;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector3 from = corners[i];
    const Vector3 to = corners[(i + 1) % corners.size()];
    const bool fromKept = (from.y - height) * sign >= 0;
    const bool toKept = (to.y - height) * sign >= 0;
    if (fromKept) kept.push_back(from);
    // The ends lie on different sides of the cut, so their heights differ and the divisor is not
    // 0. An edge from y 2 to y 6 cut at 3 gets its new corner at share 0.25.
    if (fromKept != toKept) kept.push_back(Mix(from, to, (height - from.y) / (to.y - from.y)));
  }
  return kept;
}

Mesh FacingAwayFrom(Vector3 inside, Mesh mesh) {
  for (Face& face : mesh) {
    // This test relies on the body being convex: seen from a point inside, every face then lies in
    // the direction of its outward normal. Only the normal is turned; the order of the corners
    // stays.
    if (Dot(face.normal, face.Center() - inside) < 0) face.normal = face.normal * -1;
  }
  return mesh;
}

/// A level ellipse around the upright axis of the box; at `scale` 1 it touches the sides.
Ring RingIn(Vector3 from, Vector3 to, double height, double scale, int sides) {
  const Vector3 center = Mix(from, to, 0.5);
  const Vector3 radius = (to - center) * scale;
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    const double angle = kTurnRadians * i / sides;
    ring.push_back({center.x + radius.x * std::cos(angle), height, center.z + radius.z * std::sin(angle)});
  }
  return ring;
}

void JoinRings(Mesh& mesh, const Ring& first, const Ring& second, bool facets) {
  for (size_t i = 0; i < first.size(); ++i) {
    const size_t next = (i + 1) % first.size();
    mesh.push_back(Face::Through({first[i], first[next], second[next], second[i]}, facets));
  }
}

}  // namespace

Face Face::Through(std::vector<Vector3> corners, bool facet) {
  // Summed over all corners, the normal is right even where some of them coincide.
  Vector3 area;
  for (size_t i = 2; i < corners.size(); ++i) area = area + Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return {std::move(corners), area.Unit(), facet};
}

Vector3 Face::Center() const {
  Vector3 sum;
  for (const Vector3& corner : corners) sum = sum + corner;
  return corners.empty() ? sum : sum * (1.0 / corners.size());
}

Face Face::Between(double low, double high) const {
  return {CutAtHeight(CutAtHeight(corners, low, 1), high, -1), normal, facet};
}

Mesh BoxMesh(Vector3 from, Vector3 to) {
  return PrismMesh({from, {to.x, from.y, from.z}, to.AtHeight(from.y), {from.x, from.y, to.z}}, {0, to.y - from.y, 0});
}

Mesh CylinderMesh(Vector3 from, Vector3 to, int sides) {
  const Ring base = RingIn(from, to, from.y, 1, sides);
  const Ring top = RingIn(from, to, to.y, 1, sides);
  Mesh mesh{Face::Through(base), Face::Through(top)};
  JoinRings(mesh, base, top, true);
  return FacingAwayFrom(Mix(from, to, 0.5), std::move(mesh));
}

Mesh ConeMesh(Vector3 from, Vector3 to, int sides) {
  const Ring base = RingIn(from, to, from.y, 1, sides);
  Mesh mesh{Face::Through(base)};
  // At scale 0 the upper ring is one point repeated `sides` times, so JoinRings finds a partner
  // for each corner and the sides become triangles.
  JoinRings(mesh, base, RingIn(from, to, to.y, 0, sides), true);
  return FacingAwayFrom(Mix(from, to, 0.5), std::move(mesh));
}

Mesh SphereMesh(Vector3 from, Vector3 to, int sides) {
  const int zones = sides / 2;
  const auto parallel = [&](int index) {
    // Runs from 0 at the lowest point to half a turn at the highest. With 28 sides there are 14
    // zones, and index 7 gives a quarter turn: half the height and full width.
    const double latitude = kTurnRadians / 2 * index / zones;
    return RingIn(from, to, std::lerp(from.y, to.y, (1 - std::cos(latitude)) / 2), std::sin(latitude), sides);
  };
  Mesh mesh;
  for (int i = 0; i < zones; ++i) JoinRings(mesh, parallel(i), parallel(i + 1), true);
  return FacingAwayFrom(Mix(from, to, 0.5), std::move(mesh));
}

Mesh PrismMesh(const std::vector<Vector3>& profile, Vector3 sweep) {
  Ring swept;
  for (const Vector3& corner : profile) swept.push_back(corner + sweep);
  Mesh mesh{Face::Through(profile), Face::Through(swept)};
  JoinRings(mesh, profile, swept, false);
  // Taken before the call, because the call moves the mesh away and the order in which arguments
  // are evaluated is not fixed.
  const Vector3 inside = mesh.front().Center() + sweep * 0.5;
  return FacingAwayFrom(inside, std::move(mesh));
}

}  // namespace torvane
