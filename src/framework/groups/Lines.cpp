// The "Line Style" combo, and the checks for connected and smooth lines.

#include <algorithm>

#include "framework/BasePageTab.h"

namespace {

/// The SeriesLineFlag bits of each entry of the combo.
constexpr short kLineStyles[] = {SERIES_SHOW_MARKERS | SERIES_SHOW_LINES, SERIES_SHOW_MARKERS, SERIES_SHOW_LINES};

/// Without a selection, the first series speaks for the chart.
SeriesValue KeyToRead(const CSelList* selection) { return {selection ? short{SERIES_SELECTED} : short{0}, 0}; }

}  // namespace

short CBasePageTab::GetLineFlags() const {
  return Graph().Read(m_selection, ATTR_SERIES_LINE_FLAGS, KeyToRead(m_selection)).value;
}

void CBasePageTab::SetLineFlags(short flags) {
  // With a selection the flags go to the selected series, otherwise to every series.
  Graph().SetAttrSL(m_selection, ATTR_SERIES_LINE_FLAGS,
                    SeriesValue{m_selection ? SERIES_SELECTED : SERIES_EVERY, flags});
}

void CBasePageTab::SetLineFlag(SeriesLineFlag flag, bool on) {
  // Only one bit changes, but the others come from the single value GetLineFlags returns: without
  // a selection, the first series' flags are written to every series.
  SetLineFlags(on ? GetLineFlags() | flag : GetLineFlags() & ~flag);
}

void CBasePageTab::SetLinesShown(BOOL shown) { SetLineFlag(SERIES_SHOW_LINES, shown); }

void CBasePageTab::RefreshLineStyleControls() {
  const auto style = std::ranges::find(kLineStyles, GetLineFlags());
  // Flags that match no entry exactly show as the first one; the graph itself is not changed.
  Combo(IDC_LINE_STYLE).SetCurSel(style == std::end(kLineStyles) ? 0 : static_cast<int>(style - kLineStyles));
  RefreshMarkerControls();
}

void CBasePageTab::OnLineStyle() {
  // No choice is -1, which becomes a huge unsigned value, so the range test below also covers it
  // and picks the first entry.
  const std::size_t index = Combo(IDC_LINE_STYLE).GetCurSel();
  const short flags = kLineStyles[index < std::size(kLineStyles) ? index : 0];
  SetLineFlags(flags);
  // Keeps the connect check in step with the style, but only where InitConnectSmoothChecks armed
  // it.
  if (m_armed[kConnectLines]) Tick(IDC_CONNECT_LINES, flags & SERIES_SHOW_LINES);
  RefreshMarkerControls();
  UpdatePreview(FALSE);
}

CBasePageTab::ConnectSmoothState CBasePageTab::GetConnectSmoothState() const {
  return {.connected = (GetLineFlags() & SERIES_SHOW_LINES) != 0,
          .smooth = Graph().Read(m_selection, ATTR_SMOOTH_LINES, KeyToRead(m_selection)).value != 0};
}

void CBasePageTab::InitConnectSmoothChecks(BOOL connect, BOOL smooth) {
  const ConnectSmoothState state = GetConnectSmoothState();
  // The connect check stands for straight lines, so a smoothed line leaves it unticked.
  const bool straightLines = state.connected && !state.smooth;
  if (connect) Tick(IDC_CONNECT_LINES, straightLines);
  if (smooth) {
    if (IsShown(IDC_CONNECT_LINES)) Enable(IDC_SMOOTH_LINES, straightLines);
    Tick(IDC_SMOOTH_LINES, state.smooth);
  }
  // Comes last, so that it overrides the enabling above for 3D charts.
  if (Graph().Is3D()) Disable({IDC_CONNECT_LINES, IDC_SMOOTH_LINES});
  m_armed.set(kConnectLines, connect);
}

void CBasePageTab::OnConnectLinesClick(int id) {
  if (id != IDC_CONNECT_LINES) return;
  // Written before the combo is refreshed, which reads the flags back. Unticking a series that
  // showed only its line clears the line, sets the markers, and moves the combo from its third
  // entry to its second.
  SetLinesShown(IsTicked(id));
  if (HasControl(IDC_LINE_STYLE)) {
    // No line style leaves a series without both its line and its markers.
    if (!IsTicked(id)) SetLineFlag(SERIES_SHOW_MARKERS, true);
    RefreshLineStyleControls();
  }
  UpdatePreview(FALSE);
}
