/*
 * Turns the grid of data points into a surface of thin sheets. The builder first reads the places,
 * shapes and step colours. Build then walks a lattice finer than the data and adds patches, walls
 * or both as the chart type asks, with the height at each node interpolated from the points around
 * it. Patches and walls both go through AddSheet, which may split them by colour. Series with a
 * shape of their own are left out of the lattice and appended as row bodies at the end.
 */
#include "torvane/draw/solid/Bodies.h"

namespace torvane {
namespace {

/// A cell between four points is warped; it is drawn as flat patches, about this many across the whole surface.
constexpr int kPatchesAcross = 18;
constexpr int kMaxColorSteps = 64;

COLORREF Blend(COLORREF from, COLORREF to, double share) {
  const auto channel = [share](BYTE a, BYTE b) { return std::lround(std::lerp<double, double>(a, b, share)); };
  return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
             channel(GetBValue(from), GetBValue(to)));
}

/// One level axis of the surface, cut into patches. Patch edges are counted from 0 to Patches().
class Lattice {
 public:
  // The patches in a cell are always even in number, so that the middle between two rows falls on
  // an edge and Owner can split there. Four rows make 3 cells of 6 patches; with 20 cells the
  // quotient rounds down to 0 and each cell still gets 2.
  explicit Lattice(const FloorScale& scale)
      : m_scale(scale),
        m_cells(std::max(scale.rows - 1, 1)),
        m_perCell(2 * std::max(kPatchesAcross / m_cells / 2, 1)) {}

  int Patches() const { return m_cells * m_perCell; }
  bool IsOnRow(int edge) const { return edge % m_perCell == 0; }
  /// The rows that an edge lies between. A single row is drawn right across the floor.
  int RowBefore(int edge) const { return std::min(edge / m_perCell, m_scale.rows - 1); }
  // Rounds up, so on a row it equals RowBefore and a missing point in the next row does not matter
  // there. With 6 patches a cell, edge 8 lies between rows 1 and 2, a third of the way.
  int RowAfter(int edge) const { return std::min((edge + m_perCell - 1) / m_perCell, m_scale.rows - 1); }
  double ShareOfCell(int edge) const { return static_cast<double>(edge % m_perCell) / m_perCell; }
  /// The row nearest to the patch that begins at an edge.
  int Owner(int edge) const { return RowBefore(edge + m_perCell / 2); }
  double Fraction(int edge) const { return m_scale.Fraction(static_cast<double>(edge) / Patches()); }

 private:
  const FloorScale& m_scale;
  int m_cells;
  int m_perCell;
};

class SurfaceBuilder {
 public:
  explicit SurfaceBuilder(const Cube& cube);

  std::vector<Body> Build() &&;

 private:
  /// A place on the lattice: an edge along the series and one along the groups.
  struct Node {
    int series;
    int group;
  };

  std::optional<Vector3> PlaceOf(Node node) const;
  Element ElementAt(Node node) const;
  void AddPatch(Node node);
  void AddWall(Node from, Node to);
  /// Adds the face as one body, or as one for each colour step that it passes through.
  void AddSheet(Element element, const Face& face);

