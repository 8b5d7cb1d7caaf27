#pragma once

#include <torvane/records.h>

#include "torvane/draw/Geometry.h"
#include "torvane/draw/solid/Vector3.h"

namespace torvane {

/// The camera of a view record: takes the cube, which runs from the origin to Size(), onto the page.
class Projection {
 public:
  /// Any record will do: what is out of range counts as the nearest that is not.
  explicit Projection(const View3DRecord& view);

  Vector3 Size() const { return m_size; }
  /// Of the left wall, the floor and the right wall.
  Vector3 Thickness() const { return m_thickness; }

  /// Makes the cube with its walls as large as fits into `box`, and centres it there.
  void FitInto(const Box& box);
  /// Moves, zooms and pans the fitted cube as the view says. Panning is measured by `area`.
  void Displace(const Box& area);

  Point ToPage(Vector3 place) const;
  /// The upright box around the cube and its walls.
  Box Bounds() const;

  /// Where the camera stands among the cube's coordinates; very far away in a parallel view.
  Vector3 Eye() const;
  /// Whether a face at `place` turns its outside to the camera.
  bool Sees(Vector3 place, Vector3 normal) const { return Dot(normal, Eye() - place) > 0; }
  bool SeesFloor() const { return Eye().y >= 0; }
  /// The corners of the floor that are farthest from the camera and nearest to it.
  Vector3 FarCorner() const;
  Vector3 NearCorner() const { return m_size.AtHeight(0) - FarCorner(); }
  /// Greater for what is nearer to the camera.
  double Nearness(Vector3 place) const { return Dot(place, m_towardsViewer); }
  /// A direction in the viewer's axes: x to the right, y up, z out of the page.
  Vector3 ToViewer(Vector3 direction) const;

 private:
  View3DRecord m_view;
  Vector3 m_size;
  Vector3 m_thickness;
  Vector3 m_right;
  Vector3 m_up;
  Vector3 m_towardsViewer;
  Vector3 m_target;  ///< the place that the camera looks at
  double m_distance;
  double m_scale = 1;
  Point m_origin;  ///< of the target, on the page
};

}  // namespace torvane
