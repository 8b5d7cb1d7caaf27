#pragma once

#include <vector>

#include "torvane/draw/solid/Vector3.h"

namespace torvane {

/// A flat polygon in space.
struct Face {
  std::vector<Vector3> corners;
  /// Points out of the body. On a sheet, which is seen from both sides, it may point either way.
  Vector3 normal{};
  /// One of the many that stand for a curved surface: its edges are not outlined.
  bool facet = false;

  static Face Through(std::vector<Vector3> corners, bool facet = false);
  Vector3 Center() const;
  /// The part of it between two heights; without corners when there is none.
  Face Between(double low, double high) const;
};

using Mesh = std::vector<Face>;

/// Convex bodies that fill the box between two opposite corners, with their normals pointing outwards.
Mesh BoxMesh(Vector3 from, Vector3 to);
Mesh CylinderMesh(Vector3 from, Vector3 to, int sides);
/// The tip is at the height of `to`.
Mesh ConeMesh(Vector3 from, Vector3 to, int sides);
Mesh SphereMesh(Vector3 from, Vector3 to, int sides);

/// The convex body that `profile` sweeps along `sweep`. The first two faces are its ends; face 2 + i is swept by the
/// edge from corner i to the next.
Mesh PrismMesh(const std::vector<Vector3>& profile, Vector3 sweep);

}  // namespace torvane
