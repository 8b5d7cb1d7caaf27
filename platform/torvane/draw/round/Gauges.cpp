#include "torvane/draw/ScaleLabels.h"
#include "torvane/draw/Trends.h"
#include "torvane/draw/round/Panels.h"
#include "torvane/draw/round/RoundCharts.h"

namespace torvane {
namespace {

/// Lengths in radii of the ring.
constexpr double kBezelWidth = 0.1;
constexpr double kHubRadius = 0.08;
constexpr double kNeedleWidth = 0.045;
constexpr double kNeedleLength = 0.92;
constexpr double kMajorTickLength = 0.1;
constexpr double kMinorTickLength = 0.05;
constexpr double kReadingRadius = 0.5;
constexpr double kValueDrop = 0.3;
constexpr double kThinnestTrack = 0.01;  ///< however thin the gauge asks for

/// The ring is a pale tint of the axis line.
constexpr double kTrackLight = 1.76;
constexpr COLORREF kBezelColor = RGB(0xB4, 0xB8, 0xBE);
constexpr double kBezelLight = 1.2;
constexpr double kBezelContrast = 0.5;
constexpr double kBezelLightAngle = 315;
constexpr double kBezelFacetDegrees = 10;
/// Gridlines are pale, made for a white plot; on the ring they need more weight.
constexpr double kTickLight = 0.68;

/// A needle whose riser shape is not the plain one carries that shape at its tip, this large.
constexpr double kNeedleHead = 0.16;
/// A series shown as an area is a sector out to here.
constexpr double kSectorShare = 0.85;

constexpr double kThinnestNeedlePixels = 2;
constexpr double kLabelGapPoints = 2;
constexpr int kFittingRounds = 4;
/// Labels that would leave the dial less than this share of its size are left out.
constexpr double kSmallestDial = 0.45;

/// The dials of a chart, which are all alike but for their needles.
class Dial {
 public:
  /// `trends` are those of each series, over its readings on all the dials.
  Dial(SceneBuilder& builder, Size room, const std::vector<std::vector<Trend>>& trends);

  void Add(const Panel& panel);
  /// Joins the tips of each series' line from dial to dial, where its lines are to be connected.
  void AddConnectingLines();

 private:
  double AngleAt(double fraction) const { return m_start + fraction * m_sweep; }
  double AngleOf(double value) const;
  Point At(double degrees, double share) const { return m_center + Towards(degrees) * (m_radius * share); }
  Size Radii(double share) const { return {m_radius * share, m_radius * share}; }
  double OuterShare() const { return m_beveled ? 1 + kBezelWidth : 1; }
  Box LabelBox(const TickLabel& label) const;
  Box Bounds() const;
  void FitInto(Size room);

  void AddFace();
  void AddRing();
  void AddTicks(int object, const std::vector<double>& values, short style, double length);
  void AddCustomLine();
  void AddScaleLabels();
  void AddNeedles(int group);
  void AddReading(int series, int group, double value);
  void AddSeriesLine(Element element, Path points);
  void AddTrends(int group);

