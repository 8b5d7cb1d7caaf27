#pragma once

#include <windows.h>

#include <vector>

#include "framework/OptionsPageKind.h"

class CGraph;

/// One tab of the options dialog.
struct COTabStruct {
  OptionsPageKind kind;
  UINT caption;
};

// The tabs that each mode of the dialog lists for a chart, in order.

std::vector<COTabStruct> ChartTabs(const CGraph& graph, bool showNumbers);
std::vector<COTabStruct> SeriesTabs(const CGraph& graph);
std::vector<COTabStruct> EffectTabs(const CGraph& graph);
