#pragma once

#include "mfc/String.h"

class CGraph;

/// What the user knows a series by: its label, or its number when it has none. The series counts in data order, as
/// the engine's records of series settings do.
CString SeriesName(const CGraph& graph, short series);
/// The same for a series as the chart draws it, after swapping and reversing: one that was picked in the chart.
CString DrawnSeriesName(const CGraph& graph, short series);
