// Which page edits the scale, and which the gridlines, of an axis. `host` must name that axis when the page asks.
#pragma once

#include <memory>

#include "framework/BasePageTab.h"

std::unique_ptr<CBasePageTab> MakeScalePage(CWnd* host, CDrawEnv* env, CGraph* graph, AxisKind axis);
std::unique_ptr<CBasePageTab> MakeGridlinePage(CWnd* host, CDrawEnv* env, CGraph* graph, AxisKind axis);

/// The help topic on the gridlines of an axis that is not numeric.
UINT GetOrdinalGridHelpID(const CGraph& graph, AxisKind axis);
