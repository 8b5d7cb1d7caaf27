/*
 * Lays out group charts, Gantt charts and histograms, and picks the legend symbols for curves.
 * Axes come first, because the `Plot` constructor fits the frame to them and paints what lies
 * behind the data. The data are then plotted against the axes of that plot, and `AddSeries` paints
 * them from back to front. `Finish` comes last, as it adds the texts and the labels collected on
 * the way. Lists and rows point into the vector of plotted series, which has to stay unchanged
 * while they are in use.
 */
#include "torvane/draw/cartesian/CartesianCharts.h"
#include "torvane/draw/cartesian/Curves.h"
#include "torvane/draw/cartesian/DataLabels.h"
#include "torvane/draw/cartesian/Statistics.h"

namespace torvane {
namespace {

using SeriesList = std::vector<const PlottedSeries*>;

bool IsUpright(const Graph& graph) { return graph.Get(ATTR_ORIENTATION) != ORIENTATION_HORIZONTAL; }

bool HasRisers(const Graph& graph) {
  for (int series = 0; series < graph.SeriesCount(); ++series) {
    if (graph.LookOf(series) == SeriesLook::Riser) return true;
  }
  return false;
}

/// Groups down the side of a chart are read from the top.
PlotAxes AxesAlong(const Graph& graph, Axis base, bool upright) {
  // Position 0 is at the bottom of a sideways chart, so the order is turned round. It is flipped
  // rather than set: an axis that was descending already becomes ascending.
  if (!upright) base.scale.descending = !base.scale.descending;
  return WithDataAxes(graph, std::move(base), upright);
}

// Keeps the order of `all` and returns pointers into it, which a reallocation of its vector would
// leave dangling.
SeriesList WithLook(std::span<const PlottedSeries> all, SeriesLook look) {
  SeriesList list;
  for (const PlottedSeries& plotted : all) {
    if (plotted.look == look) list.push_back(&plotted);
  }
  return list;
}

/// Back to front: the largest first, so that none hides another, or in a stack those furthest from the eye.
SeriesList AreasInOrder(const Plot& plot, std::span<const PlottedSeries> all) {
  SeriesList areas = WithLook(all, SeriesLook::Area);
  if (plot.GetGraph().IsStacked()) {
    // The stack runs along the growth of its axis. If the depth points against that, the last area
    // is the furthest from the eye and has to be painted first.
    if (!areas.empty() && plot.Depth().Dot(plot.Growth(areas.front()->series)) < 0) std::ranges::reverse(areas);
    return areas;
  }
  std::ranges::stable_sort(areas, std::greater{}, [&plot](const PlottedSeries* area) {
    // Sizes are measured as shares of the plot, not as values, so areas on different data axes can
    // be compared. Stretches of 0.5 and 0.3 make 0.8, which goes behind an area of 0.6; equal
    // areas keep their order.
    const Axis& axis = plot.AxisOf(area->series);
    double size = 0;
    for (const Datum& datum : area->data)
      size += std::abs(axis.ClampedPosition(datum.to) - axis.ClampedPosition(datum.from));
    return size;
  });
  return areas;
}

/// Areas stand behind risers, and risers behind lines, each in a slice of the depth.
void AddSeries(Plot& plot, std::span<const PlottedSeries> all, std::span<const RiserRow> rows, double slot) {
  const SeriesList areas = AreasInOrder(plot, all);
  const SeriesList lines = WithLook(all, SeriesLook::Line);
  const bool stacked = plot.GetGraph().IsStacked();
  const auto slicesOf = [stacked](const SeriesList& list) {
    return stacked ? !list.empty() : static_cast<int>(list.size());
  };
  const int count = slicesOf(areas) + !rows.empty() + slicesOf(lines);
  const auto slice = [&](int first, size_t index) {
    return Layer::Slice(plot.Depth(), first + (stacked ? 0 : static_cast<int>(index)), count);
  };

  for (size_t i = 0; i < areas.size(); ++i) {
    AddArea(plot, *areas[i], slice(0, i), slot);
    AddCurveLabels(plot, *areas[i], slice(0, i));
  }
  if (!rows.empty()) AddRisers(plot, rows, slice(slicesOf(areas), 0));
  for (const RiserRow& row : rows) AddRiserLabels(plot, row, slice(slicesOf(areas), 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    const Layer layer = slice(count - slicesOf(lines), i);
    AddLine(plot, *lines[i], layer);
    AddMarkers(plot, *lines[i], layer);
    AddCurveLabels(plot, *lines[i], layer);
  }
}

std::vector<PlottedSeries> PlotTasks(const Plot& plot, std::span<const double> places) {
  const Graph& graph = plot.GetGraph();
  std::vector<PlottedSeries> all;
  for (int series = 0; series < graph.SeriesCount(); ++series) {
    if (graph.IsSuppressed(series)) continue;
    // The reference holds until the next `emplace_back`, so a series is filled before another is
    // begun.
    PlottedSeries& tasks = all.emplace_back(series, SeriesLook::Riser);
    const Axis& time = plot.AxisOf(series);
    for (int group = 0; group < graph.GroupCount(); ++group) {
      const std::optional<double> start = graph.Value(series, group, Field::Start);
      const std::optional<double> end = graph.Value(series, group, Field::End);
      // A task that lacks a date, or has one that the axis does not show, is left out whole rather
      // than cut off.
      if (!start || !end || !time.Shows(*start) || !time.Shows(*end)) continue;
      // Dates in reverse are swapped: a start of 8 and an end of 5 become a bar from 5 to 8 with
      // the value 3. The value is thus not negative, which matters for the choice of the label
      // position.
      const auto [from, to] = std::minmax(*start, *end);
      tasks.data.push_back({group, places[group], to - from, from, to});
    }
  }
  return all;
}

}  // namespace

void LayOutGroupChart(SceneBuilder& builder, const Box& area) {
  const Graph& graph = builder.GetGraph();
  const GroupAxis groups = MakeGroupAxis(graph, HasRisers(graph));
  const bool upright = IsUpright(graph) && graph.Type() != ChartType{MAJOR_SPECIAL, MINOR_WATERFALL_HORIZONTAL};
  Plot plot(builder, area, AxesAlong(graph, groups.axis, upright));

  const std::vector<PlottedSeries> all = PlotGroups(plot, groups.places);
  const std::vector<RiserRow> rows = ArrangeRisers(plot, all, groups.slot);
  // Totals go before the series, so that their labels are offered room ahead of those of single
  // values.
  AddTotals(plot, all, rows);
  AddSeries(plot, all, rows, groups.slot);
  for (const PlottedSeries& plotted : all) {
    // The offset of the lane moves the error bars along with a riser that stands beside others in
    // its slot.
    AddErrorBars(plot, plotted, LaneOf(rows, plotted).offset);
    AddTrendlines(plot, plotted);
  }
  plot.Finish();
}

void LayOutGantt(SceneBuilder& builder, const Box& area) {
  const Graph& graph = builder.GetGraph();
  const GroupAxis groups = MakeGroupAxis(graph, true);
  PlotAxes axes = AxesAlong(graph, groups.axis, false);
  // The time axis has to be in place before the plot is built, since the frame is fitted to its
  // labels and `PlotTasks` reads it from the plot.
  axes.y1 = MakeTaskTimeAxis(graph);
  Plot plot(builder, area, std::move(axes));

  const std::vector<PlottedSeries> all = PlotTasks(plot, groups.places);
  AddSeries(plot, all, ArrangeRisers(plot, all, groups.slot), groups.slot);
  plot.Finish();
}

void LayOutHistogram(SceneBuilder& builder, const Box& area) {
  const Graph& graph = builder.GetGraph();
  Plot plot(builder, area, WithDataAxes(graph, MakeNumericAxis(graph, NumericAxis::X), IsUpright(graph)));

  const Axis& x = plot.Base();
  const std::vector<int> bins = HistogramBins(graph);
  std::vector<double> edges = x.majors;
  // N bins need N + 1 edges. Majors 0, 10 and 20 with a maximum of 25 and three bins give 0, 10,
  // 20, 25; surplus majors are cut off.
  edges.resize(bins.size() + 1, x.scale.maximum);
  std::vector<PlottedSeries> all = {{0, SeriesLook::Riser}};
  for (size_t bin = 0; bin < bins.size(); ++bin) {
    const double count = bins[bin];
    // The middle is taken on the screen and turned back into a value. On a logarithmic scale the
    // middle between 1 and 100 would be 10, not 50.5.
    const double middle = x.scale.ValueAt((x.scale.Fraction(edges[bin]) + x.scale.Fraction(edges[bin + 1])) / 2);
    // An empty bin gets no datum and so no label, while the others keep their bin number as their
    // group.
    if (count == 0 || !plot.AxisOf(0).Shows(count)) continue;
    all.front().data.push_back({static_cast<int>(bin), middle, count, BaseValue(plot, 0), count});
  }

  // The first bin sets the width for all of them. A descending axis makes the difference negative,
  // hence the absolute value.
  const double slot = bins.empty() ? 1 : std::abs(x.Position(edges[1]) - x.Position(edges[0]));
  const RiserRow row{&all.front(), Lane::InSlot(x, slot, 0, 1, graph.Get(ATTR_GAP_WIDTH), 0)};
  AddSeries(plot, all, {&row, 1}, slot);
  AddTrendlines(plot, all.front());
  plot.Finish();
}

std::vector<LegendEntry> CurveLegendEntries(const SceneBuilder& builder) {
  using enum LegendEntry::Symbol;
  const Graph& graph = builder.GetGraph();
  const bool hasPoints = graph.Kind() == ChartKind::Scatter || graph.Kind() == ChartKind::Bubble;
  std::vector<LegendEntry> entries = DefaultLegendEntries(builder);
  for (LegendEntry& entry : entries) {
    const int series = entry.sample.series;
    if (series == Element::kNone || (!hasPoints && graph.LookOf(series) != SeriesLook::Line)) continue;
    // A series without a line is certain to have markers, by the rule in `ShowsLine`. Entries
    // skipped above keep their default symbol.
    entry.symbol = !ShowsLine(graph, series) ? Marker : ShowsMarkers(graph, series) ? LineAndMarker : Line;
  }
  return entries;
}

}  // namespace torvane
