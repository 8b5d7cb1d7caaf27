#include "torvane/draw/cartesian/Risers.h"

#include <set>

#include "torvane/model/Defaults.h"

namespace torvane {
namespace {

struct Riser {
  Element element;
  Box box;
  Point tip;  ///< the middle of its end at its value
  double light;
  /// Risers further towards the eye are painted later: first by their lane, then by their place in it.
  std::pair<double, double> nearness;
};

/// Taken at the riser's middle as laid out, not at its snapped box: at a wide gap the lanes are narrower than a pixel
/// and snap onto the same ones, which would leave the risers' lengths to order them instead of their lanes.
std::pair<double, double> NearnessOf(const Plot& plot, Point middle, Point depth) {
  const double across = middle.x * depth.x;
  const double down = middle.y * depth.y;
  return plot.IsUpright() ? std::pair(across, down) : std::pair(down, across);
}

/// The size of a picture that stands for one major interval.
Size PictographTile(const Plot& plot, const Riser& riser) {
  const Axis& axis = plot.AxisOf(riser.element.series);
  if (axis.majors.size() < 2) return riser.box.Extent();
  const double interval = std::abs(axis.Position(axis.majors[1]) - axis.Position(axis.majors[0]));
  return plot.IsUpright() ? Size{riser.box.Width(), std::max(interval * plot.Frame().Height(), 1.0)}
                          : Size{std::max(interval * plot.Frame().Width(), 1.0), riser.box.Height()};
}

void AddRiser(Plot& plot, const Riser& riser, const Layer& layer) {
  SceneBuilder& builder = plot.Builder();
  const Graph& graph = plot.GetGraph();
  const Box box = riser.box.Moved(layer.front);
  AddSides(builder, riser.element, box.Corners(), layer.thickness);
  Shape& front = builder.AddPolygon(riser.element, box.Corners(), riser.light);
  if (layer.IsFlat() && graph.Get(ATTR_PICTOGRAPH)) front.pictureTile = PictographTile(plot, riser);
  const short shape = graph.Get(ATTR_MARKER_SHAPE, riser.element);
  builder.AddRiserBevel(riser.element, box, shape);
  // The shape of a marker stands on the end of the riser, as wide as the riser.
  if (shape == MARKER_RECTANGLE || shape == MARKER_BEVELED_BOX || shape == MARKER_REVERSE_BEVELED_BOX) return;
  const double width = plot.IsUpright() ? box.Width() : box.Height();
  builder.AddMarker(riser.element, riser.tip + layer.front, width, shape);
}

/// From the end of each riser to the end of the next in a stacked chart, and to its start in a waterfall.
void AddConnectors(Plot& plot, const RiserRow& row, const Layer& layer, bool level) {
  const std::vector<Datum>& data = row.plotted->data;
  const int series = row.plotted->series;
  const Axis& axis = plot.AxisOf(series);
  for (size_t i = 1; i < data.size(); ++i) {
    const double first = plot.Base().Position(data[i - 1].x) + row.lane.offset;
    const double second = plot.Base().Position(data[i].x) + row.lane.offset;
    const double half = std::copysign(row.lane.width / 2, second - first);
    plot.Builder().AddLine(
        {OBJ_RISER_CONNECTOR, series, data[i].group},
        {plot.At(first + half, axis.ClampedPosition(data[i - 1].to)) + layer.front,
         plot.At(second - half, axis.ClampedPosition(level ? data[i - 1].to : data[i].to)) + layer.front});
  }
}

}  // namespace

Lane Lane::InSlot(const Axis& base, double slot, int index, int count, int gap, int overlap) {
  constexpr double kMostNarrowing = 0.9;
  // From risers that wholly overlap to risers that stand apart and narrow by kMostNarrowing of their width.
  constexpr int kMostOverlapPercent = 100;
  const double room = slot * (1 - std::clamp(gap, 0, kWidestGapPercent) / 100.0);
  const double apart = std::clamp(overlap, -kMostOverlapPercent, kMostOverlapPercent) / 100.0;
  const double overlapping = std::min(apart, 0.0);
  const double width = room / (1 + (count - 1) * (1 + overlapping));
  const double offset = (index - (count - 1) / 2.0) * width * (1 + overlapping);
  return {base.scale.descending ? -offset : offset, width * (1 - kMostNarrowing * std::max(apart, 0.0))};
}

std::vector<RiserRow> ArrangeRisers(const Plot& plot, std::span<const PlottedSeries> all, double slot) {
  const Graph& graph = plot.GetGraph();
  // Risers with the same key share a lane; each part of a split plot has lanes of its own.
  const auto laneKey = [&graph](int series) { return graph.IsStacked() ? graph.IsOnY2(series) : series; };
  const auto part = [&graph](int series) { return graph.HasSplitAxes() && graph.IsOnY2(series); };
  std::array<std::set<int>, 2> keys;
  for (const PlottedSeries& plotted : all) {
    if (plotted.look == SeriesLook::Riser) keys[part(plotted.series)].insert(laneKey(plotted.series));
  }

  const int overlap = graph.IsStacked() ? 0 : graph.Get(ATTR_RISER_OVERLAP);
  std::vector<RiserRow> rows;
  for (const PlottedSeries& plotted : all) {
    if (plotted.look != SeriesLook::Riser) continue;
    const std::set<int>& lanes = keys[part(plotted.series)];
    const int index = static_cast<int>(std::distance(lanes.begin(), lanes.find(laneKey(plotted.series))));
    rows.push_back({&plotted, Lane::InSlot(plot.Base(), slot, index, static_cast<int>(lanes.size()),
                                           graph.Get(ATTR_GAP_WIDTH), overlap)});
  }
  return rows;
}

Lane LaneOf(std::span<const RiserRow> rows, const PlottedSeries& plotted) {
  const auto row = std::ranges::find(rows, &plotted, &RiserRow::plotted);
  return row == rows.end() ? Lane{} : row->lane;
}

Point RiserEnd(const Plot& plot, int series, const Datum& datum, const Lane& lane, double value) {
  return plot.At(plot.Base().Position(datum.x) + lane.offset, plot.AxisOf(series).ClampedPosition(value));
}

Box RiserBox(const Plot& plot, const RiserRow& row, const Datum& datum) {
  const Axis& axis = plot.AxisOf(row.plotted->series);
  const double middle = plot.Base().Position(datum.x) + row.lane.offset;
  Box box = Box::Between(plot.At(middle - row.lane.width / 2, axis.ClampedPosition(datum.from)),
                         plot.At(middle + row.lane.width / 2, axis.ClampedPosition(datum.to)))
                .Snapped();
  // However many there are, each is a pixel wide.
  if (plot.IsUpright()) {
    box.right = std::max(box.right, box.left + 1);
  } else {
    box.bottom = std::max(box.bottom, box.top + 1);
  }
  return box;
}

double RiserLight(const Graph& graph, const Datum& datum) {
  constexpr double kFallingLight = 1.5;
  return graph.Kind() == ChartKind::Waterfall && datum.value < 0 ? kFallingLight : 1;
}

void AddRisers(Plot& plot, std::span<const RiserRow> rows, const Layer& layer) {
  const Graph& graph = plot.GetGraph();
  const bool isWaterfall = graph.Kind() == ChartKind::Waterfall;
  std::vector<Riser> risers;
  for (const RiserRow& row : rows) {
    if (isWaterfall) AddConnectors(plot, row, layer, true);
    const int series = row.plotted->series;
    for (const Datum& datum : row.plotted->data) {
      const Point tip = RiserEnd(plot, series, datum, row.lane, datum.to);
      const Point middle = (RiserEnd(plot, series, datum, row.lane, datum.from) + tip) * 0.5;
      risers.push_back({{OBJ_SERIES_RISER, series, datum.group},
                        RiserBox(plot, row, datum),
                        tip,
                        RiserLight(graph, datum),
                        NearnessOf(plot, middle, layer.thickness)});
    }
  }
  std::ranges::stable_sort(risers, {}, &Riser::nearness);
  for (const Riser& riser : risers) AddRiser(plot, riser, layer);

  if (!graph.IsStacked() || !graph.Get(ATTR_SERIES_LINES_SHOWN)) return;
  for (const RiserRow& row : rows) AddConnectors(plot, row, layer, false);
}

}  // namespace torvane
