/*
 * Draws a funnel in each panel, with the slices as segments from the opening down to the neck. The
 * constructor fixes all measures, each step using earlier ones: the labels limit the radius, the
 * radius and tilt place the top, and the gaps then decide the height. Add paints the segments from
 * the bottom up, then the name and the labels. The shape comes from the pie attributes: depth sets
 * the neck's width and rotation its height.
 */
#include "torvane/draw/round/Panels.h"
#include "torvane/draw/round/RoundCharts.h"
#include "torvane/draw/round/Slices.h"
#include "torvane/model/Graph.h"

namespace torvane {
namespace {

constexpr int kMaxTilt = 80;
/// The height of the opening against its width, when the funnel is tilted right over.
constexpr double kRoundestOpening = 0.36;
constexpr double kMaxNeckWidth = 300;
constexpr double kNarrowestNeck = 0.15;  ///< of the opening
constexpr double kMaxNeckHeight = 359;
constexpr double kTallestNeck = 0.8;   ///< of the funnel
constexpr double kWidestFunnel = 1.3;  ///< against its height
/// The share of the height that goes into the gaps when every segment is fully detached.
constexpr double kMostGaps = 0.8;

constexpr double kLeftAngle = 270;
constexpr double kRightAngle = 90;
constexpr int kFacets = 24;
constexpr double kBodyLight = 1.05;
constexpr double kLidLight = 1.25;

constexpr double kWidestLabel = 0.4;  ///< of a panel
constexpr double kFeelerPoints = 8;

/// One funnel in its panel. Levels run from 0 at the opening to 1 at the end of the neck.
class Funnel {
 public:
  Funnel(SceneBuilder& builder, const Panel& panel);

  void Add();

 private:
  double RadiusAt(double level) const;
  /// `drop` is how far the gaps above have moved the segment down.
  Point CenterAt(double level, double drop) const { return m_top + Point{0, level * m_height + drop}; }
  Path FrontRim(double level, double drop) const;
  void AddSegment(const Slice& slice, double drop);
  void AddLabels();

