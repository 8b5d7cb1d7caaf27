#pragma once

#include <optional>
#include <string>
#include <vector>

#include "torvane/format/NumberText.h"
#include "torvane/model/Scale.h"

namespace torvane {

/// The objects that one axis is drawn as.
struct AxisObjects {
  short line;
  short labels;
  short majorGrid;
  short minorGrid;
  short title;
  short zeroLine;
  short customLine;
};

struct AxisLabel {
  double value;
  NumberText text;
  int group = Element::kNone;
};

/// An axis of a 2D chart, with all that the graph says about it, whatever it measures.
struct Axis {
  AxisObjects objects{};
  Scale scale;
  /// The part of the plot's side that the scale covers.
  double start = 0;
  double end = 1;

  short display = 0;  ///< AxisDisplayFlag bits
  short side = AXIS_SIDE_LEFT;
  short majorStyle = GRID_NONE;
  short minorStyle = GRID_NONE;
  std::vector<double> majors;
  std::vector<double> minors;
  bool showsZeroLine = false;
  std::optional<double> customLine;
  bool hidesOutOfScale = false;

  std::wstring title;
  std::vector<AxisLabel> labels;
  short hiddenLabels = 0;  ///< HiddenEndLabel bits
  int labelSkip = 1;
  bool staggered = false;
  /// The labels are names, which are wrapped or slanted before any is left out.
  bool fitsLabels = false;

  /// Where a value lies along the plot's side, from 0 to 1 when it is on the scale.
  double Position(double value) const { return start + (end - start) * scale.Fraction(value); }
  /// The same, for a value that stops at the ends of the scale.
  double ClampedPosition(double value) const;
  bool Shows(double value) const { return !hidesOutOfScale || scale.Contains(value); }
};

/// The axis that the groups stand along, and their places on it.
struct GroupAxis {
  Axis axis;
  std::vector<double> places;
  /// The share of the plot's side that each group has to itself.
  double slot = 1;
};

Axis MakeNumericAxis(const Graph& graph, NumericAxis which);

/// The data axis of a Gantt chart.
Axis MakeTaskTimeAxis(const Graph& graph);

/// Ordinal, numeric or of dates, as the graph says. `needsSlots` keeps room for risers at its ends.
GroupAxis MakeGroupAxis(const Graph& graph, bool needsSlots);

}  // namespace torvane
