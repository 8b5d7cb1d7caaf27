/*
 * Lays out a radar chart: a web of spokes and rings, the series drawn round it, and the names,
 * scales, titles and legend symbols that go with it. The axis titles are taken off the area first,
 * and what is left goes to a Radar, whose constructor makes the group names and fits the centre
 * and radius around them. Add then draws the web, turns each series into readings and draws these
 * as an area or an outline with trendlines, leaving the data labels to a last pass. Stacked
 * readings build on sums kept in the data axis, so each series must be read just once and in
 * order.
 */
#include "torvane/draw/ScaleLabels.h"
#include "torvane/draw/Trends.h"
#include "torvane/draw/round/Panels.h"
#include "torvane/draw/round/RoundCharts.h"

namespace torvane {
namespace {

constexpr int kFewestCorners = 3;  ///< with fewer spokes the rings are circles

constexpr double kGapPoints = 4;
constexpr double kTickPoints = 3;
// In an area 500 wide, the name of a group gets at most 110 before it has to wrap or be cut.
constexpr double kWidestLabel = 0.22;  ///< of the area
constexpr int kLabelLines = 2;
/// However large its labels, the web keeps this share of its size.
constexpr double kSmallestWeb = 0.4;
/// Areas that lie over one another let each other through.
constexpr double kOverlaidOpacity = 0.5;

/// The attributes and objects of a data axis.
struct AxisKeys {
  // The two constants below fill these fields by position, and many share the type Attr<short>.
  // Swapping two of those here without swapping them there still compiles, but reads the wrong
  // attribute.
  NumericAxis axis;
  Attr<short> display;
  Attr<ScaleInfo> info;
  Attr<short> hiddenEnds;
  Attr<short> skip;
  Attr<short> outOfScale;
  Attr<NumberFormat> format;
  int line;
  int labels;
  int majorGrid;
  int minorGrid;
  Attr<short> side;  ///< of the upright spoke
};

constexpr AxisKeys kY1{NumericAxis::Y1,    ATTR_Y1_DISPLAY,      ATTR_Y1_SCALE,     ATTR_Y1_HIDDEN_LABELS,
                       ATTR_Y1_LABEL_SKIP, ATTR_Y1_OUT_OF_SCALE, ATTR_Y1_FORMAT,    OBJ_Y1_AXIS_LINE,
                       OBJ_Y1_LABELS,      OBJ_Y1_MAJOR_GRID,    OBJ_Y1_MINOR_GRID, ATTR_Y1_SIDE};
constexpr AxisKeys kY2{NumericAxis::Y2,    ATTR_Y2_DISPLAY,      ATTR_Y2_SCALE,     ATTR_Y2_HIDDEN_LABELS,
                       ATTR_Y2_LABEL_SKIP, ATTR_Y2_OUT_OF_SCALE, ATTR_Y2_FORMAT,    OBJ_Y2_AXIS_LINE,
                       OBJ_Y2_LABELS,      OBJ_Y2_MAJOR_GRID,    OBJ_Y2_MINOR_GRID, ATTR_Y2_SIDE};

// A stacked radar is filled whatever its minor type, because its series are bands that lie on one
// another.
bool IsFilled(const Graph& graph) { return graph.IsStacked() || graph.Type().minor == MINOR_RADAR_FILLED; }

/// A series of a radar of lines may be shown as an area of its own.
bool IsFilled(const Graph& graph, int series) { return IsFilled(graph) || graph.LookOf(series) == SeriesLook::Area; }

/// How the spokes and their names show.
struct Spokes {
  // AddWeb unpacks these by position, and all three are shorts, so a new order here would silently
  // exchange the styles there.
  short display;
  short majorStyle;
  short minorStyle;
};

/// The spokes are the group axis, and on a stacked or dual radar also the X axis. There, either axis can take their
/// line and names away, and either can give them gridlines.
Spokes SpokesOf(const Graph& graph) {
  const OrdinalScaleInfo groups = graph.Get(ATTR_GROUP_SCALE);
  Spokes spokes{graph.Get(ATTR_GROUP_DISPLAY), groups.majorStyle, groups.minorStyle};
  if (!graph.IsStacked() && !graph.HasDualAxes()) return spokes;

  constexpr short kGridlines = AXIS_SHOW_MAJOR_GRID | AXIS_SHOW_MINOR_GRID;
  const short display = graph.Get(ATTR_X_DISPLAY);
  // The line and names survive only if both axes show them, while a gridline needs just one of the
  // two. If the groups show line, names and major grid and X shows only its line, the result is
  // line and major grid.
  spokes.display = (spokes.display & display) | ((spokes.display | display) & kGridlines);
  // Where X has a gridline of its own, its style wins over that of the groups, even if both show
  // one.
  if (display & AXIS_SHOW_MAJOR_GRID) spokes.majorStyle = graph.Get(ATTR_X_SCALE).majorStyle;
  if (display & AXIS_SHOW_MINOR_GRID) spokes.minorStyle = graph.Get(ATTR_X_SCALE).minorStyle;
  return spokes;
}

class Radar {
 public:
  Radar(SceneBuilder& builder, const Box& area);

