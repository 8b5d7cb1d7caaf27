/*
 * Turns a view record into a camera and maps places in the cube to points on the page. The
 * constructor fixes the viewing axes and the distance, FitInto then sets scale and origin, and
 * Displace changes both and moves the target. FitInto has to come first, because it overwrites the
 * scale and origin that Displace adjusts.
 */
#include "torvane/draw/solid/Projection.h"

#include "torvane/draw/solid/View.h"

namespace torvane {
namespace {

/// Distances of the camera, in diagonals of the cube.
constexpr double kClosestCamera = 0.9;
constexpr double kFarthestCamera = 1000;

/// What is moved up to the camera, or behind it, is drawn as if it were this share of the distance away.
constexpr double kNearestShare = 0.1;

Vector3 ToVector(const int32_t (&values)[3]) {
  return {static_cast<double>(values[0]), static_cast<double>(values[1]), static_cast<double>(values[2])};
}

double AngleOf(int32_t rotation) { return Radians(static_cast<double>(rotation) / kViewUnitsPerDegree); }

}  // namespace

Projection::Projection(const View3DRecord& view)
    : m_view(Normalized(view)),
      m_size(ToVector(m_view.wallLength)),
      m_thickness(ToVector(m_view.wallThickness)),
      m_target(m_size * 0.5) {
  const double tilt = AngleOf(m_view.rotationX);
  const double turn = AngleOf(m_view.rotationY);
  const double roll = AngleOf(m_view.rotationZ);
  m_towardsViewer = {std::sin(turn) * std::cos(tilt), std::sin(tilt), std::cos(turn) * std::cos(tilt)};
  // Level whatever the tilt and at right angles to the line of sight, so it serves even when
  // looking straight down.
  const Vector3 level{std::cos(turn), 0, -std::sin(turn)};
  m_right = level * std::cos(roll) + Cross(m_towardsViewer, level) * std::sin(roll);
  m_up = Cross(m_towardsViewer, m_right);

  const double diagonal = (m_size + m_thickness * 2).Length();
  // At perspective 100 the camera stands 0.9 diagonals from the middle, outside the walls; at 50
  // it stands 1.8 away. A perspective of 0 is a parallel view, approximated from very far off.
  m_distance =
      diagonal * (m_view.perspective > 0 ? kClosestCamera * kMaxPerspective / m_view.perspective : kFarthestCamera);
}

void Projection::FitInto(const Box& box) {
  // Bounds() goes through ToPage, so scale and origin must be neutral while the natural size is
  // measured.
  m_scale = 1;
  m_origin = {};
  const Box natural = Bounds();
  m_scale = std::max(0.0, std::min(box.Width() / natural.Width(), box.Height() / natural.Height()));
  m_origin = box.Center() - natural.Center() * m_scale;
}

void Projection::Displace(const Box& area) {
  // Moving the cube one way is done by moving the target the other way.
  m_target = m_target - ToVector({m_view.moveX, m_view.moveY, m_view.moveZ});
  m_scale *= static_cast<double>(m_view.zoom) / kViewWhole;
  m_origin = m_origin + Point{area.Width() * m_view.panX, -area.Height() * m_view.panY} * (1.0 / kViewWhole);
}

Point Projection::ToPage(Vector3 place) const {
  const Vector3 seen = ToViewer(place - m_target);
  // What is half way to the camera appears twice as large; the lower limit on the divisor caps
  // this at ten times.
  const double magnification = m_scale / std::max(1 - seen.z / m_distance, kNearestShare);
  return m_origin + Point{seen.x, -seen.y} * magnification;
}

Box Projection::Bounds() const {
  Path corners;
  for (const double x : {-m_thickness.x, m_size.x + m_thickness.x}) {
    // Room for a wall is kept on both sides of x and z, but the floor adds its thickness only
    // below.
    for (const double y : {-m_thickness.y, m_size.y}) {
      for (const double z : {-m_thickness.z, m_size.z + m_thickness.z}) corners.push_back(ToPage({x, y, z}));
    }
  }
  return BoundsOf(corners);
}

Vector3 Projection::Eye() const { return m_target + m_towardsViewer * m_distance; }

Vector3 Projection::FarCorner() const {
  const Vector3 eye = Eye();
  // In a view straight along an axis, rounding must not decide the side.
  constexpr double kNearlyHalf = 0.499;
  const Vector3 middle = m_size * kNearlyHalf;
  return {eye.x < middle.x ? m_size.x : 0, 0, eye.z < middle.z ? m_size.z : 0};
}

Vector3 Projection::ToViewer(Vector3 direction) const {
  return {Dot(direction, m_right), Dot(direction, m_up), Dot(direction, m_towardsViewer)};
}

}  // namespace torvane
