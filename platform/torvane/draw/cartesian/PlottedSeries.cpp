/*
 * Turns the values of a graph into the points to draw, with one PlottedSeries for each series that
 * is not suppressed. In charts with groups, each value becomes a Datum that Stacks may lift onto
 * its pile and a waterfall onto its running total. RunBuilder comes last, because it tests the end
 * that those steps have moved; it drops points the axes do not show and marks the next one kept
 * after a gap. Runs cuts the data at those marks.
 */
#include "torvane/draw/cartesian/PlottedSeries.h"

#include <map>
#include <numeric>
#include <utility>

namespace torvane {
namespace {

std::optional<double> DrawnValue(const Graph& graph, int series, int group, Field field = Field::Value) {
  return graph.IsSuppressed(series, group) ? std::nullopt : graph.Value(series, group, field);
}

/// The series that are drawn, with those that were moved to the bottom first and those moved to the top last.
std::vector<int> SeriesInOrder(const Graph& graph) {
  std::vector<int> order;
  for (int series = 0; series < graph.SeriesCount(); ++series) {
    if (!graph.IsSuppressed(series)) order.push_back(series);
  }
  // Without stacking the position setting has no effect. Otherwise the keys are -1, 0 and 1, and
  // series with equal keys keep the graph's order.
  if (!graph.IsStacked()) return order;
  std::ranges::stable_sort(order, {}, [&graph](int series) {
    const short position = graph.OfSeries(ATTR_SERIES_POSITION, series);
    return (position == SERIES_ON_TOP) - (position == SERIES_ON_BOTTOM);
  });
  return order;
}

/// Collects the points of one series, and remembers where some were left out.
class RunBuilder {
 public:
  RunBuilder(const Plot& plot, PlottedSeries& plotted) : m_plot(plot), m_plotted(plotted) {}

  void AddMissing() {
    // Breaks the line only if the whole mask is set; otherwise the next point joins the one before
    // the gap.
    m_broken |= (m_plot.GetGraph().Get(ATTR_MISSING_DATA) & MISSING_DATA_BREAKS_LINES) == MISSING_DATA_BREAKS_LINES;
  }

  void Add(Datum datum) {
    // Tests `to` rather than the value, so a stacked point counts by its height in the pile. Being
    // off either scale breaks the line whatever the setting for missing data.
    if (!m_plot.Base().Shows(datum.x) || !m_plot.AxisOf(m_plotted.series).Shows(datum.to)) {
      m_broken = true;
      return;
    }
    datum.startsRun = std::exchange(m_broken, false);
    m_plotted.data.push_back(datum);
  }

 private:
  const Plot& m_plot;
  PlottedSeries& m_plotted;
  bool m_broken = false;
};

/// Piles up the values of each group. Each data axis and each look has piles of its own, and risers pile up their
/// negative values apart from the positive ones.
class Stacks {
 public:
  explicit Stacks(const Graph& graph) : m_graph(graph), m_totals(graph.GroupCount()) {
    for (int series = 0; series < graph.SeriesCount(); ++series) {
      for (int group = 0; group < graph.GroupCount(); ++group) {
        // Sums absolute values over both data axes: 30 and -10 total 40, which makes them 75 and
        // -25 percent.
        m_totals[group] += std::abs(DrawnValue(graph, series, group).value_or(0));
      }
    }
  }

  void Place(const PlottedSeries& plotted, Datum& datum) {
    const double total = m_totals[datum.group];
    datum.percent = total > 0 ? datum.value / total * 100 : 0;
    const bool downwards = plotted.look == SeriesLook::Riser && datum.value < 0;
    const auto [pile, isFirst] =
        m_piles.try_emplace({m_graph.IsOnY2(plotted.series), plotted.look, datum.group, downwards});
    const auto height = [&](double sum) { return !m_graph.IsPercent() ? sum : total > 0 ? sum / total * 100 : 0; };
    // Must be read before the value is added below. The first piece keeps the base as its start.
    // In a percent chart, 20 and then 30 end at 40 and 100, the second starting at 40.
    if (!isFirst) datum.from = height(pile->second);
    datum.sum = pile->second += datum.value;
    datum.to = height(datum.sum);
  }