  void Add();

 private:
  struct DataAxis {
    // Refers to kY1 or kY2, which live as long as the program, so copies of the axis inside the
    // vector stay valid.
    const AxisKeys& keys;
    Scale scale;
    /// What the series so far add up to on each spoke, above zero and below it.
    std::vector<double> above{};
    std::vector<double> below{};
    bool isBare = true;  ///< no series is drawn on it yet
  };

  struct Reading {
    int group;
    double value;
    double sum;  ///< of the stack up to it
    Point place;
    Point base;  ///< where the series below it in the stack ends, or else the base of the data
  };

  // Takes a double so that places between spokes have an angle too: with 5 groups, group 1 lies at
  // 72 degrees and 1.5 at 108. The lower limit of 1 avoids a division by zero in a chart without
  // groups.
  double AngleOf(double group) const { return kTurn * group / std::max(m_groups, 1); }
  // Depends on m_center and m_radius, so a place worked out before FitInto has finished is not
  // where things will be drawn.
  Point At(double group, double fraction) const { return m_center + Towards(AngleOf(group)) * (m_radius * fraction); }
  /// Where `value` lies on the spoke of `group`, kept within `scale`.
  Point AtValue(double group, const Scale& scale, double value) const {
    return At(group, scale.Fraction(std::clamp(value, scale.minimum, scale.maximum)));
  }
  Path Ring(double fraction) const;
  Box NameBox(int group) const;
  void FitInto(const Box& area);

  void AddRings(int object, const std::vector<double>& values, const Scale& scale, short style);
  void AddSpoke(int object, Point end, short style);
  void AddWeb();
  // Without dual axes there is one entry, which is both front and back, so a series marked for Y2
  // then falls back to Y1.
  DataAxis& AxisOf(int series) { return m_graph.IsOnY2(series) ? m_axes.back() : m_axes.front(); }
  std::vector<Reading> ReadingsOf(int series);
  void AddArea(int series, const std::vector<Reading>& readings);
  void AddOutline(int series, const std::vector<Reading>& readings);
  void AddTrendlines(int series, const std::vector<Reading>& readings);
  void AddAxisLabels();
  /// `side` is -1 for the left of the upright spoke and 1 for its right.
  void AddScaleLabels(const DataAxis& axis, double side);
  void AddDataLabel(int series, const Reading& reading);

