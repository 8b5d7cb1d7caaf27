#include "torvane/draw/round/Panels.h"
#include "torvane/draw/round/RoundCharts.h"
#include "torvane/draw/round/Slices.h"
#include "torvane/model/Graph.h"

namespace torvane {
namespace {

constexpr double kBack = 0;  ///< degrees
constexpr double kRight = 90;
constexpr double kFront = 180;
constexpr double kLeft = 270;
constexpr double kFacetDegrees = 5;

constexpr int kMaxTilt = 80;
constexpr int kMaxDepth = 300;
constexpr int kMaxHolePercent = 99;
/// Seen from straight above a pie would hide its depth; it shows at least this share of it.
constexpr double kLeastDepthShown = 0.2;
/// How far a fully detached slice moves out, in radii.
constexpr double kFarthestDetach = 0.6;
constexpr double kCutLight = 0.72;
constexpr double kWallLight = 0.86;

constexpr double kWidestLabel = 0.3;   ///< of a panel
constexpr double kLabelRadius = 0.62;  ///< where the middle of a slice seems to be, in radii
constexpr double kFeelerPoints = 9;
constexpr double kLongestFeeler = 0.05;  ///< of a panel's width
constexpr double kLabelGapPoints = 2;
/// However large its labels, a pie keeps this share of its panel's width and height.
constexpr double kSmallestPie = 0.35;

/// What all pies of a chart share. Lengths are in radii.
struct PieStyle {
  explicit PieStyle(const Graph& graph);

  double squash;  ///< the height of the top against its width
  double thickness;
  double hole;
  double rotation;  ///< degrees
  bool proportional;
};

PieStyle::PieStyle(const Graph& graph) {
  const short minor = graph.Type().minor;
  const bool ring = minor == MINOR_RING || minor == MINOR_MULTIPLE_RINGS || minor == MINOR_PROPORTIONAL_RINGS ||
                    minor == MINOR_RING_WITH_BAR;
  const double tilt = Radians(graph.Get(ATTR_PIE_TILTED) ? std::clamp<int>(graph.Get(ATTR_PIE_TILT), 0, kMaxTilt) : 0);
  squash = std::cos(tilt);
  thickness =
      std::clamp<int>(graph.Get(ATTR_PIE_DEPTH), 0, kMaxDepth) / 100.0 * std::max(std::sin(tilt), kLeastDepthShown);
  hole = ring ? std::clamp<int>(graph.Get(ATTR_PIE_HOLE_SIZE), 0, kMaxHolePercent) / 100.0 : 0;
  rotation = std::fmod(std::fmod(graph.Get(ATTR_PIE_ROTATION), kTurn) + kTurn, kTurn);
  proportional = minor == MINOR_PROPORTIONAL_PIES || minor == MINOR_PROPORTIONAL_RINGS;
}

/// One pie in its panel.
class Pie {
 public:
  Pie(SceneBuilder& builder, const PieStyle& style, const Panel& panel);

  /// The largest radius at which it fits its panel, labels and all.
  double LargestRadius() const;
  /// `fullRadius` is that of the largest pie of the chart, so that all names line up.
  void Add(double radius, double fullRadius);

 private:
  /// The part of a slice that lies within the right or the left half of the pie.
  struct Wedge {
    const Slice* slice;
    double from;
    double to;
    bool hasOpenSide;  ///< the side that faces the front is a side of the slice too
  };

  double AngleAt(double share) const { return m_style.rotation + share * kTurn; }
  double MiddleOf(const Slice& slice) const { return AngleAt((slice.from + slice.to) / 2); }
  Element ElementOf(const Slice& slice) const { return {OBJ_PIE_SLICE, slice.series, m_panel.group}; }
  Size Radii(double share) const { return {m_radius * share, m_radius * share * m_style.squash}; }
  Point Offset(double degrees, double share) const;
  Point CenterOf(const Slice& slice) const {
    return m_center + Offset(MiddleOf(slice), slice.detach * kFarthestDetach);
  }
  Point Drop() const { return {0, m_radius * m_style.thickness}; }

  std::vector<Wedge> WedgesBackToFront() const;
  void AddSides(const Wedge& wedge);
  void AddRoundWall(const Slice& slice, double share, double from, double to, double facing);
  void AddTop(const Slice& slice);
  void AddTotal();
  void AddLabels();
  /// `outwards` is -1 on the left of the pie and 1 on its right.
  void AddCallouts(std::vector<Callout> callouts, double outwards);
  /// How far the slices reach out from the middle between two heights of the page.
  double ReachBetween(double top, double bottom, double outwards) const;
  Callout CalloutOf(const Slice& slice, const SliceLabel& text) const;

