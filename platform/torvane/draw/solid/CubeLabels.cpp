#include "torvane/draw/solid/CubeLabels.h"

namespace torvane {
namespace {

constexpr double kGapPoints = 2;
constexpr double kBlankShare = 1.0 / 16;
constexpr double kCornerInset = 0.55;  ///< of the height of a label's font
constexpr double kWidestLabel = 0.25;  ///< of the area
constexpr double kShortestEdge = 8;    ///< pixels; a shorter edge is seen end-on and gets no labels
/// The cosine of the steepest slant at which a label still follows its row out from the edge.
constexpr double kSteepestSlant = 0.6;

/// The attributes and objects of one axis.
struct AxisKeys {
  Attr<short> shown;
  int labelObject;
  Attr<short> skip;
  Attr<short> hiddenEnds;
  Attr<NumberFormat> format;
  Attr<short> titleShown;
  int titleObject;
  Title title;
};

constexpr AxisKeys kSeriesKeys{ATTR_3D_SERIES_AXIS_SHOWN, OBJ_3D_SERIES_LABELS, ATTR_3D_SERIES_LABEL_SKIP,
                               ATTR_X_HIDDEN_LABELS,      ATTR_X_FORMAT,        ATTR_3D_SERIES_TITLE_SHOWN,
                               OBJ_3D_SERIES_TITLE,       Title::Series};
constexpr AxisKeys kGroupKeys{ATTR_3D_GROUP_AXIS_SHOWN, OBJ_3D_GROUP_LABELS, ATTR_3D_GROUP_LABEL_SKIP,
                              ATTR_Z_HIDDEN_LABELS,     ATTR_Z_FORMAT,       ATTR_3D_GROUP_TITLE_SHOWN,
                              OBJ_3D_GROUP_TITLE,       Title::Groups};
constexpr AxisKeys kLeftKeys{ATTR_3D_LEFT_AXIS_SHOWN, OBJ_3D_LEFT_LABELS, ATTR_3D_DATA_LABEL_SKIP,
                             ATTR_Y1_HIDDEN_LABELS,   ATTR_Y1_FORMAT,     ATTR_3D_LEFT_TITLE_SHOWN,
                             OBJ_3D_LEFT_TITLE,       Title::Y1};
constexpr AxisKeys kRightKeys{
    ATTR_3D_RIGHT_AXIS_SHOWN, OBJ_3D_RIGHT_LABELS,       ATTR_3D_DATA_LABEL_SKIP, ATTR_Y1_HIDDEN_LABELS,
    ATTR_Y1_FORMAT,           ATTR_3D_RIGHT_TITLE_SHOWN, OBJ_3D_RIGHT_TITLE,      Title::Y1};

std::vector<TickLabel> LabelsOf(const SceneBuilder& builder, const AxisKeys& keys, const FloorScale& scale,
                                double maxWidth) {
  const Graph& graph = builder.GetGraph();
  if (!graph.Get(keys.shown)) return {};
  const int skip = std::max<int>(graph.Get(keys.skip), 1);
  if (scale.numeric) {
    return ScaleLabels(builder, keys.labelObject, *scale.numeric, keys.format, graph.Get(keys.hiddenEnds), skip);
  }
  std::vector<TickLabel> labels;
  for (int row = 0; row < scale.rows; row += skip) {
    labels.push_back(
        {scale.RowFraction(row),
         keys.labelObject == OBJ_3D_SERIES_LABELS
             ? builder.MakeLabel({keys.labelObject, row}, graph.SeriesLabel(row), maxWidth)
             : builder.MakeLabel({keys.labelObject, Element::kNone, row}, graph.GroupLabel(row), maxWidth)});
  }
  return labels;
}

/// The angle at which a text runs along a line without standing on its head.
double ReadingAngle(Point line) {
  const double degrees = std::atan2(-line.y, line.x) / Radians(1);
  return std::remainder(degrees, kHalfTurn);
}

}  // namespace

CubeLabels::CubeLabels(SceneBuilder& builder, const CubeScales& scales, const Box& area) : m_builder(builder) {
  const Graph& graph = builder.GetGraph();
  const auto axis = [&](const AxisKeys& keys, const FloorScale& scale) {
    return Axis{LabelsOf(builder, keys, scale, area.Width() * kWidestLabel), keys.titleObject,
                graph.Get(keys.titleShown) ? graph.TitleText(keys.title) : std::wstring()};
  };
  m_series = axis(kSeriesKeys, scales.Series());
  m_groups = axis(kGroupKeys, scales.Groups());
  m_left = axis(kLeftKeys, {.numeric = scales.Data()});
  m_right = axis(kRightKeys, {.numeric = scales.Data()});
  // Both titles are switched on together, but one beside the only scale is enough.
  if (m_right.labels.empty() && !m_left.title.empty()) m_right.title.clear();
}

Box CubeLabels::Bounds(const Projection& projection) const {
  Box bounds = projection.Bounds();
  for (const Placed& placed : Place(projection)) bounds = bounds.Union(placed.label.BoxAt(placed.center));
  return bounds;
}

void CubeLabels::Add(const Projection& projection, const Box& area) const {
  std::vector<Placed> all = Place(projection);
  // A slanted title takes up far less than its upright box, so it must not crowd out any label.
  std::ranges::stable_sort(all, {}, &Placed::isTitle);
  for (const Placed& placed : all) {
    if (!area.Contains(placed.center)) continue;
    if (placed.isTitle) {
      m_builder.AddLabel(placed.label, placed.center);
    } else {
      m_builder.AddLabelIfFree(placed.label, placed.center);
    }
  }
}

std::vector<CubeLabels::Placed> CubeLabels::Place(const Projection& projection) const {
  const Vector3 size = projection.Size();
  const Vector3 thickness = projection.Thickness();
  const Vector3 back = projection.FarCorner();
  const Vector3 front = projection.NearCorner();
  const Vector3 forwardX = Vector3{front.x - back.x, 0, 0}.Unit();
  const Vector3 forwardZ = Vector3{0, 0, front.z - back.z}.Unit();
  std::vector<Placed> placed;

  // The floor's outline has its near edges when seen from above, and its far edges from below.
  const Vector3 corner = (projection.SeesFloor() ? front : back).AtHeight(-thickness.y);
  const double sign = projection.SeesFloor() ? 1 : -1;
  PlaceAxis(m_groups, {{corner.x, corner.y, 0}, {corner.x, corner.y, size.z}, forwardX * sign}, projection, placed);
  PlaceAxis(m_series, {{0, corner.y, corner.z}, {size.x, corner.y, corner.z}, forwardZ * sign}, projection, placed);

  Vector3 left = Vector3{back.x, 0, front.z} - forwardX * thickness.x;
  Vector3 right = Vector3{front.x, 0, back.z} - forwardZ * thickness.z;
  if (projection.ToPage(left).x > projection.ToPage(right).x) std::swap(left, right);
  PlaceAxis(m_left, {left, left.AtHeight(size.y), {}}, projection, placed);
  PlaceAxis(m_right, {right, right.AtHeight(size.y), {}}, projection, placed);
  return placed;
}

void CubeLabels::PlaceAxis(const Axis& axis, const Edge& edge, const Projection& projection,
                           std::vector<Placed>& placed) const {
  const Point start = projection.ToPage(edge.from);
  const Point line = projection.ToPage(edge.to) - start;
  if (line.Length() < kShortestEdge) return;
  const Point middle = start + line * 0.5;
  Point away = Point{line.y, -line.x} * (1 / line.Length());
  if (away.Dot(middle - projection.ToPage(projection.Size() * 0.5)) < 0) away = away * -1;

  const double gap = m_builder.Points(kGapPoints);
  double depth = 0;
  std::vector<Box> boxes;
  for (const auto& [fraction, label] : axis.labels) {
    // On the floor the outermost labels keep a little off the corners, where those of another axis stand.
    const double inset =
        edge.outwards.Length() > 0 ? std::min(kCornerInset * label.block.font.height / line.Length(), 0.5) : 0;
    const Vector3 place = Mix(edge.from, edge.to, std::clamp(fraction, inset, 1 - inset));
    const Point anchor = projection.ToPage(place);
    const Point row = projection.ToPage(place + edge.outwards) - anchor;
    const Point direction = row.Dot(away) > row.Length() * kSteepestSlant ? row * (1 / row.Dot(away)) : away;
    const double reach = Reach(label.Extent(), away);
    // Along a slanting edge each label may reach into the blank above and below the next.
    boxes.push_back(
        label.BoxAt(anchor + direction * (gap + reach)).Inflated(0, -label.block.font.height * kBlankShare));
    depth = std::max(depth, gap + 2 * reach);
  }
  const size_t stride = ClearStride(boxes);
  for (size_t i = 0; i < boxes.size(); i += stride) placed.push_back({axis.labels[i].label, boxes[i].Center()});

  if (axis.title.empty()) return;
  constexpr double kUprightSlope = 4;
  const bool upright = std::abs(line.x) * kUprightSlope < std::abs(line.y);
  const double angle = upright ? std::copysign(kQuarterTurn, -away.x) : ReadingAngle(line);
  Label title = m_builder.MakeLabel(axis.titleElement, axis.title, line.Length() + 2 * depth, 1, angle);
  const double reach = title.block.angle == angle ? title.block.size.height / 2 : Reach(title.Extent(), away);
  Point center = middle + away * (depth + gap + reach);
  // Longer than its edge, an upright title comes down to the labels of the floor, and has to stand beyond them.
  for (const Placed& other : placed) {
    const Box taken = other.label.BoxAt(other.center);
    const Box own = title.BoxAt(center);
    if (!upright || other.isTitle || !own.Overlaps(taken)) continue;
    center.x += away.x < 0 ? taken.left - own.right : taken.right - own.left;
  }
  placed.push_back({std::move(title), center, true});
}

}  // namespace torvane
