/*
 * Lays out scatter and bubble charts, which share their axes, lines, error bars and trendlines and
 * differ in their markers. Bubble sizes are worked out first as shares of the plot's shorter side,
 * because the axes must make room for them before the Plot is built from those axes. Only then is
 * the frame known, and AddBubbles turns the shares into real sizes.
 */
#include "torvane/draw/cartesian/CartesianCharts.h"
#include "torvane/draw/cartesian/Curves.h"
#include "torvane/draw/cartesian/DataLabels.h"
#include "torvane/draw/cartesian/Statistics.h"

namespace torvane {
namespace {

/// The diameters of bubbles, as shares of the plot's shorter side. Their areas follow their values.
class BubbleSizes {
 public:
  explicit BubbleSizes(const Graph& graph) : m_graph(graph) {
    for (int series = 0; series < graph.SeriesCount(); ++series) {
      // All series share this largest value, which must be complete before Diameter divides by it.
      for (int group = 0; group < graph.GroupCount(); ++group) m_largest = std::max(m_largest, Value(series, group));
    }
  }

  double Diameter(int series, int group) const {
    // The largest bubble grows from the one to the other as the marker size goes up to its limit.
    constexpr double kSmallest = 0.1;
    constexpr double kLargest = 0.7;
    constexpr double kMarkerSizeLimit = 100 * MARKER_SIZE_FACTOR;
    const double setting = std::clamp(m_graph.OfSeries(ATTR_MARKER_SIZE, series) / kMarkerSizeLimit, 0.0, 1.0);
    // The root makes the area follow the value: at half the size limit the largest bubble gets
    // 0.4, and one with a quarter of its value gets 0.2. Without any size above zero the result is
    // 0.
    return m_largest > 0 ? std::lerp(kSmallest, kLargest, setting) * std::sqrt(Value(series, group) / m_largest) : 0;
  }

 private:
  // Negative sizes count by their magnitude, missing ones as zero.
  double Value(int series, int group) const { return std::abs(m_graph.Value(series, group, Field::Size).value_or(0)); }

  const Graph& m_graph;
  double m_largest = 0;
};

/// Pulls the ends of a scale in until the bubbles near them stay inside the plot.
void MakeRoomForBubbles(const Graph& graph, const BubbleSizes& sizes, Axis& axis, Field field, bool isY2) {
  constexpr double kLargestInset = 0.2;
  double lowest = 0;
  double highest = 1;
  for (int series = 0; series < graph.SeriesCount(); ++series) {
    // The X axis serves every series, but a data axis makes room only for its own.
    if (field == Field::Value && graph.IsOnY2(series) != isY2) continue;
    for (int group = 0; group < graph.GroupCount(); ++group) {
      const std::optional<double> value = graph.Value(series, group, field);
      if (!value) continue;
      const double radius = sizes.Diameter(series, group) / 2;
      lowest = std::min(lowest, axis.ClampedPosition(*value) - radius);
      highest = std::max(highest, axis.ClampedPosition(*value) + radius);
    }
  }
  // Written only after the loop, so all positions are measured on the axis as it came in. A bubble
  // at 0.05 with radius 0.15 reaches -0.1 and sets the start to 0.1. The cap leaves the data at
  // least 0.6 of the axis.
  axis.start = std::min(-lowest, kLargestInset);
  axis.end = 1 - std::min(highest - 1, kLargestInset);
}

void AddBubbles(Plot& plot, std::span<const PlottedSeries> all, const BubbleSizes& sizes) {
  struct Bubble {
    int series;
    // Points into `all`, which must outlive the list.
    const Datum* datum;
    double size;
  };
  constexpr double kLeastPoints = 3;
  SceneBuilder& builder = plot.Builder();
  const double side = std::min(plot.Frame().Width(), plot.Frame().Height());
  std::vector<Bubble> bubbles;
  for (const PlottedSeries& plotted : all) {
    for (const Datum& datum : plotted.data) {
      const double size = side * sizes.Diameter(plotted.series, datum.group);
      // The floor keeps bubbles with a zero or missing size visible.
      bubbles.push_back({plotted.series, &datum, std::max(size, builder.Points(kLeastPoints))});
    }
  }
  // Larger bubbles of any series go first, so that they do not cover smaller ones.
  std::ranges::stable_sort(bubbles, std::greater{}, &Bubble::size);
  for (const auto& [series, datum, size] : bubbles) {
    builder.AddMarker({OBJ_SERIES_MARKER, series, datum->group}, plot.AtValues(series, datum->x, datum->to), size,
                      plot.GetGraph().OfSeries(ATTR_MARKER_SHAPE, series));
    AddPointLabel(plot, series, *datum, size);
  }
}

void AddPoints(Plot& plot, const PlottedSeries& plotted) {
  AddMarkers(plot, plotted, {});
  const double size = plot.Builder().MarkerSize({OBJ_SERIES_MARKER, plotted.series});
  for (const Datum& datum : plotted.data) AddPointLabel(plot, plotted.series, datum, size);
}

}  // namespace

void LayOutScatter(SceneBuilder& builder, const Box& area) {
  const Graph& graph = builder.GetGraph();
  const bool hasBubbles = graph.Kind() == ChartKind::Bubble;
  const BubbleSizes sizes(graph);
  PlotAxes axes = WithDataAxes(graph, MakeNumericAxis(graph, NumericAxis::X), true);
  axes.allowsDepth = false;
  if (hasBubbles) {
    // Has to happen before the axes move into the Plot. For X the last argument has no effect.
    MakeRoomForBubbles(graph, sizes, axes.base, Field::X, false);
    MakeRoomForBubbles(graph, sizes, axes.y1, Field::Value, false);
    if (axes.y2) MakeRoomForBubbles(graph, sizes, *axes.y2, Field::Value, true);
  }
  Plot plot(builder, area, std::move(axes));

  const std::vector<PlottedSeries> all = PlotPoints(plot);
  // The lines of all series come before any marker, so none runs across another series' markers.
  for (const PlottedSeries& plotted : all) AddLine(plot, plotted, {});
  if (hasBubbles) AddBubbles(plot, all, sizes);
  for (const PlottedSeries& plotted : all) {
    if (!hasBubbles) AddPoints(plot, plotted);
    AddErrorBars(plot, plotted, 0);
    AddTrendlines(plot, plotted);
  }
  plot.Finish();
}

}  // namespace torvane
