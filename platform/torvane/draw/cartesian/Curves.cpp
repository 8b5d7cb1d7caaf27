/*
 * Draws areas, lines and markers from the runs of a plotted series. A run becomes a path through
 * the `to` ends of its data, shifted to the front of the layer; an area closes that path along the
 * `from` ends. Lines and markers go through separate calls that agree on the runs of one point.
 */
#include "torvane/draw/cartesian/Curves.h"

#include <ranges>

namespace torvane {
namespace {

Path PathThrough(const Plot& plot, int series, std::span<const Datum> run, const Layer& layer) {
  Path path;
  for (const Datum& datum : run) path.push_back(plot.AtValues(series, datum.x, datum.to) + layer.front);
  return path;
}

Path AreaOutline(const Plot& plot, int series, std::span<const Datum> run, const Layer& layer, double slot) {
  Path outline = PathThrough(plot, series, run, layer);
  for (const Datum& datum : run | std::views::reverse) {
    outline.push_back(plot.AtValues(series, datum.x, datum.from) + layer.front);
  }
  // A run of one gives two outline points, its `to` and `from` ends. With a slot of 0.2, `half`
  // spans 0.05 of the base axis, so the block gets 0.1 wide; taking the difference of two `At`
  // calls makes this hold in either orientation.
  if (run.size() > 1) return outline;
  // A lone point has no neighbour to reach to, and stands as a block of this share of its slot.
  constexpr double kLoneWidth = 0.5;
  const Point half = plot.At(slot * kLoneWidth / 2, 0) - plot.At(0, 0);
  return Box::Between(outline.front() - half, outline.back() + half).Corners();
}

void AddStretch(Plot& plot, Element element, const Path& path, const Layer& layer) {
  // The band goes first, so that the line is painted over its front edge.
  if (!layer.IsFlat()) AddRibbon(plot.Builder(), element, path, layer.thickness);
  plot.Builder().AddLine(element, path);
}

}  // namespace

bool ShowsLine(const Graph& graph, int series) {
  const short flags = graph.OfSeries(ATTR_SERIES_LINE_FLAGS, series);
  // With neither flag set the line is shown, so a series cannot vanish.
  return (flags & SERIES_SHOW_LINES) || !ShowsMarkers(graph, series);
}

bool ShowsMarkers(const Graph& graph, int series) {
  return graph.Kind() == ChartKind::Bubble || (graph.OfSeries(ATTR_SERIES_LINE_FLAGS, series) & SERIES_SHOW_MARKERS);
}

void AddArea(Plot& plot, const PlottedSeries& plotted, const Layer& layer, double slot) {
  const Element element{OBJ_SERIES_AREA, plotted.series};
  for (const std::span<const Datum> run : plotted.Runs()) {
    const Path outline = AreaOutline(plot, plotted.series, run, layer, slot);
    AddSides(plot.Builder(), element, outline, layer.thickness);
    plot.Builder().AddPolygon(element, outline).seamless = true;
  }
}

void AddLine(Plot& plot, const PlottedSeries& plotted, const Layer& layer) {
  const int series = plotted.series;
  if (!ShowsLine(plot.GetGraph(), series)) return;
  for (const std::span<const Datum> run : plotted.Runs()) {
    const Path path = PathThrough(plot, series, run, layer);
    if (!plot.GetGraph().IsColoredByGroup()) {
      AddStretch(plot, {OBJ_SERIES_LINE, series}, path, layer);
      continue;
    }
    // A piece takes the group of the point it ends at. A run of one adds nothing here and is left
    // to `AddMarkers`.
    for (size_t i = 1; i < path.size(); ++i) {
      AddStretch(plot, {OBJ_SERIES_LINE, series, run[i].group}, {path[i - 1], path[i]}, layer);
    }
  }
}

void AddMarkers(Plot& plot, const PlottedSeries& plotted, const Layer& layer) {
  const bool showsMarkers = ShowsMarkers(plot.GetGraph(), plotted.series);
  for (const std::span<const Datum> run : plotted.Runs()) {
    // A point without neighbours has no line to show it.
    if (!showsMarkers && run.size() > 1) continue;
    for (const Datum& datum : run) {
      plot.Builder().AddMarker({OBJ_SERIES_MARKER, plotted.series, datum.group},
                               plot.AtValues(plotted.series, datum.x, datum.to) + layer.front);
    }
  }
}

}  // namespace torvane