 private:
  const Graph& m_graph;
  std::vector<double> m_totals;
  std::map<std::tuple<bool, SeriesLook, int, bool>, double> m_piles;
};

std::vector<int> GroupsInOrder(const Axis& base, std::span<const double> places) {
  std::vector<int> order(places.size());
  std::iota(order.begin(), order.end(), 0);
  // The indexes double as group numbers, so `places` needs one entry for each group.
  std::erase_if(order, [&](int group) { return !base.scale.Contains(places[group]); });
  std::ranges::stable_sort(order, {}, [places](int group) { return places[group]; });
  return order;
}

}  // namespace

// The spans point into `data` and hold only while it stays unchanged.
std::vector<std::span<const Datum>> PlottedSeries::Runs() const {
  std::vector<std::span<const Datum>> runs;
  for (auto first = data.begin(); first != data.end();) {
    // Starts past the run's own first point, whose mark would otherwise end the run at once and
    // keep the loop from advancing.
    const auto last = std::ranges::find_if(first + 1, data.end(), &Datum::startsRun);
    runs.emplace_back(first, last);
    first = last;
  }
  return runs;
}

double BaseValue(const Plot& plot, int series) {
  return plot.AxisOf(series).scale.Base(plot.GetGraph().Get(ATTR_DATA_BASE));
}

std::vector<PlottedSeries> PlotGroups(const Plot& plot, std::span<const double> places) {
  const Graph& graph = plot.GetGraph();
  const std::vector<int> groups = GroupsInOrder(plot.Base(), places);
  const bool isWaterfall = graph.Kind() == ChartKind::Waterfall;
  Stacks stacks(graph);
  std::vector<PlottedSeries> all;
  for (const int series : SeriesInOrder(graph)) {
    PlottedSeries& plotted = all.emplace_back(series, graph.LookOf(series));
    RunBuilder runs(plot, plotted);
    std::optional<double> runningTotal;
    for (const int group : groups) {
      std::optional<double> value = DrawnValue(graph, series, group);
      // The areas above a missing value rest on it as on a zero.
      if (!value && graph.IsStacked() && plotted.look == SeriesLook::Area) value = 0;
      if (!value) {
        runs.AddMissing();
        continue;
      }
      Datum datum{group, places[group], *value, BaseValue(plot, series), *value};
      if (graph.IsStacked()) stacks.Place(plotted, datum);
      if (isWaterfall) {
        // Only the first step stands on the base.
        if (runningTotal) {
          datum.from = *runningTotal;
          datum.to += *runningTotal;
        }
        // Kept even if Add then drops the step, so later steps stay at their heights. From a base
        // of 0, 5 and then -2 run from 0 to 5 and from 5 to 3.
        runningTotal = datum.to;
      }
      runs.Add(datum);
    }
  }
  return all;
}

std::vector<PlottedSeries> PlotPoints(const Plot& plot) {
  const Graph& graph = plot.GetGraph();
  std::vector<PlottedSeries> all;
  for (const int series : SeriesInOrder(graph)) {
    RunBuilder runs(plot, all.emplace_back(series, SeriesLook::Line));
    // Points stay in group order, not sorted by X, so a line can turn back.
    for (int group = 0; group < graph.GroupCount(); ++group) {
      const std::optional<double> x = DrawnValue(graph, series, group, Field::X);
      const std::optional<double> y = DrawnValue(graph, series, group);
      if (x && y) {
        runs.Add({group, *x, *y, *y, *y});
      } else {
        runs.AddMissing();
      }
    }
  }
  return all;
}

}  // namespace torvane
