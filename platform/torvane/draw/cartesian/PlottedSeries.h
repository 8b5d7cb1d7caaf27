#pragma once

#include <span>
#include <vector>

#include "torvane/draw/cartesian/Plot.h"

namespace torvane {

/// One point of a series, in the values of the axes.
struct Datum {
  int group;
  double x;
  double value;
  /// Where its riser or area starts and ends: not at the base and the value when it is stacked.
  double from;
  double to;
  /// In a stack: its percentage of its group, and the sum of the values up to and with it.
  double percent = 0;
  double sum = 0;
  /// No line leads to it from the point before.
  bool startsRun = false;
};

/// The points of a series that are drawn, in their order along the base axis.
struct PlottedSeries {
  int series;
  SeriesLook look;
  std::vector<Datum> data{};

  /// The stretches between the gaps.
  std::vector<std::span<const Datum>> Runs() const;
};

/// The value from which the risers and areas of a series rise.
double BaseValue(const Plot& plot, int series);

/// Every series of a chart with groups, stacked if the chart is. The bottom of a stack comes first.
std::vector<PlottedSeries> PlotGroups(const Plot& plot, std::span<const double> places);

/// Every series of a scatter or bubble chart.
std::vector<PlottedSeries> PlotPoints(const Plot& plot);

}  // namespace torvane
