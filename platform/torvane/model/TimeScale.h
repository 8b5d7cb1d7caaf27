#pragma once

#include <vector>

#include "torvane/model/Graph.h"

namespace torvane {

/// The time axis with every automatic field chosen. Its minimum is never after its maximum, and its counts are
/// positive. It spans the dates of the groups, or the tasks of a Gantt chart.
TimeAxisInfo TimeScaleOf(const Graph& graph);

/// The user's format of a time axis, or when that is general or not set, a date format that suits the distance between
/// the labels.
NumberFormat DateFormat(NumberFormat format, const TimeAxisInfo& scale);

/// The day serial of each group: its label when every label is a date or a serial, else the months from January 2000.
std::vector<double> GroupDates(const Graph& graph);

/// The day serial `count` units after `date`.
double AddTime(double date, int count, int unit);

/// The dates from the scale's minimum to its maximum, `count` units apart; thinned out to a few hundred at most.
std::vector<double> TimeTicks(const TimeAxisInfo& scale, int count, int unit);

}  // namespace torvane
