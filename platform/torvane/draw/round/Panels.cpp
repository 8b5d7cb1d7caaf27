/*
 * Splits a chart's area into a grid with one panel per group, and supplies the angle, outline and
 * shading helpers from which round charts are drawn. PanelsOf measures the names while it places
 * the boxes, then takes the same strip off the foot of every box; AddPanelName later writes a name
 * below whatever was drawn. Angles go through Towards, where y grows down the page, so 0 points up
 * and 90 right.
 */
#include "torvane/draw/round/Panels.h"

#include "torvane/model/Graph.h"

namespace torvane {
namespace {

constexpr double kPanelGapPoints = 5;
constexpr double kWidestGap = 0.125;  ///< of a panel
constexpr double kNameGapPoints = 2;
/// Names are left out where they would take more than this share of a panel's height.
constexpr double kTallestName = 0.4;

constexpr double kBrightestAngle = 160;
constexpr double kDarkestWall = 0.68;

/// Within this many degrees of the top or bottom a label still stands above or below its place, not beside it.
constexpr double kOverheadDegrees = 25;

// Walls turned 90 degrees or more from the brightest angle all get the darkest light; one facing
// 180 gets about 0.98.
double WallLight(double degrees) {
  return std::lerp(kDarkestWall, 1, std::max(std::cos(Radians(degrees - kBrightestAngle)), 0.0));
}

}  // namespace

std::vector<Panel> PanelsOf(const SceneBuilder& builder, const Box& area, bool showNames) {
  const Graph& graph = builder.GetGraph();
  const int count = graph.GroupCount();
  if (count == 0) return {};
  const int wanted = graph.Get(ATTR_CHARTS_PER_ROW);
  // Without a wanted number the grid is nearly square: 5 groups give 3 columns and 2 rows. The cap
  // at `count` avoids empty columns.
  const int columns = std::min(wanted > 0 ? wanted : static_cast<int>(std::ceil(std::sqrt(count))), count);
  const int rows = (count + columns - 1) / columns;
  const Size cell{area.Width() / columns, area.Height() / rows};
  const double gap = std::min({builder.Points(kPanelGapPoints), cell.width * kWidestGap, cell.height * kWidestGap});

  std::vector<Panel> panels;
  double nameHeight = 0;
  for (int group = 0; group < count; ++group) {
    const int row = group / columns;
    const int inRow = std::min(count - row * columns, columns);
    // With 2 panels in a last row of 3 columns, the centres lie half a cell left and right of the
    // middle.
    const Point center{area.Center().x + (group % columns - (inRow - 1) / 2.0) * cell.width,
                       area.top + (row + 0.5) * cell.height};
    Panel& panel = panels.emplace_back(Panel{group, Box::Around(center, cell).Inflated(-gap / 2), {}});
    if (!showNames) continue;
    Label name = builder.MakeLabel({OBJ_PIE_LABEL, Element::kNone, group}, graph.GroupLabel(group), panel.box.Width());
    if (name.IsEmpty() || name.Extent().height > cell.height * kTallestName) continue;
    nameHeight = std::max(nameHeight, name.Extent().height + builder.Points(kNameGapPoints));
    panel.name = std::move(name);
  }
  // The tallest name sets the strip for all, so the boxes stay equal in size.
  for (Panel& panel : panels) panel.box.bottom -= nameHeight;
  return panels;
}

void AddPanelName(SceneBuilder& builder, const Panel& panel, Point foot) {
  if (!panel.name.IsEmpty()) builder.AddLabel(panel.name, foot + Point{0, builder.Points(kNameGapPoints)}, {0, 1});
}

Point Towards(double degrees) { return {std::sin(Radians(degrees)), -std::cos(Radians(degrees))}; }

Point SideTowards(double degrees) {
  const Point direction = Towards(degrees);
  // At 10 degrees x is about 0.41; from 25 it is 1.
  return {std::clamp(direction.x / std::sin(Radians(kOverheadDegrees)), -1.0, 1.0), direction.y};
}

Path RingSector(Point center, Size outerRadii, Size innerRadii, double fromDegrees, double toDegrees) {
  Path path = Arc(center, outerRadii.width, outerRadii.height, fromDegrees, toDegrees);
  if (innerRadii.width > 0) {
    const Path inner = Arc(center, innerRadii.width, innerRadii.height, fromDegrees, toDegrees);
    // The inner arc runs backwards, so that the outline doesn't cross itself.
    path.insert(path.end(), inner.rbegin(), inner.rend());
  } else if (toDegrees - fromDegrees < kTurn) {
    // A full disc gets no centre point, which would cut a seam into it.
    path.push_back(center);
  }
  return path;
}

void AddRoundBand(SceneBuilder& builder, Element element, const std::vector<Path>& rims, double fromDegrees,
                  double toDegrees, double light) {
  const auto between = [&rims](size_t first, size_t last) {
    Path outline(rims.front().begin() + first, rims.front().begin() + last);
    for (const Path& rim : rims) outline.push_back(rim[last]);
    for (size_t i = last - 1; i > first; --i) outline.push_back(rims.back()[i]);
    for (size_t i = rims.size() - 1; i > 0; --i) outline.push_back(rims[i][first]);
    return outline;
  };
  // Each rim needs at least two points, or the unsigned indices in `between` wrap around.
  const size_t facets = rims.front().size() - 1;
  const Path whole = between(0, facets);
  for (size_t i = 0; i < facets; ++i) {
    const double facing = std::lerp(fromDegrees, toDegrees, (i + 0.5) / facets);
    Shape& facet = builder.AddPolygon(element, between(i, i + 1), light * WallLight(facing));
    facet.stroke = {};
    facet.effectBox = BoundsOf(whole);
    facet.seamless = true;
  }
  // The facets have no stroke, so the outline is drawn once, around the whole wall and over them.
  builder.AddPolygon(element, whole).fill = {};
}

}  // namespace torvane