  SceneBuilder& m_builder;
  // Must stay declared before m_groups, whose initializer reads it.
  const Graph& m_graph;
  int m_groups;
  // Y1 first, then Y2 if the chart has dual axes. AxisOf relies on this order.
  std::vector<DataAxis> m_axes;
  std::vector<Label> m_names;  ///< of the groups; none when hidden
  Point m_center;
  double m_radius = 0;
};

Radar::Radar(SceneBuilder& builder, const Box& area)
    : m_builder(builder), m_graph(builder.GetGraph()), m_groups(m_graph.GroupCount()) {
  const std::vector<double> zeros(m_groups);
  m_axes.push_back({kY1, ScaleOf(m_graph, kY1.axis), zeros, zeros});
  if (m_graph.HasDualAxes()) m_axes.push_back({kY2, ScaleOf(m_graph, kY2.axis), zeros, zeros});
  // The names are made for all the groups or for none, so m_names can be indexed by group whenever
  // it is not empty. They have to exist before FitInto, which measures them.
  const bool named = SpokesOf(m_graph).display & AXIS_SHOW_LABELS;
  for (int group = 0; group < m_groups && named; ++group) {
    m_names.push_back(builder.MakeLabel({OBJ_GROUP_LABELS, Element::kNone, group}, m_graph.GroupLabel(group),
                                        area.Width() * kWidestLabel, kLabelLines));
  }
  FitInto(area);
}

Path Radar::Ring(double fraction) const {
  if (m_groups < kFewestCorners) return Arc(m_center, m_radius * fraction, m_radius * fraction, 0, kTurn);
  Path ring;
  // Runs one step past the last group to close the ring: 5 groups give 6 points, the last equal to
  // the first. The remainder cannot divide by zero, as a chart without groups has taken the circle
  // above.
  for (int group = 0; group <= m_groups; ++group) ring.push_back(At(group % m_groups, fraction));
  return ring;
}

Box Radar::NameBox(int group) const {
  const double angle = AngleOf(group);
  // The top name also keeps clear of the highest label of the scale, which is centred on the end of the spoke.
  constexpr double kTopGapPoints = 1.5 * kGapPoints;
  // That is 6 points for the first group and 4 for the others.
  const double gap = m_builder.Points(group == 0 ? kTopGapPoints : kGapPoints);
  return m_names[group].BoxAt(At(group, 1) + Towards(angle) * gap, SideTowards(angle));
}

// Finds the largest radius at which the web and its names fill the area, then centres the two
// together. Needs an area that is not empty, which LayOutRadar checks.
void Radar::FitInto(const Box& area) {
  const auto bounds = [this] {
    Box box = BoundsOf(Ring(1)).Inflated(m_builder.Points(kGapPoints));
    for (size_t group = 0; group < m_names.size(); ++group) box = box.Union(NameBox(static_cast<int>(group)));
    return box;
  };
  const double plain = std::min(area.Width(), area.Height()) / 2;
  m_radius = plain;
  constexpr int kFittingRounds = 5;
  // The names keep their size while the web shrinks, so one scaling does not hit the mark and the
  // bounds are measured again. In an area of 400 by 300 the radius starts at 150; bounds of 500 by
  // 400 scale it by 0.75 to 112.5, and the next round corrects the rest. A factor above 1 lets it
  // grow again.
  for (int round = 0; round < kFittingRounds; ++round) {
    const Box box = bounds();
    m_radius *= std::min(area.Width() / box.Width(), area.Height() / box.Height());
    // In that area the radius never drops below 60. Long names may then reach beyond the area,
    // rather than squeeze the web to nothing.
    m_radius = std::max(m_radius, plain * kSmallestWeb);
  }
  // The bounds must have been measured with m_center still at the origin; their centre is then the
  // offset that uneven names cause, and subtracting it puts web and names together in the middle.
  m_center = area.Center() - bounds().Center();
}

void Radar::Add() {
  AddWeb();
  std::vector<std::vector<Reading>> readings;
  for (int series = 0; series < m_graph.SeriesCount(); ++series) {
    // Kept even when empty, so that the index in `readings` stays the number of the series for the
    // label pass below.
    readings.push_back(ReadingsOf(series));
    // The drawing methods take the first reading without asking whether there is one.
    if (readings.back().empty()) continue;
    if (IsFilled(m_graph, series)) {
      AddArea(series, readings.back());
    } else {
      AddOutline(series, readings.back());
    }
    AddTrendlines(series, readings.back());
  }
  AddAxisLabels();
  for (int series = 0; series < m_graph.SeriesCount(); ++series) {
    for (const Reading& reading : readings[series]) AddDataLabel(series, reading);
  }
}

void Radar::AddDataLabel(int series, const Reading& reading) {
  // A stack writes the running total unless absolute values are asked for: a band of 4 on top of
  // one of 3 reads 7, or else 4.
  const bool running = m_graph.IsStacked() && !(m_graph.Get(ATTR_DATA_LABEL_CONTENT) & LABEL_ABSOLUTE);
  const Label label =
      m_builder.MakeDataLabel({OBJ_DATA_LABEL, series, reading.group}, running ? reading.sum : reading.value);
  const Point outwards = Towards(AngleOf(reading.group));
  const auto beyond = [&](Point place, Point direction) {
    return BoxBeyond(label, place + direction * m_builder.Points(kGapPoints), direction).Center();
  };
  const auto center = [&] {
    // Outside its band of a stack, a label would seem to belong to the next one.
    const short position = m_graph.OfSeries(ATTR_DATA_LABEL_POSITION, series);
    // The braces make both branches a short, the type that the switch works on.
    switch (m_graph.IsStacked() && position == LABEL_OUTSIDE_HIGH ? short{LABEL_CENTER} : position) {
      case LABEL_OUTSIDE_HIGH: return beyond(reading.place, outwards);
      case LABEL_INSIDE_HIGH: return beyond(reading.place, outwards * -1);
      // Halfway between both ends of the band, or between the data base and the value when nothing
      // is stacked.
      case LABEL_CENTER: return (reading.place + reading.base) * 0.5;
      default: return beyond(reading.base, outwards);
    }
  };
  m_builder.AddLegibleLabel(label, center());
}

// Draws the gridlines of a scale as rings, as short ticks across each spoke, or as both, depending
// on the style.
void Radar::AddRings(int object, const std::vector<double>& values, const Scale& scale, short style) {
  const double tick = m_builder.Points(kTickPoints);
  for (const double value : values) {
    const double fraction = scale.Fraction(value);
    // At the centre a ring shrinks to a point and its ticks would all cross there.
    if (fraction <= 0) continue;
    if (style == GRID_REGULAR || style == GRID_AND_TICKS) m_builder.AddLine(object, Ring(fraction));
    if (style == GRID_REGULAR) continue;
    for (int group = 0; group < m_groups; ++group) {
      const Point place = At(group, fraction);
      // A quarter turn from the spoke, towards the next group. Inner ticks lie on that side, outer
      // ticks on the other, and the remaining tick styles cross the spoke.
      const Point across = Towards(AngleOf(group) + kQuarterTurn) * tick;
      m_builder.AddLine(object, {style == GRID_INNER_TICKS ? place : place - across,
                                 style == GRID_OUTER_TICKS ? place : place + across});
    }
  }
}

void Radar::AddSpoke(int object, Point end, short style) {
  // Scaled from the spoke itself, so it needs no angle: at the full radius it is exactly
  // kTickPoints long, and a little shorter for an end in the middle of an edge.
  const Point tick = (end - m_center) * (m_builder.Points(kTickPoints) / m_radius);
  const bool fromCenter = style == GRID_REGULAR || style == GRID_AND_TICKS;
  // Regular lines run from the centre to the end, and with ticks they go on past it. Outer ticks
  // start at the end, inner ticks stop there, and the rest reach to both sides of it.
  const Point from = fromCenter ? m_center : style == GRID_OUTER_TICKS ? end : end - tick;
  m_builder.AddLine(object, {from, style == GRID_REGULAR || style == GRID_INNER_TICKS ? end : end + tick});
}

void Radar::AddWeb() {
  m_builder.SetPlot(BoundsOf(Ring(1)));
  m_builder.AddPolygon(OBJ_FRAME, Ring(1));
  for (const DataAxis& axis : m_axes) {
    const short display = m_graph.Get(axis.keys.display);
    const ScaleInfo info = m_graph.Get(axis.keys.info);
    const AxisKeys& keys = axis.keys;
    const Scale& scale = axis.scale;
    if (display & AXIS_SHOW_MINOR_GRID) AddRings(keys.minorGrid, scale.MinorTicks(), scale, info.minorStyle);
    if (display & AXIS_SHOW_MAJOR_GRID) AddRings(keys.majorGrid, scale.MajorTicks(), scale, info.majorStyle);
  }
  const auto [display, majorStyle, minorStyle] = SpokesOf(m_graph);
  for (int group = 0; group < m_groups; ++group) {
    // On a web with corners, the minor spoke ends in the middle of the straight edge. With two
    // groups that midpoint would be the centre itself, so on a circle the end is taken from the
    // rim at the half angle.
    const Point between = m_groups < kFewestCorners ? At(group + 0.5, 1) : (At(group, 1) + At(group + 1, 1)) * 0.5;
    if (display & AXIS_SHOW_LINE) AddSpoke(OBJ_GROUP_AXIS_LINE, At(group, 1), GRID_REGULAR);
    if (display & AXIS_SHOW_MINOR_GRID) AddSpoke(OBJ_GROUP_MINOR_GRID, between, minorStyle);
    if (display & AXIS_SHOW_MAJOR_GRID) AddSpoke(OBJ_GROUP_MAJOR_GRID, At(group, 1), majorStyle);
  }
  if (m_graph.Get(kY1.display) & AXIS_SHOW_LINE) m_builder.AddLine(kY1.line, {m_center, At(0, 1)});
}

// Works out where a series stands on each spoke and, on a stack, adds its values to the sums of
// its axis. A second call for the same series would stack it twice.
std::vector<Radar::Reading> Radar::ReadingsOf(int series) {
  DataAxis& axis = AxisOf(series);
  const Scale& scale = axis.scale;
  const auto at = [&](int group, double value) { return AtValue(group, scale, value); };
  const double dataBase = scale.Base(m_graph.Get(ATTR_DATA_BASE));
  std::vector<Reading> readings;
  for (int group = 0; group < m_groups; ++group) {
    const std::optional<double> cell = m_graph.Value(series, group);
    const bool present = cell && !m_graph.IsSuppressed(series, group);
    const double value = present ? *cell : 0;
    if (m_graph.IsStacked()) {
      // A stack has no gaps: what is missing adds nothing to it.
      double& sum = (value < 0 ? axis.below : axis.above)[group];
      // Has to be read before the value is added, as `sum` refers to the axis. The first series
      // drawn starts at the data base instead of zero.
      const Point base = at(group, axis.isBare ? dataBase : sum);
      sum += value;
      readings.push_back({group, value, sum, at(group, sum), base});
    } else if (present && (scale.Contains(value) || m_graph.Get(axis.keys.outOfScale) != OUT_OF_SCALE_HIDDEN)) {
      readings.push_back({group, value, value, at(group, value), at(group, dataBase)});
    }
  }
  // Leaves before isBare changes, so the next series still starts from the data base.
  if (m_graph.IsSuppressed(series)) return {};
  axis.isBare = false;
  return readings;
}

void Radar::AddArea(int series, const std::vector<Reading>& readings) {
  Path outline;
  for (const Reading& reading : readings) outline.push_back(reading.place);
  // A base at the centre needs no inner edge, since the outline alone encloses the area.
  const auto isOffCenter = [this](const Reading& reading) { return (reading.base - m_center).Length() > 0; };
  if (std::ranges::any_of(readings, isOffCenter)) {
    // Round the outside, in along the first spoke, and back round the inside.
    outline.push_back(readings.front().place);
    outline.push_back(readings.front().base);
    for (auto reading = readings.rbegin(); reading != readings.rend(); ++reading) outline.push_back(reading->base);
  }
  Shape& area = m_builder.AddPolygon({OBJ_SERIES_AREA, series}, outline);
  if (!m_graph.IsStacked()) area.fill.opacity *= kOverlaidOpacity;
  // One or two spokes lie on a single line, where a polygon has no surface to see, so the line and
  // markers stand in for it.
  if (m_groups < kFewestCorners) AddOutline(series, readings);
}

void Radar::AddOutline(int series, const std::vector<Reading>& readings) {
  const short flags = m_graph.OfSeries(ATTR_SERIES_LINE_FLAGS, series);
  if (flags & SERIES_SHOW_LINES) {
    Path outline;
    for (const Reading& reading : readings) outline.push_back(reading.place);
    // Closes the line back to the first reading.
    outline.push_back(outline.front());
    m_builder.AddLine({OBJ_SERIES_LINE, series}, std::move(outline));
  }
  if (!(flags & SERIES_SHOW_MARKERS)) return;
  for (const Reading& reading : readings)
    m_builder.AddMarker({OBJ_SERIES_MARKER, series, reading.group}, reading.place);
}

/// A trend runs round the web from the first spoke of the series to its last, through what its outline shows.
void Radar::AddTrendlines(int series, const std::vector<Reading>& readings) {
  Path points;
  // Groups count from 1, where a logarithm has its first value.
  for (const Reading& reading : readings) points.push_back({reading.group + 1.0, reading.sum});
  const Scale& scale = AxisOf(series).scale;
  // For an unstacked series the sum is the value itself, so the trend follows the drawn outline in
  // either case.
  for (const Trend& trend : TrendsOf(m_graph, series, std::move(points))) {
    Path path;
    // Takes the 1 off again that was added to the group above. A trend may leave the scale, and
    // AtValue then keeps it on the web.
    for (const auto [group, value] : trend.values) path.push_back(AtValue(group - 1, scale, value));
    // Copied before the path is moved away, because the label below still needs it.
    const Point end = path.back();
    AddTrendPath(m_builder, {trend.object, series}, std::move(path));
    if (!trend.curve) continue;
    const Label label = TrendLabel(m_builder, series, *trend.curve, m_radius);
    if (label.IsEmpty()) continue;
    // A direction of length 1 from the centre to the end of the trend. The lower limit prevents a
    // division by zero when the trend ends at the centre.
    const Point outwards = (end - m_center) * (1 / std::max((end - m_center).Length(), 1.0));
    m_builder.AddLegibleLabel(label,
                              BoxBeyond(label, end + outwards * m_builder.Points(kGapPoints), outwards).Center());
  }
}

void Radar::AddAxisLabels() {
  for (size_t group = 0; group < m_names.size(); ++group) {
    m_builder.AddLabelIfFree(m_names[group], NameBox(static_cast<int>(group)).Center());
  }
  for (const DataAxis& axis : m_axes) {
    if (!(m_graph.Get(axis.keys.display) & AXIS_SHOW_LABELS)) continue;
    const short side = m_graph.Get(axis.keys.side);
    // Any side other than left or right gets the labels on both sides.
    if (side != AXIS_SIDE_RIGHT) AddScaleLabels(axis, -1);
    if (side != AXIS_SIDE_LEFT) AddScaleLabels(axis, 1);
  }
}

void Radar::AddScaleLabels(const DataAxis& axis, double side) {
  const AxisKeys& keys = axis.keys;
  const std::vector<TickLabel> labels = ScaleLabels(m_builder, keys.labels, axis.scale, keys.format,
                                                    m_graph.Get(keys.hiddenEnds), m_graph.Get(keys.skip));
  std::vector<Box> boxes;
  for (const auto& [fraction, label] : labels) {
    // All scale labels stand beside the upright spoke, whatever the number of groups, level with
    // their tick.
    boxes.push_back(label.BoxAt(At(0, fraction) + Point{side * m_builder.Points(kGapPoints), 0}, {side, 0}));
  }
  // One stride serves the whole scale, so the labels that remain are evenly spaced. It has to be
  // at least 1 for the loop to end.
  const size_t stride = ClearStride(boxes);
  for (size_t i = 0; i < boxes.size(); i += stride) m_builder.AddLegibleLabel(labels[i].label, boxes[i].Center());
}

/// Adds the axis titles along the sides of `area`, where a flat plot has them, and answers what is left of it.
Box AddAxisTitles(SceneBuilder& builder, Box area) {
  const Graph& graph = builder.GetGraph();
  // Adds one title at the edge that `outwards` points to and answers the depth it takes, or 0 when
  // it is not shown. It sees `area` by reference, so the group title, added first, shortens the
  // height in which the Y titles are centred.
  const auto add = [&](Attr<short> shown, int object, Title title, Point outwards) {
    if (!graph.Get(shown)) return 0.0;
    const double length = outwards.x == 0 ? area.Width() : area.Height();
    // The title of the groups stays level, while those at the sides turn a quarter, in opposite
    // directions.
    const Label label = builder.MakeLabel(object, graph.TitleText(title), length, 1, -outwards.x * kQuarterTurn);
    builder.AddLabel(label, area.Center() + outwards * Reach(area.Extent(), outwards), outwards * -1);
    return 2 * Reach(label.Extent(), outwards);
  };
  area.bottom -= add(ATTR_GROUP_TITLE_SHOWN, OBJ_GROUP_TITLE, Title::Groups, {0, 1});
  area.left += add(ATTR_Y1_TITLE_SHOWN, OBJ_Y1_TITLE, Title::Y1, {-1, 0});
  if (graph.HasDualAxes()) area.right -= add(ATTR_Y2_TITLE_SHOWN, OBJ_Y2_TITLE, Title::Y2, {1, 0});
  return area;
}

}  // namespace

void LayOutRadar(SceneBuilder& builder, const Box& area) {
  const Box room = AddAxisTitles(builder, area);
  // Titles that use up the whole area stand alone; fitting a web into an empty room would divide
  // by its size.
  if (!room.IsEmpty()) Radar(builder, room).Add();
}

std::vector<LegendEntry> RadarLegendEntries(const SceneBuilder& builder) {
  const Graph& graph = builder.GetGraph();
  std::vector<LegendEntry> entries = DefaultLegendEntries(builder);
  if (IsFilled(graph)) return entries;
  for (LegendEntry& entry : entries) {
    if (IsFilled(graph, entry.sample.series)) continue;
    const short flags = graph.OfSeries(ATTR_SERIES_LINE_FLAGS, entry.sample.series);
    // A series without lines gets a marker, whether or not its markers are shown.
    entry.symbol = !(flags & SERIES_SHOW_LINES)    ? LegendEntry::Symbol::Marker
                   : (flags & SERIES_SHOW_MARKERS) ? LegendEntry::Symbol::LineAndMarker
                                                   : LegendEntry::Symbol::Line;
  }
  return entries;
}

}  // namespace torvane
