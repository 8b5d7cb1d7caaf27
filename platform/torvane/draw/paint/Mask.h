#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

#include "torvane/draw/Geometry.h"

namespace torvane {

/// How much of each pixel of a rectangle a shape covers, from 0 to 255.
class Mask {
 public:
  /// Covers nothing, on the pixels that `box` touches.
  explicit Mask(const Box& box);

  /// The polygons together, with smooth edges. Where they overlap they must run the same way round.
  static Mask OfPolygons(std::span<const Path> polygons, const Box& clip);

  const RECT& Area() const { return m_area; }
  int Width() const { return m_area.right - m_area.left; }
  int Height() const { return m_area.bottom - m_area.top; }
  /// By page coordinates, which must lie in the area.
  std::uint8_t& At(int x, int y) { return m_cover[Index(x, y)]; }
  std::uint8_t At(int x, int y) const { return m_cover[Index(x, y)]; }

  /// Takes in what `other` covers inside this area.
  void Add(const Mask& other);
  /// Takes out what `other` covers.
  void Subtract(const Mask& other);
  Mask Inverted() const;
  /// Full at the edge of what is covered, and fading over about `radius` pixels.
  Mask Halo(double radius) const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y - m_area.top) * Width() + (x - m_area.left); }
  template <typename Combine>
  void CombineWith(const Mask& other, Combine combine);

  RECT m_area{};
  std::vector<std::uint8_t> m_cover;
};

}  // namespace torvane
