#pragma once

#include "mfc/String.h"

class CGraph;

/// What the user knows a series by: its label, or its number when it has none.
CString SeriesName(const CGraph& graph, short series);