  const Cube& m_cube;
  const Graph& m_graph;
  Lattice m_series;
  Lattice m_groups;
  // Series by series, with one entry for each group; PlaceOf computes its index from this order.
  std::vector<std::optional<Vector3>> m_points;
  std::vector<short> m_shownApart;       ///< for each series the shape it is shown in, or 0 within the surface
  std::vector<COLORREF> m_heightColors;  ///< from the floor up; empty unless coloured by height
  std::vector<Body> m_bodies;
};

SurfaceBuilder::SurfaceBuilder(const Cube& cube)
    : m_cube(cube), m_graph(cube.GetGraph()), m_series(cube.Scales().Series()), m_groups(cube.Scales().Groups()) {
  for (int series = 0; series < cube.Scales().Series().rows; ++series) {
    for (int group = 0; group < cube.Scales().Groups().rows; ++group) m_points.push_back(cube.PlaceOf(series, group));
    // The plain riser is every series' shape until one is given, so it stays within the surface.
    const short shape = m_graph.Get(ATTR_3D_MIXED_SHAPES) ? m_graph.OfSeries(ATTR_3D_SERIES_SHAPE, series) : 0;
    m_shownApart.push_back(shape == SHAPE_3D_SCATTER ? 0 : shape);
  }
  if (m_graph.Get(ATTR_COLOR_MODE) != COLOR_BY_HEIGHT) return;
  // At least 2 steps, since the share below divides by steps - 1. Five steps take the shares 0,
  // 0.25, 0.5, 0.75 and 1.
  const int steps = std::clamp<int>(m_graph.Get(ATTR_SURFACE_RISER_COUNT), 2, kMaxColorSteps);
  for (int step = 0; step < steps; ++step) {
    m_heightColors.push_back(Blend(ToColorRef(m_graph.Get(ATTR_HEIGHT_START_COLOR)),
                                   ToColorRef(m_graph.Get(ATTR_HEIGHT_END_COLOR)), step / (steps - 1.0)));
  }
}

std::vector<Body> SurfaceBuilder::Build() && {
  // Without any series or group, the clamping in Lattice would yield row -1.
  if (m_points.empty()) return {};
  const short minor = m_graph.Type().minor;
  const auto hasWall = [minor](const Lattice& lattice, int edge) {
    if (minor == MINOR_3D_HONEYCOMB) return lattice.IsOnRow(edge);
    return minor == MINOR_3D_SURFACE_WITH_SIDES && (edge == 0 || edge == lattice.Patches());
  };
  // The last edge is included because it can carry a wall, though no patch begins there.
  for (int series = 0; series <= m_series.Patches(); ++series) {
    // Leaves a gap that reaches half way to the neighbours: with 6 patches a cell and series 1
    // shown apart, edges 3 to 8 are skipped.
    if (m_shownApart[m_series.Owner(series)]) continue;
    for (int group = 0; group <= m_groups.Patches(); ++group) {
      const bool moreSeries = series < m_series.Patches();
      const bool moreGroups = group < m_groups.Patches();
      if (moreSeries && moreGroups && minor != MINOR_3D_HONEYCOMB) AddPatch({series, group});
      if (moreGroups && hasWall(m_series, series)) AddWall({series, group}, {series, group + 1});
      if (moreSeries && hasWall(m_groups, group)) AddWall({series, group}, {series + 1, group});
    }
  }
  for (size_t series = 0; series < m_shownApart.size(); ++series) {
    if (!m_shownApart[series]) continue;
    std::ranges::move(RowBodies(m_cube, static_cast<int>(series), m_shownApart[series]), std::back_inserter(m_bodies));
  }
  return std::move(m_bodies);
}

std::optional<Vector3> SurfaceBuilder::PlaceOf(Node node) const {
  // Interpolates along the groups first, then between the two series. Heights 10 and 20 in one
  // series and 30 and 40 in the next, at group share 0.5 and series share 0.25, give 15 and 35,
  // then 20. If any point needed is missing, the node has no place.
  const auto heightInRow = [&](int series) -> std::optional<double> {
    const size_t row = static_cast<size_t>(series) * m_cube.Scales().Groups().rows;
    const auto& before = m_points[row + m_groups.RowBefore(node.group)];
    const auto& after = m_points[row + m_groups.RowAfter(node.group)];
    if (!before || !after) return std::nullopt;
    return std::lerp(before->y, after->y, m_groups.ShareOfCell(node.group));
  };
  const auto before = heightInRow(m_series.RowBefore(node.series));
  const auto after = heightInRow(m_series.RowAfter(node.series));
  if (!before || !after) return std::nullopt;
  const Vector3 size = m_cube.View().Size();
  return Vector3{m_series.Fraction(node.series) * size.x, std::lerp(*before, *after, m_series.ShareOfCell(node.series)),
                 m_groups.Fraction(node.group) * size.z};
}

Element SurfaceBuilder::ElementAt(Node node) const {
  return {OBJ_3D_RISER, m_series.Owner(node.series), m_groups.Owner(node.group)};
}

void SurfaceBuilder::AddPatch(Node node) {
  const auto [series, group] = node;
  std::vector<Vector3> corners;
  for (const Node corner : {node, Node{series + 1, group}, Node{series + 1, group + 1}, Node{series, group + 1}}) {
    const auto place = PlaceOf(corner);
    if (!place) return;
    corners.push_back(*place);
  }
  // The corners are copied, as the grid lines below still need them. AddSheet adds at least one
  // body, so back() is valid afterwards; with colour steps it is the topmost band.
  AddSheet(ElementAt(node), Face::Through(corners, true));

  // The mesh runs through the data points.
  auto& lines = m_bodies.back().lines;
  if (m_groups.IsOnRow(group)) lines.push_back({OBJ_3D_RISER_GRID_X, {corners[0], corners[1]}});
  if (m_series.IsOnRow(series + 1)) lines.push_back({OBJ_3D_RISER_GRID_Z, {corners[1], corners[2]}});
  if (m_groups.IsOnRow(group + 1)) lines.push_back({OBJ_3D_RISER_GRID_X, {corners[2], corners[3]}});
  if (m_series.IsOnRow(series)) lines.push_back({OBJ_3D_RISER_GRID_Z, {corners[3], corners[0]}});
}

void SurfaceBuilder::AddWall(Node from, Node to) {
  const auto start = PlaceOf(from);
  const auto end = PlaceOf(to);
  if (!start || !end) return;
  const double base = m_cube.Scales().Base() * m_cube.View().Size().y;
  Face face = Face::Through({*start, *end, end->AtHeight(base), start->AtHeight(base)}, true);
  // Taken from the direction of the wall alone, as the corners can fail to give a normal: a wall
  // without height has no area, and with its ends equally far above and below the base the two
  // halves cancel out.
  face.normal = Cross(*end - *start, {0, 1, 0}).Unit();
  AddSheet(ElementAt(from), face);
  m_bodies.back().lines.push_back({OBJ_3D_RISER_GRID_Y, {*start, *end}});
}

void SurfaceBuilder::AddSheet(Element element, const Face& face) {
  const Vector3 foot = Mix(face.corners[0], face.corners[2], 0.5);
  if (m_heightColors.empty()) {
    m_bodies.push_back({element, foot, {face}, true});
    return;
  }
  const int steps = static_cast<int>(m_heightColors.size());
  const double stepHeight = m_cube.View().Size().y / steps;
  const auto stepOf = [&](Vector3 place) { return std::clamp(static_cast<int>(place.y / stepHeight), 0, steps - 1); };
  const auto [lowest, highest] = std::ranges::minmax(face.corners, {}, &Vector3::y);
  for (int step = stepOf(lowest); step <= stepOf(highest); ++step) {
    // The outermost bands reach to the face's own extremes, so parts beyond the cube are kept.
    // With steps of 25, a face from 20 to 60 is cut into 20 to 25, 25 to 50 and 50 to 60.
    Face part = face.Between(step == stepOf(lowest) ? lowest.y : step * stepHeight,
                             step == stepOf(highest) ? highest.y : (step + 1) * stepHeight);
    m_bodies.push_back({element, foot, {std::move(part)}, true, m_heightColors[step]});
  }
}

}  // namespace

std::vector<Body> SurfaceBodies(const Cube& cube) { return SurfaceBuilder(cube).Build(); }

}  // namespace torvane