  SceneBuilder& m_builder;
  const Panel& m_panel;
  std::vector<Slice> m_slices;
  std::vector<double> m_drops;  ///< of each slice
  // Height of a rim against its width; 0 shows the funnel flat from the front.
  double m_squash;
  // As a share of the opening, from 0.15 to 1.
  double m_neckWidth;
  // Where the narrowing stops, from 0.2 to 1. It is never 0, so RadiusAt can divide by it.
  double m_neckLevel;
  double m_radius;
  double m_height;  ///< without the gaps
  Point m_top;
};

Funnel::Funnel(SceneBuilder& builder, const Panel& panel)
    : m_builder(builder), m_panel(panel), m_slices(SlicesOf(builder, panel.group, panel.box.Width() * kWidestLabel)) {
  const Graph& graph = builder.GetGraph();
  const int tilt = graph.Get(ATTR_PIE_TILTED) ? std::clamp<int>(graph.Get(ATTR_PIE_TILT), 0, kMaxTilt) : 0;
  // A tilt of 40 gives 0.18.
  m_squash = kRoundestOpening * tilt / kMaxTilt;
  m_neckWidth = std::lerp(kNarrowestNeck, 1, std::clamp(graph.Get(ATTR_PIE_DEPTH) / kMaxNeckWidth, 0.0, 1.0));
  m_neckLevel = 1 - kTallestNeck * std::clamp(graph.Get(ATTR_PIE_ROTATION) / kMaxNeckHeight, 0.0, 1.0);

  const Box& box = panel.box;
  const double label = LargestOutsideLabel(m_slices).width;
  // Outside labels stand on the right and get at most half of the panel. The centre moves left by
  // half of this margin.
  const double margin = label > 0 ? std::min(label + builder.Points(kFeelerPoints), box.Width() / 2) : 0;
  m_radius = std::min(box.Width() - margin, box.Height() * kWidestFunnel) / 2;
  m_top = {box.Center().x - margin / 2, box.top + m_radius * m_squash};

  // A detached segment stands off from both its neighbours.
  double gaps = 0;
  for (size_t i = 0; i < m_slices.size(); ++i) {
    // Gaps are counted in shares of the body's height. Three slices with a detach of 1 have two
    // gaps of 0.4 each. A single slice never gets here, so the divisor is not 0.
    if (i > 0) gaps += (m_slices[i - 1].detach + m_slices[i].detach) / 2 * kMostGaps / (m_slices.size() - 1);
    m_drops.push_back(gaps);
  }
  // Body, gaps and the lower half of the last rim must fill the space together: 180 pixels with
  // gaps of 0.8 leave 100 for the body. RadiusAt already needs the radius and both neck values
  // here.
  m_height = (box.bottom - m_top.y - RadiusAt(1) * m_squash) / (1 + gaps);
  for (double& drop : m_drops) drop *= m_height;
}

void Funnel::Add() {
  // Written as a negation so that NaN is turned away too.
  if (!(m_radius > 0 && m_height > 0)) return;
  // Seen from above, each segment hides the lid of the one below.
  for (size_t i = m_slices.size(); i-- > 0;) AddSegment(m_slices[i], m_drops[i]);
  AddPanelName(m_builder, m_panel, {m_top.x, m_panel.box.bottom});
  AddLabels();
}

double Funnel::RadiusAt(double level) const {
  // With a neck of 0.2 from level 0.6 on, level 0.3 is halfway and has 0.6 of the radius.
  return m_radius * std::lerp(1, m_neckWidth, std::min(level / m_neckLevel, 1.0));
}

Path Funnel::FrontRim(double level, double drop) const {
  // A flat rim is a straight line, so its two ends are enough.
  const int facets = m_squash > 0 ? kFacets : 1;
  Path rim;
  for (int i = 0; i <= facets; ++i) {
    const Point direction = Towards(std::lerp(kRightAngle, kLeftAngle, 1.0 * i / facets));
    rim.push_back(CenterAt(level, drop) + Point{direction.x, direction.y * m_squash} * RadiusAt(level));
  }
  return rim;
}

void Funnel::AddSegment(const Slice& slice, double drop) {
  const Element element{OBJ_FUNNEL_SEGMENT, slice.series, m_panel.group};
  std::vector<Path> rims{FrontRim(slice.from, drop)};
  // The side bends where the neck begins, so a slice that spans this level needs a rim there.
  if (slice.from < m_neckLevel && m_neckLevel < slice.to) rims.push_back(FrontRim(m_neckLevel, drop));
  rims.push_back(FrontRim(slice.to, drop));

  if (m_squash > 0) {
    AddRoundBand(m_builder, element, rims, kRightAngle, kLeftAngle, kBodyLight);
    const double radius = RadiusAt(slice.from);
    // The lid comes after the body, because it covers the far part of the opening.
    m_builder.AddPolygon(element, Arc(CenterAt(slice.from, drop), radius, radius * m_squash, 0, kTurn), kLidLight);
    return;
  }
  Path outline;
  // Down the right ends and back up the left ones: four corners, or six with the neck's rim.
  for (const Path& rim : rims) outline.push_back(rim.front());
  for (auto rim = rims.rbegin(); rim != rims.rend(); ++rim) outline.push_back(rim->back());
  m_builder.AddPolygon(element, std::move(outline)).seamless = true;
}

void Funnel::AddLabels() {
  std::vector<Callout> callouts;
  for (size_t i = 0; i < m_slices.size(); ++i) {
    const Slice& slice = m_slices[i];
    const double level = (slice.from + slice.to) / 2;
    const Point center = CenterAt(level, m_drops[i]);
    for (const SliceLabel& text : slice.labels) {
      if (text.IsOutside()) {
        // All outside labels share one x, just beyond the widest part of the funnel.
        const Point anchor{m_top.x + m_radius + m_builder.Points(kFeelerPoints), center.y};
        callouts.push_back({text, center + Point{RadiusAt(level), 0}, text.label.BoxAt(anchor, {1, 0})});
      } else {
        // The middle of the segment's front, which lies lower than its axis when tilted.
        m_builder.AddLegibleLabel(text.label, center + Point{0, RadiusAt(level) * m_squash});
      }
    }
  }
  // Needs the whole set at once, so no callout is drawn before this.
  SpreadOut(callouts, m_panel.box.top, m_panel.box.bottom);
  for (const Callout& callout : callouts) AddCallout(m_builder, callout);
}

}  // namespace

void LayOutFunnels(SceneBuilder& builder, const Box& area) {
  builder.SetPlot(area);
  for (const Panel& panel : PanelsOf(builder, area, builder.GetGraph().Get(ATTR_PIE_NAME_SHOWN))) {
    Funnel(builder, panel).Add();
  }
}

}  // namespace torvane
