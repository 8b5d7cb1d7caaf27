#pragma once

#include <cmath>

namespace torvane {

/// A place or a direction in space. In the chart's cube x runs across the series, y upwards and z across the groups.
struct Vector3 {
  double x = 0;
  double y = 0;
  double z = 0;

  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
  friend double Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  friend Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }

  double Length() const { return std::sqrt(Dot(*this, *this)); }
  /// Of length 1, unless it has no length at all.
  Vector3 Unit() const {
    const double length = Length();
    return length > 0 ? *this * (1 / length) : Vector3{};
  }
  Vector3 AtHeight(double height) const { return {x, height, z}; }
};

inline Vector3 Mix(Vector3 from, Vector3 to, double share) { return from + (to - from) * share; }

}  // namespace torvane
