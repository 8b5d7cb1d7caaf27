#pragma once

#include <vector>

#include "torvane/draw/Scene.h"
#include "torvane/draw/solid/Vector3.h"

namespace torvane {

/// The lights of a 3D chart. They are far away and keep their places while the cube turns.
class Lighting {
 public:
  explicit Lighting(const Graph& graph);

  /// `paint` as it looks on a face with this normal, which is in the viewer's axes. With a `contrast` below 1 the face
  /// stays closer to its own colour.
  Paint Shade(Paint paint, Vector3 normal, double contrast = 1) const;

 private:
  struct Light {
    Vector3 direction;
    Vector3 color;  ///< red, green and blue
  };

  /// How much red, green and blue a face gives back; 1 shows its colour as it is.
  Vector3 Illumination(Vector3 normal) const;

  std::vector<Light> m_lights;
  double m_ambient;
  double m_radiosity;
  double m_shininess;
};

}  // namespace torvane
