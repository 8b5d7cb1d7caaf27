#pragma once

#include <windows.h>

// What pages and the dialog around them send each other. The messages are registered by name when the library loads.

/// wParam is a page kind, lParam whether its tab is enabled.
extern const UINT WM_ENABLE_TAB;
/// Answers the AxisKind that the dialog edits.
extern const UINT WM_GET_CURRENT_AXIS;
/// wParam asks for the preview to be drawn before the message returns. The answer is then kPreviewDrawn if the engine
/// drew the chart, which lays it out as well.
extern const UINT WM_UPDATE_PREVIEW;
constexpr LRESULT kPreviewDrawn = 2;
/// wParam is the COLORREF that was picked.
extern const UINT WM_COLORCHANGE;
