// What the user's desktop is like.
#pragma once

#include "mfc/Geometry.h"

/// Holds, among other things, the fonts of menus and messages.
NONCLIENTMETRICSW GetNonClientMetrics();

/// The work area of the monitor under the cursor.
CRect WorkAreaUnderCursor();
/// The whole of the monitor that shows most of a rectangle of the screen.
CRect MonitorAround(const CRect& rect);

/// `rect` moved sideways into `area`; one that is too wide starts at its left edge.
CRect KeptBetweenSides(CRect rect, const CRect& area);
