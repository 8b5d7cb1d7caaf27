#pragma once

class CGraph;

/// What kind of chart a graph is, as far as the choice of pages and controls goes.
enum class ChartFamily : int {
  HorizontalBar = 0,  ///< also every type that has no family of its own
  Pie = 1,
  Column = 2,  ///< 3D bars too
  Scatter = 3,
  Bubble = 4,
  Radar = 5,
  Area = 7,
  Surface = 9,
  Stock = 10,
  Line = 11,
  Histogram = 12,
  Waterfall = 13,
  Scatter3D = 14,
  Gantt = 15,
  Gauge = 16,
  Funnel = 17,
};

ChartFamily GetChartFamily(const CGraph* graph);

constexpr bool IsBarFamily(ChartFamily family) {
  return family == ChartFamily::HorizontalBar || family == ChartFamily::Column;
}

constexpr bool IsScatterOrBubble(ChartFamily family) {
  return family == ChartFamily::Scatter || family == ChartFamily::Bubble;
}
