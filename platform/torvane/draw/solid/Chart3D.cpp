/*
 * Lays out a 3D chart in an area: fits a projection, builds a Cube on it and adds shapes to the
 * scene from back to front. The projection is settled first, because the labels take room from the
 * cube. The data points are collected once, tied to walls and neighbours in a scatter, then sorted
 * by nearness for the markers and data labels. The order of calls in LayOutChart3D decides what
 * covers what.
 */
#include "torvane/draw/solid/Chart3D.h"

#include "torvane/draw/solid/Bodies.h"
#include "torvane/draw/solid/CubeLabels.h"

namespace torvane {
namespace {

/// The labels move as the cube shrinks to make room for them; after this many rounds they have settled.
constexpr int kFittingRounds = 5;
/// However large its labels, the cube keeps this share of the area's width and height.
constexpr double kSmallestCube = 0.4;

/// The side of Label::BoxAt that keeps a label from standing out over the far edge of a small top face.
constexpr double kSinkIntoRiser = 0.35;

constexpr double kMarkerUnitsPerPoint = 45;
constexpr double kSmallestMarker = 2;  ///< points
constexpr double kLargestMarker = 40;

struct DataPoint {
  int series;
  int group;
  Vector3 place;
};

// Cube and labels depend on each other, so each round measures how far the labels stand out beyond
// the current cube and refits the cube into the area less those margins. Each margin is capped: in
// an area 400 wide at 400 * 0.6 / 2 = 120, so labels that stand out by 150 on both sides still
// leave the cube 160, its 0.4 share.
Projection FittedProjection(const View3DRecord& view, const CubeLabels& labels, const Box& area) {
  Projection projection(view);
  projection.FitInto(area);
  const Size most{area.Width() * (1 - kSmallestCube) / 2, area.Height() * (1 - kSmallestCube) / 2};
  for (int round = 0; round < kFittingRounds; ++round) {
    const Box cube = projection.Bounds();
    const Box all = labels.Bounds(projection);
    projection.FitInto({area.left + std::min(cube.left - all.left, most.width),
                        area.top + std::min(cube.top - all.top, most.height),
                        area.right - std::min(all.right - cube.right, most.width),
                        area.bottom - std::min(all.bottom - cube.bottom, most.height)});
  }
  // Displaced only after the last round, so that the shift does not enter the margins measured
  // above.
  projection.Displace(area);
  return projection;
}

/// Series by series, in the order of the groups.
std::vector<DataPoint> PointsOf(const Cube& cube) {
  std::vector<DataPoint> points;
  for (int series = 0; series < cube.Scales().Series().rows; ++series) {
    for (int group = 0; group < cube.Scales().Groups().rows; ++group) {
      if (const auto place = cube.PlaceOf(series, group)) points.push_back({series, group, *place});
    }
  }
  return points;
}

// Needs the points in the order of PointsOf, where `previous` is the neighbour within the series,
// and so has to run before they are sorted by nearness.
void AddTieLines(Cube& cube, const std::vector<DataPoint>& points) {
  const Graph& graph = cube.GetGraph();
  const Vector3 walls = cube.View().FarCorner();
  const DataPoint* previous = nullptr;
  for (const DataPoint& point : points) {
    const auto tie = [&](Attr<short> shown, int object, Vector3 to) {
      if (graph.Get(shown)) cube.AddLine({object, point.series, point.group}, {point.place, to});
    };
    tie(ATTR_3D_TIE_TO_FLOOR, OBJ_3D_FLOOR_DROP_LINE, point.place.AtHeight(0));
    tie(ATTR_3D_TIE_TO_LEFT_WALL, OBJ_3D_LEFT_DROP_LINE, {walls.x, point.place.y, point.place.z});
    tie(ATTR_3D_TIE_TO_RIGHT_WALL, OBJ_3D_RIGHT_DROP_LINE, {point.place.x, point.place.y, walls.z});
    // A point without a place is not in the list, so the line bridges it: with only groups 0 and 2
    // placed, 2 is tied to 0.
    if (previous && previous->series == point.series)
      tie(ATTR_3D_TIE_TO_NEIGHBOR, OBJ_3D_SCATTER_LINE, previous->place);
    previous = &point;
  }
}

// With 45 units to the point, a setting of 450 gives 10 points, while 45 would give 1 and is
// raised to 2.
double MarkerSize(const SceneBuilder& builder) {
  const double points = builder.GetGraph().Get(ATTR_3D_MARKER_SIZE) / kMarkerUnitsPerPoint;
  return builder.Points(std::clamp(points, kSmallestMarker, kLargestMarker));
}

void AddMarkers(Cube& cube, const std::vector<DataPoint>& backToFront) {
  SceneBuilder& builder = cube.Builder();
  for (const DataPoint& point : backToFront) {
    if (!cube.Shows(point.place)) continue;
    builder.AddMarker({OBJ_3D_RISER, point.series, point.group}, cube.View().ToPage(point.place), MarkerSize(builder),
                      cube.GetGraph().OfSeries(ATTR_3D_MARKER_SHAPE, point.series));
  }
}

/// Where labels collide, the nearer point keeps its own.
void AddDataLabels(Cube& cube, const std::vector<DataPoint>& backToFront) {
  SceneBuilder& builder = cube.Builder();
  const Graph& graph = cube.GetGraph();
  // On a riser the label stands on the top face, where it cannot be taken for that of the row behind.
  const bool onTop = graph.Kind() == ChartKind::Bar3D && graph.Type().minor != MINOR_3D_CONE;
  const double lift = graph.Kind() == ChartKind::Scatter3D ? MarkerSize(builder) / 2 : 0;
  for (auto point = backToFront.rbegin(); point != backToFront.rend(); ++point) {
    if (!cube.Shows(point->place)) continue;
    const Element element{OBJ_3D_DATA_LABEL, point->series, point->group};
    const std::wstring own = graph.PointLabel(point->series, point->group);
    // The value is there to dereference, because CubeScales::PlaceOf gives no place to a point
    // without one.
    const Label label = own.empty() ? builder.MakeDataLabel(element, *graph.Value(point->series, point->group))
                                    : builder.MakeLabel(element, own);
    builder.AddLegibleLabel(label, cube.View().ToPage(point->place) - Point{0, lift}, {0, onTop ? kSinkIntoRiser : -1});
  }
}

}  // namespace

void LayOutChart3D(SceneBuilder& builder, const Box& area) {
  const Graph& graph = builder.GetGraph();
  const CubeScales scales(graph);
  const CubeLabels labels(builder, scales, area);
  const Projection projection = FittedProjection(graph.Get(ATTR_3D_VIEW), labels, area);
  const Box bounds = projection.Bounds();
  // The slack of 1 keeps a cube that merely touches the edge of the area from counting as outside.
  // Without a clip, Cube::Shows accepts every place.
  const Box roomy = area.Inflated(1);
  const bool fits = roomy.Contains({bounds.left, bounds.top}) && roomy.Contains({bounds.right, bounds.bottom});
  Cube cube(builder, scales, projection, fits ? std::nullopt : std::optional(area));
  builder.SetPlot(bounds);

  cube.AddBehindData();
  std::vector<DataPoint> points = PointsOf(cube);
  if (graph.Kind() == ChartKind::Scatter3D) AddTieLines(cube, points);
  // This order serves the markers and data labels; Cube::AddBodies sorts the bodies by itself.
  // Equally near points stay in series order.
  std::ranges::stable_sort(points, {}, [&](const DataPoint& point) { return projection.Nearness(point.place); });
  switch (graph.Kind()) {
    case ChartKind::Scatter3D: AddMarkers(cube, points); break;
    case ChartKind::Surface: cube.AddBodies(SurfaceBodies(cube)); break;
    default: cube.AddBodies(RowBodies(cube));
  }
  cube.AddBeforeData();
  labels.Add(projection, area);
  AddDataLabels(cube, points);
}

}  // namespace torvane
