// The "Show Markers" check, and the controls that only matter while there are markers.

#include <algorithm>

#include "framework/BasePageTab.h"

namespace {

constexpr int kMarkerControls[] = {IDC_SHAPE_LABEL,       IDC_SHAPE,
                                   IDC_MARKER_SIZE_LABEL, IDC_MARKER_SIZE_SLIDER,
                                   IDC_MARKER_SIZE_EDIT,  IDC_MARKER_SIZE_SPIN};
/// Usable wherever the chart can have markers, whether or not it shows them.
constexpr int kMarkerChoices[] = {IDC_SHOW_MARKERS, IDC_LINE_STYLE_LABEL, IDC_LINE_STYLE};

/// Ribbons and solid areas have no markers, and neither have risers and areas with depth.
bool AllowsMarkers(const CGraph& graph, ChartFamily family) {
  if (graph.Is3D()) return family != ChartFamily::Area && family != ChartFamily::Line;
  return !graph.HasDepth() || graph.IsAdvancedDrawing() || IsScatterOrBubble(family) || family == ChartFamily::Line;
}

bool SeriesHasMarkers(const CGraph& graph, ChartFamily family, SeriesDisplayKind kind) {
  if (IsScatterOrBubble(family) || kind == SeriesDisplayKind::Riser) return true;
  if (kind == SeriesDisplayKind::ChartDefault) return !IsBarFamily(family);
  return kind == SeriesDisplayKind::Line && !graph.Is3D();
}

}  // namespace

void CBasePageTab::InitShowMarkersCheck(int checkId) {
  m_showMarkersCheck = checkId;
  const BOOL shown = IsShowMarkers();
  Tick(checkId, shown);
  ShowMarkerState(shown);
}

void CBasePageTab::OnShowMarkers() {
  const bool shown = IsTicked(m_showMarkersCheck) && !Graph().Is3D();
  if (Family() == ChartFamily::Scatter) {
    // Without markers, only its line shows a series at all.
    if (!shown) {
      SetLinesShown(TRUE);
      Tick(IDC_CONNECT_LINES);
    }
    Enable(IDC_CONNECT_LINES, shown);
  }
  SetMarkersShown(shown);
  ShowMarkerState(shown);
  UpdatePreview(FALSE);
}

void CBasePageTab::ShowMarkerState(BOOL shown) {
  EnableMarkerControls(shown);
  if (shown) FillShapeCombo();
}

BOOL CBasePageTab::IsShowMarkers() const {
  if (!Graph().Is3D()) return (GetLineFlags() & SERIES_SHOW_MARKERS) != 0;
  const SeriesDisplayKind kind = GetSeriesDisplayKind(TRUE);
  if (kind != SeriesDisplayKind::ChartDefault) return kind == SeriesDisplayKind::Riser;
  return Family() == ChartFamily::Column || Family() == ChartFamily::Scatter3D;
}

void CBasePageTab::SetMarkersShown(BOOL shown) {
  SetLineFlag(SERIES_SHOW_MARKERS, shown);
  if (m_selection) {
    Graph().SetAttrSLShort(m_selection, ATTR_MARKER_SHAPE, MARKER_RECTANGLE);
    return;
  }
  for (int series = 0, count = Graph().GetSGCount().series; series < count; ++series) {
    Graph().SetAttr({OBJ_SERIES_RISER, series, 0}, ATTR_MARKER_SHAPE, MARKER_RECTANGLE);
  }
}

void CBasePageTab::RefreshMarkerControls() {
  // This runs after every command, and most pages have none of these controls.
  if (!m_hasMarkerControls.has_value()) {
    const auto exists = [this](int id) { return HasControl(id); };
    m_hasMarkerControls = std::ranges::any_of(kMarkerControls, exists) || std::ranges::any_of(kMarkerChoices, exists);
  }
  if (!*m_hasMarkerControls) return;

  const ChartFamily family = Family();
  const bool allowed = AllowsMarkers(Graph(), family);
  const bool shown =
      allowed && IsShowMarkers() && (!m_selection || SeriesHasMarkers(Graph(), family, GetSeriesDisplayKind(TRUE)));
  Enable(kMarkerControls, shown);
  Enable(kMarkerChoices, allowed);
  Tick(IDC_SHOW_MARKERS, shown);
}
