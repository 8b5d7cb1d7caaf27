/*
 * Answers questions about monitors and system metrics, and fits rectangles to an area. Both
 * monitor lookups choose the nearest monitor, so a point or rectangle off every screen still
 * yields one.
 */
#include "framework/Desktop.h"

namespace {

CRect AreaOf(HMONITOR monitor, RECT MONITORINFO::*area) {
  MONITORINFO info{};
  // GetMonitorInfoW fails unless the size is set beforehand.
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) return info.*area;
  // Without monitor data, the primary screen stands in, taskbar included.
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

NONCLIENTMETRICSW GetNonClientMetrics() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics;
}

CRect WorkAreaUnderCursor() {
  CPoint cursor;
  GetCursorPos(&cursor);
  return AreaOf(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &MONITORINFO::rcWork);
}

CRect MonitorAround(const CRect& rect) {
  return AreaOf(MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST), &MONITORINFO::rcMonitor);
}

CRect KeptBetweenSides(CRect rect, const CRect& area) {
  if (rect.right > area.right) rect.OffsetRect(area.right - rect.right, 0);
  // Done last so that the left edge wins: in an area from 0 to 100, a rectangle from 0 to 120
  // first moves to -20, then back to 0.
  if (rect.left < area.left) rect.OffsetRect(area.left - rect.left, 0);
  return rect;
}