  SceneBuilder& m_builder;
  const Graph& m_graph;
  GaugeInfo m_info;
  Scale m_scale;
  short m_display;
  bool m_beveled;
  double m_start;
  double m_sweep;
  double m_inner;  ///< the share of the radius that lies within the ring
  std::vector<TickLabel> m_labels;
  const std::vector<std::vector<Trend>>& m_trends;
  /// Of each series shown as a line, the tip on each dial, or nothing where it has no reading.
  std::vector<std::vector<std::optional<Point>>> m_tips;
  Point m_center;
  double m_radius = 0;
};

Dial::Dial(SceneBuilder& builder, Size room, const std::vector<std::vector<Trend>>& trends)
    : m_builder(builder),
      m_graph(builder.GetGraph()),
      m_info(m_graph.Get(ATTR_GAUGE)),
      m_scale(ScaleOf(m_graph, NumericAxis::Y1)),
      m_display(m_graph.Get(ATTR_Y1_DISPLAY)),
      m_beveled(m_graph.Get(ATTR_GAUGE_FRAME).style != FRAME_NONE),
      m_start(m_info.startAngle),
      m_sweep(std::fmod(m_info.stopAngle - m_info.startAngle, kTurn)),
      m_inner(1 - std::clamp(m_info.thickness / (100.0 * int{GAUGE_THICKNESS_FACTOR}), kThinnestTrack, 1.0)),
      m_trends(trends),
      m_tips(m_graph.SeriesCount(), std::vector<std::optional<Point>>(m_graph.GroupCount())) {
  if (m_sweep <= 0) m_sweep += kTurn;
  FitInto(room);
  if (!(m_display & AXIS_SHOW_LABELS)) return;

  const double unlabelled = m_radius;
  m_labels = ScaleLabels(builder, OBJ_Y1_LABELS, m_scale, ATTR_Y1_FORMAT, m_graph.Get(ATTR_Y1_HIDDEN_LABELS),
                         m_graph.Get(ATTR_Y1_LABEL_SKIP));
  FitInto(room);
  if (m_radius >= unlabelled * kSmallestDial) return;
  m_labels.clear();
  FitInto(room);
}

double Dial::AngleOf(double value) const {
  return AngleAt(m_scale.Fraction(value > m_scale.minimum ? std::min(value, m_scale.maximum) : m_scale.minimum));
}

Box Dial::LabelBox(const TickLabel& label) const {
  const double angle = AngleAt(label.fraction);
  const Point anchor = At(angle, OuterShare()) + Towards(angle) * m_builder.Points(kLabelGapPoints);
  return BoxBeyond(label.label, anchor, Towards(angle));
}

Box Dial::Bounds() const {
  const bool round = m_beveled || m_builder.FillOf(OBJ_FRAME).visible || m_builder.StrokeOf(OBJ_FRAME).paint.visible;
  const double outer = m_radius * OuterShare();
  Box bounds = BoundsOf(Arc(m_center, outer, outer, m_start, m_start + (round ? kTurn : m_sweep)));
  bounds = bounds.Union(Box::Around(m_center, Radii(2 * kHubRadius)));
  for (const TickLabel& label : m_labels) bounds = bounds.Union(LabelBox(label));
  return bounds;
}

/// The labels keep their size as the dial changes its own, so the radius is found in a few rounds.
void Dial::FitInto(Size room) {
  constexpr double kLeastScale = 0.01;
  m_radius = std::max(std::min(room.width, room.height), 1.0) / 2;
  for (int round = 0; round < kFittingRounds; ++round) {
    const Box bounds = Bounds();
    m_radius *= std::max(std::min(room.width / bounds.Width(), room.height / bounds.Height()), kLeastScale);
  }
}

void Dial::Add(const Panel& panel) {
  m_center = m_center + (panel.box.Center() - Bounds().Center());
  AddFace();
  AddRing();
  const ScaleInfo info = m_graph.Get(ATTR_Y1_SCALE);
  if (m_display & AXIS_SHOW_MINOR_GRID) {
    AddTicks(OBJ_Y1_MINOR_GRID, m_scale.MinorTicks(), info.minorStyle, kMinorTickLength);
  }
  if (m_display & AXIS_SHOW_MAJOR_GRID) {
    AddTicks(OBJ_Y1_MAJOR_GRID, m_scale.MajorTicks(), info.majorStyle, kMajorTickLength);
  }
  AddCustomLine();
  AddPanelName(m_builder, panel, {panel.box.Center().x, Bounds().bottom});
  AddScaleLabels();
  AddNeedles(panel.group);
}

void Dial::AddFace() {
  m_builder.AddPolygon(OBJ_FRAME, Circle(m_center, m_radius * OuterShare()));
  if (!m_beveled) return;
  // The outer slope faces the light at the top left, the inner one at the bottom right.
  const double ridge = 1 + kBezelWidth / 2;
  for (double from = 0; from < kTurn; from += kBezelFacetDegrees) {
    const double lit = kBezelContrast * std::cos(Radians(from - kBezelLightAngle));
    const auto slope = [&](double outer, double inner, double light) {
      m_builder.Add({.element = OBJ_FRAME,
                     .points = RingSector(m_center, Radii(outer), Radii(inner), from, from + kBezelFacetDegrees),
                     .fill = Paint::Solid(kBezelColor).Lit(light),
                     .seamless = true});
    };
    slope(OuterShare(), ridge, kBezelLight + lit);
    slope(ridge, 1, kBezelLight - lit);
  }
}

void Dial::AddRing() {
  Paint track = m_builder.StrokeOf(OBJ_Y1_AXIS_LINE).paint.Lit(kTrackLight);
  m_builder.Add({.element = OBJ_Y1_AXIS_LINE,
                 .points = RingSector(m_center, Radii(1), Radii(m_inner), AngleAt(0), AngleAt(1)),
                 .fill = std::move(track)});
  for (int i = 0; i < GAUGE_BAND_COUNT; ++i) {
    const GaugeBand& band = m_info.bands[i];
    const double start = AngleOf(band.start);
    const double end = AngleOf(band.end);
    if (!band.on || start == end) continue;
    m_builder.AddPolygon(OBJ_GAUGE_BAND_FIRST + i,
                         RingSector(m_center, Radii(1), Radii(m_inner), std::min(start, end), std::max(start, end)));
  }
  if (m_display & AXIS_SHOW_LINE) {
    m_builder.AddLine(OBJ_Y1_AXIS_LINE, Arc(m_center, m_radius, m_radius, AngleAt(0), AngleAt(1)));
  }
}

/// A gridline runs right across the ring; ticks stand on its outer edge.
void Dial::AddTicks(int object, const std::vector<double>& values, short style, double length) {
  const bool acrossRing = style == GRID_REGULAR || style == GRID_AND_TICKS;
  const double from = acrossRing ? m_inner : style == GRID_OUTER_TICKS ? 1 : 1 - length;
  const double to = style == GRID_REGULAR || style == GRID_INNER_TICKS ? 1 : 1 + length / 2;
  for (const double value : values) {
    m_builder.AddLine(object, {At(AngleOf(value), from), At(AngleOf(value), to)}).stroke.paint.light = kTickLight;
  }
}

void Dial::AddCustomLine() {
  const double value = m_graph.Get(ATTR_CUSTOM_LINE_VALUE, OBJ_Y1_CUSTOM_LINE);
  if (!m_graph.Get(ATTR_CUSTOM_LINE_SHOWN, OBJ_Y1_CUSTOM_LINE) || !m_scale.Contains(value)) return;
  m_builder.AddLine(OBJ_Y1_CUSTOM_LINE, {m_center, At(AngleOf(value), 1)});
}

void Dial::AddScaleLabels() {
  std::vector<Box> boxes;
  for (const TickLabel& label : m_labels) boxes.push_back(LabelBox(label).Inflated(1));
  const size_t stride = ClearStride(boxes);
  for (size_t i = 0; i < boxes.size(); i += stride) m_builder.AddLabelIfFree(m_labels[i].label, boxes[i].Center());
}

void Dial::AddNeedles(int group) {
  std::vector<std::pair<int, double>> readings;
  for (int series = 0; series < m_graph.SeriesCount(); ++series) {
    const auto value = m_graph.Value(series, group);
    if (!value || m_graph.IsSuppressed(series, group)) continue;
    if (!m_scale.Contains(*value) && m_graph.Get(ATTR_Y1_OUT_OF_SCALE) == OUT_OF_SCALE_HIDDEN) continue;
    readings.emplace_back(series, *value);
  }
  // Sectors lie under the needles, and the smaller ones over the larger.
  const auto isSector = [this](const std::pair<int, double>& reading) {
    return m_graph.LookOf(reading.first) == SeriesLook::Area;
  };
  std::vector<std::pair<int, double>> drawn = readings;
  std::ranges::stable_sort(drawn, [&](const auto& a, const auto& b) {
    if (isSector(a) != isSector(b)) return isSector(a);
    return isSector(a) && AngleOf(a.second) > AngleOf(b.second);
  });
  for (const auto& [series, value] : drawn) AddReading(series, group, value);
  m_builder.AddPolygon(OBJ_GAUGE_HUB, Circle(m_center, m_radius * kHubRadius));

  if (m_graph.SeriesCount() == 1 && !readings.empty()) {
    const Label value =
        m_builder.MakeNumberLabel({OBJ_GAUGE_VALUE, 0, group}, readings.front().second, ATTR_GAUGE_VALUE_FORMAT);
    const double gap = AngleAt(0.5) + kHalfTurn;
    const Point anchor = At(gap, kValueDrop);
    if (Bounds().Contains(anchor)) m_builder.AddLabelIfFree(value, anchor, SideTowards(gap));
  }
  for (const auto& [series, value] : readings) {
    const Label label = m_builder.MakeDataLabel({OBJ_DATA_LABEL, series, group}, value);
    // Beside the needle, on its upper side.
    const double angle = AngleOf(value);
    const Point across = Towards(angle + kQuarterTurn) * (Towards(angle).x > 0 ? -1 : 1);
    const Point anchor = At(angle, kReadingRadius) + across * (m_radius * kNeedleWidth);
    m_builder.AddLegibleLabel(label, BoxBeyond(label, anchor, across).Center());
  }
  AddTrends(group);
}

/// A needle, a thin line or a sector from the start of the scale, as the series is to be shown.
void Dial::AddReading(int series, int group, double value) {
  const Element element{OBJ_GAUGE_NEEDLE, series, group};
  const double angle = AngleOf(value);
  switch (m_graph.LookOf(series)) {
    case SeriesLook::Area:
      m_builder.AddPolygon(element, RingSector(m_center, Radii(kSectorShare), {}, AngleAt(0), angle));
      return;
    case SeriesLook::Line: {
      m_tips[series][group] = At(angle, kNeedleLength);
      AddSeriesLine(element, {m_center, At(angle, kNeedleLength)});
      return;
    }
    case SeriesLook::Riser: break;
  }
  const double halfWidth = std::max(kNeedleWidth, kThinnestNeedlePixels / m_radius);
  m_builder.AddPolygon(
      element, {At(angle, kNeedleLength), At(angle + kQuarterTurn, halfWidth), At(angle - kQuarterTurn, halfWidth)});
  const short shape = m_graph.Get(ATTR_MARKER_SHAPE, element);
  if (shape != MARKER_RECTANGLE) m_builder.AddMarker(element, At(angle, kNeedleLength), m_radius * kNeedleHead, shape);
}

/// A line in the colour of its series, as heavy as a needle needs to be seen.
void Dial::AddSeriesLine(Element element, Path points) {
  Shape& line = m_builder.AddLine(element, std::move(points));
  line.stroke.paint = m_builder.FillOf(element);
  line.stroke.width = std::max(line.stroke.width, kThinnestNeedlePixels);
}

void Dial::AddConnectingLines() {
  for (int series = 0; series < m_graph.SeriesCount(); ++series) {
    if (!(m_graph.OfSeries(ATTR_SERIES_LINE_FLAGS, series) & SERIES_SHOW_LINES)) continue;
    const std::vector<std::optional<Point>>& tips = m_tips[series];
    for (size_t group = 1; group < tips.size(); ++group) {
      if (!tips[group - 1] || !tips[group]) continue;
      AddSeriesLine({OBJ_GAUGE_NEEDLE, series, static_cast<int>(group)}, {*tips[group - 1], *tips[group]});
    }
  }
}

/// A trend points, as a faint needle over the others, at the value that it gives for the next dial.
void Dial::AddTrends(int group) {
  for (size_t series = 0; series < m_trends.size(); ++series) {
    for (const Trend& trend : m_trends[series]) {
      const double next = group + 2.0;
      std::optional<double> value;
      if (trend.curve) {
        value = trend.curve->ValueAt(next);
      } else if (const auto average = std::ranges::find(trend.values, next - 1, &Point::x);
                 average != trend.values.end()) {
        value = average->y;  // the average so far is the forecast
      }
      if (!value || !std::isfinite(*value)) continue;
      const double angle = AngleOf(*value);
      AddTrendPath(m_builder, {trend.object, static_cast<int>(series), group}, {At(angle, kHubRadius), At(angle, 1)});
    }
  }
}

/// The trends of each series, over its readings on all the dials.
std::vector<std::vector<Trend>> TrendsOfSeries(const Graph& graph) {
  std::vector<std::vector<Trend>> trends;
  for (int series = 0; series < graph.SeriesCount(); ++series) {
    Path points;
    for (int group = 0; group < graph.GroupCount(); ++group) {
      const auto value = graph.Value(series, group);
      // Dials count from 1, where a logarithm has its first value.
      if (value && !graph.IsSuppressed(series, group)) points.push_back({group + 1.0, *value});
    }
    trends.push_back(TrendsOf(graph, series, std::move(points)));
  }
  return trends;
}

/// The equations of the trends stand under the dials, one above the other; answers the room left above them.
Box AddTrendEquations(SceneBuilder& builder, const std::vector<std::vector<Trend>>& trends, Box area) {
  for (size_t series = trends.size(); series-- > 0;) {
    for (auto trend = trends[series].rbegin(); trend != trends[series].rend(); ++trend) {
      if (!trend->curve) continue;
      const Label label = TrendLabel(builder, static_cast<int>(series), *trend->curve, area.Width());
      if (label.IsEmpty()) continue;
      builder.AddLabel(label, {area.Center().x, area.bottom}, {0, -1});
      area.bottom -= label.Extent().height + builder.Points(kLabelGapPoints);
    }
  }
  return area;
}

}  // namespace

void LayOutGauges(SceneBuilder& builder, const Box& whole) {
  const std::vector<std::vector<Trend>> trends = TrendsOfSeries(builder.GetGraph());
  const Box area = AddTrendEquations(builder, trends, whole);
  builder.SetPlot(area);
  if (area.IsEmpty()) return;
  const bool showNames = builder.GetGraph().Get(ATTR_GROUP_DISPLAY) & AXIS_SHOW_LABELS;
  const std::vector<Panel> panels = PanelsOf(builder, area, showNames);
  if (panels.empty() || panels.front().box.IsEmpty()) return;
  Dial dial(builder, panels.front().box.Extent(), trends);
  for (const Panel& panel : panels) dial.Add(panel);
  dial.AddConnectingLines();
}

}  // namespace torvane
