#pragma once

#include <vector>

#include "torvane/draw/SceneBuilder.h"
#include "torvane/draw/cartesian/Axis.h"

namespace torvane {

/// One side of the plot, running from position 0 to position 1.
struct Edge {
  Point from;
  Point to;
  Point outward;  ///< of length 1

  Point At(double position) const { return from + (to - from) * position; }
  bool IsHorizontal() const { return outward.x == 0; }
};

struct PlacedLabel {
  Label label;
  Point anchor;
  Point side;

  Box Bounds() const { return label.BoxAt(anchor, side); }
};

/// Places the labels and titles of axes along one edge, each outside those before it.
class AxisTexts {
 public:
  /// No row of texts gets thicker than `room`.
  AxisTexts(const SceneBuilder& builder, const Edge& edge, double room, std::vector<PlacedLabel>& placed);

  /// As many as fit without touching.
  void AddLabels(const Axis& axis);
  void AddTitle(const Axis& axis);

 private:
  struct Style {
    double maxWidth;
    int maxLines = 1;
    double angle = 0;
  };

  std::vector<Label> MakeLabels(const Axis& axis, size_t stride, const Style& style) const;
  std::vector<Label> MakeFittingLabels(const Axis& axis, size_t stride, double pitch) const;
  Label MakeLabel(Element element, const std::wstring& text, const Style& style) const;
  double Pitch(const Axis& axis) const;
  double LengthNeeded(const std::vector<Label>& labels) const;
  double Thickness(const Label& label) const;
  void Place(Label label, double position, double distance);
  void ClearCorners(size_t first);

  const SceneBuilder& m_builder;
  Edge m_edge;
  double m_room;
  double m_distance = 0;  ///< from the edge to the outside of what is placed
  std::vector<PlacedLabel>& m_placed;
};

constexpr double kTickPoints = 3;

}  // namespace torvane
