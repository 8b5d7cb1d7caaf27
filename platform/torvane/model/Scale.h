#pragma once

#include <vector>

#include "torvane/model/Graph.h"

namespace torvane {

/// The numeric axes, in the order of the TV_AXIS_ indexes. X is also the group axis when that carries numbers.
enum class NumericAxis { Y1, Y2, X, Z };

/// The scale that a numeric axis is drawn with. Its minimum is always below its maximum.
struct Scale {
  double minimum = 0;
  double maximum = 1;
  double step = 1;     ///< between major gridlines; a factor on a logarithmic scale
  int minorSteps = 1;  ///< minor gridlines between two major ones
  bool logarithmic = false;
  bool descending = false;

  /// Where a value lies along the axis: 0 at its start and 1 at its end, so reversed when descending.
  double Fraction(double value) const;
  double ValueAt(double fraction) const;
  bool Contains(double value) const;
  /// The value that risers and areas rise from, for a DataBase setting.
  double Base(short dataBase) const;
  /// Ascending, from the minimum on; never more than a few hundred.
  std::vector<double> MajorTicks() const;
  std::vector<double> MinorTicks() const;
};

/// The user's bounds and interval where they are manual and make sense, and round numbers that take in the data where
/// not. Stacks count by their sums, a percent chart runs from 0 to 100, a waterfall counts each series' running total
/// and a histogram the heights of its bins.
Scale ScaleOf(const Graph& graph, NumericAxis axis);

/// How many values of a histogram fall into each major interval of its X scale.
std::vector<int> HistogramBins(const Graph& graph);

/// The place of a group on a numeric group axis: its label when that is a number, else 1, 2, 3 and so on.
double GroupNumber(const Graph& graph, int group);

}  // namespace torvane