  SceneBuilder& m_builder;
  const PieStyle& m_style;
  const Panel& m_panel;
  std::vector<Slice> m_slices;
  double m_feeler;     ///< pixels
  Size m_margin;       ///< for the labels outside
  double m_reach = 1;  ///< of the most detached slice, in radii
  Point m_center;
  double m_radius = 0;
  Path m_rim;  ///< points on the outlines of the tops that are added
};

Pie::Pie(SceneBuilder& builder, const PieStyle& style, const Panel& panel)
    : m_builder(builder),
      m_style(style),
      m_panel(panel),
      m_slices(SlicesOf(builder, panel.group, panel.box.Width() * kWidestLabel)),
      m_feeler(std::min(builder.Points(kFeelerPoints), panel.box.Width() * kLongestFeeler)) {
  for (const Slice& slice : m_slices) m_reach = std::max(m_reach, 1 + slice.detach * kFarthestDetach);
  const Size label = LargestOutsideLabel(m_slices);
  if (label.width == 0) return;
  const double most = (1 - kSmallestPie) / 2;
  m_margin = {std::min(label.width + m_feeler, panel.box.Width() * most),
              std::min(label.height + m_feeler / 2, panel.box.Height() * most)};
}

double Pie::LargestRadius() const {
  const Box room = m_panel.box.Inflated(-m_margin.width, -m_margin.height);
  return std::min(room.Width() / (2 * m_reach), room.Height() / (2 * m_reach * m_style.squash + m_style.thickness));
}

void Pie::Add(double radius, double fullRadius) {
  m_radius = radius;
  m_center = m_panel.box.Center() - Drop() * 0.5;
  if (m_style.thickness > 0) {
    for (const Wedge& wedge : WedgesBackToFront()) AddSides(wedge);
  }
  for (const Slice& slice : m_slices) AddTop(slice);
  const double halfHeight = fullRadius * (m_reach * m_style.squash + m_style.thickness / 2) + m_margin.height;
  AddPanelName(m_builder, m_panel, m_panel.box.Center() + Point{0, halfHeight});
  AddTotal();
  AddLabels();
}

Point Pie::Offset(double degrees, double share) const {
  const Point direction = Towards(degrees);
  return {direction.x * Radii(share).width, direction.y * Radii(share).height};
}

std::vector<Pie::Wedge> Pie::WedgesBackToFront() const {
  std::vector<Wedge> wedges;
  for (const Slice& slice : m_slices) {
    const double start = AngleAt(slice.from);
    const double end = AngleAt(slice.to);
    for (double half = std::floor(start / kFront) * kFront; half < end; half += kFront) {
      const double from = std::max(start, half);
      const double to = std::min(end, half + kFront);
      const double turns = std::floor(half / kTurn) * kTurn;
      const bool onRight = half == turns;
      wedges.push_back({&slice, from - turns, to - turns, onRight ? to == end : from == start});
    }
  }
  std::ranges::stable_sort(wedges, std::greater{},
                           [](const Wedge& wedge) { return std::abs((wedge.from + wedge.to) / 2 - kFront); });
  return wedges;
}

void Pie::AddSides(const Wedge& wedge) {
  const Slice& slice = *wedge.slice;
  const bool onRight = wedge.from < kFront;
  if (m_style.hole > 0) {
    AddRoundWall(slice, m_style.hole, std::max(wedge.from, onRight ? kBack : kLeft),
                 std::min(wedge.to, onRight ? kRight : kTurn), kFront);
  }
  if (wedge.hasOpenSide) {
    const double angle = onRight ? wedge.to : wedge.from;
    const Point inner = CenterOf(slice) + Offset(angle, m_style.hole);
    const Point outer = CenterOf(slice) + Offset(angle, 1);
    m_builder.AddPolygon(ElementOf(slice), {inner, outer, outer + Drop(), inner + Drop()}, kCutLight);
  }
  AddRoundWall(slice, 1, std::max(wedge.from, kRight), std::min(wedge.to, kLeft), 0);
}

/// `facing` turns an angle on the wall into the angle that the wall faces there.
void Pie::AddRoundWall(const Slice& slice, double share, double from, double to, double facing) {
  const int facets = static_cast<int>(std::ceil((to - from) / kFacetDegrees));
  if (facets <= 0) return;
  Path upper;
  Path lower;
  for (int i = 0; i <= facets; ++i) {
    upper.push_back(CenterOf(slice) + Offset(std::lerp(from, to, 1.0 * i / facets), share));
    lower.push_back(upper.back() + Drop());
  }
  AddRoundBand(m_builder, ElementOf(slice), {upper, lower}, from + facing, to + facing, kWallLight);
}

void Pie::AddTop(const Slice& slice) {
  Path top = RingSector(CenterOf(slice), Radii(1), Radii(m_style.hole), AngleAt(slice.from), AngleAt(slice.to));
  m_rim.insert(m_rim.end(), top.begin(), top.end());
  m_builder.AddPolygon(ElementOf(slice), std::move(top)).seamless = true;
}

void Pie::AddTotal() {
  const Graph& graph = m_builder.GetGraph();
  if (m_style.hole == 0 || m_slices.empty() || !graph.Get(ATTR_PIE_TOTAL_SHOWN)) return;
  // As a percentage the total is the whole, like the shares of its slices together.
  const bool asShare = graph.Get(ATTR_PIE_TOTAL_FORMAT).kind == NUMFMT_PERCENT;
  const Label total = m_builder.MakeNumberLabel({OBJ_TOTAL_LABEL, Element::kNone, m_panel.group},
                                                asShare ? 1 : TotalOf(graph, m_panel.group), ATTR_PIE_TOTAL_FORMAT);
  // Of the hole, only what lies below its far wall is open.
  const double drop = std::min(Drop().y, Radii(m_style.hole).height);
  m_builder.AddLabelIfFree(total, m_center + Point{0, drop / 2});
}

void Pie::AddLabels() {
  std::vector<Callout> left;
  std::vector<Callout> right;
  for (const Slice& slice : m_slices) {
    const double angle = MiddleOf(slice);
    for (const SliceLabel& text : slice.labels) {
      if (text.IsOutside()) {
        (Towards(angle).x < 0 ? left : right).push_back(CalloutOf(slice, text));
      } else if (text.position == SLICE_LABEL_INSIDE_EDGE) {
        const Point rim = CenterOf(slice) + Offset(angle, 1) - Towards(angle) * m_builder.Points(kLabelGapPoints);
        m_builder.AddLegibleLabel(text.label, rim, SideTowards(angle) * -1);
      } else {
        const double middle = m_style.hole > 0 ? (1 + m_style.hole) / 2 : kLabelRadius;
        m_builder.AddLegibleLabel(text.label, CenterOf(slice) + Offset(angle, middle));
      }
    }
  }
  AddCallouts(std::move(left), -1);
  AddCallouts(std::move(right), 1);
}

void Pie::AddCallouts(std::vector<Callout> callouts, double outwards) {
  SpreadOut(callouts, m_panel.box.top, m_panel.box.bottom);
  for (Callout& callout : callouts) {
    // Moved up or down, a label may have come to lie on a slice.
    const Box& box = callout.box;
    const double gap =
        callout.text.position == SLICE_LABEL_OUTSIDE_EDGE ? m_builder.Points(kLabelGapPoints) : m_feeler / 2;
    const double inner = outwards * (box.Center().x - m_center.x) - box.Width() / 2;
    const double overlap = ReachBetween(box.top, box.bottom, outwards) + gap - inner;
    callout.box = box.Moved({outwards * std::max(overlap, 0.0), 0});
    AddCallout(m_builder, callout);
  }
}

double Pie::ReachBetween(double top, double bottom, double outwards) const {
  double reach = -HUGE_VAL;
  for (const Point rim : m_rim) {
    if (rim.y <= bottom && rim.y + Drop().y >= top) reach = std::max(reach, outwards * (rim.x - m_center.x));
  }
  return reach;
}

Callout Pie::CalloutOf(const Slice& slice, const SliceLabel& text) const {
  const double angle = MiddleOf(slice);
  const Point direction = Towards(angle);
  const double outwards = direction.x < 0 ? -1 : 1;
  const Point rim = CenterOf(slice) + Offset(angle, 1) + (direction.y > 0 ? Drop() : Point{});
  Point anchor = rim + direction * m_builder.Points(kLabelGapPoints);
  if (text.position != SLICE_LABEL_OUTSIDE_EDGE) anchor = rim + (direction + Point{outwards, 0}) * (m_feeler / 2);
  if (text.position == SLICE_LABEL_AT_SIDE) {
    anchor.x = m_center.x + outwards * (m_panel.box.Width() / 2 - m_margin.width + m_feeler);
  }
  return {text, rim, text.label.BoxAt(anchor, {outwards, direction.y})};
}

}  // namespace

void LayOutPies(SceneBuilder& builder, const Box& area) {
  const Graph& graph = builder.GetGraph();
  const PieStyle style(graph);
  const std::vector<Panel> panels = PanelsOf(builder, area, graph.Get(ATTR_PIE_NAME_SHOWN));
  builder.SetPlot(area);

  std::vector<Pie> pies;
  double radius = HUGE_VAL;
  double largestWhole = 0;
  for (const Panel& panel : panels) {
    radius = std::min(radius, pies.emplace_back(builder, style, panel).LargestRadius());
    largestWhole = std::max(largestWhole, WholeOf(graph, panel.group));
  }
  if (!(radius > 0)) return;
  for (const Panel& panel : panels) {
    // It is the area of a proportional pie that stands for its total.
    const double size =
        style.proportional && largestWhole > 0 ? std::sqrt(WholeOf(graph, panel.group) / largestWhole) : 1;
    pies[panel.group].Add(radius * size, radius);
  }
}

}  // namespace torvane
