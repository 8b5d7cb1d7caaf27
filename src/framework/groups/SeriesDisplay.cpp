// The "Show Selected Series As" combo.

#include <algorithm>
#include <optional>

#include "framework/BasePageTab.h"

namespace {

using enum SeriesDisplayKind;

// The combo's entries must stand in this order, since positions are turned into kinds and back by
// index.
constexpr SeriesDisplayKind kEntries[] = {Riser, Line, Area, ChartDefault};
constexpr int kLineChecks[] = {IDC_CONNECT_LINES, IDC_SMOOTH_LINES};

/// How the family draws a series by itself.
SeriesDisplayKind NativeKind(ChartFamily family) {
  if (IsBarFamily(family)) return Riser;
  if (family == ChartFamily::Area) return Area;
  return family == ChartFamily::Line ? Line : ChartDefault;
}

// Shapes that are neither areas nor lines, such as cones and spheres, count as risers.
SeriesDisplayKind KindOf3DShape(short shape) {
  if (shape == SHAPE_3D_GROUP_AREA || shape == SHAPE_3D_AREA) return Area;
  return shape == SHAPE_3D_GROUP_LINE || shape == SHAPE_3D_LINE ? Line : Riser;
}

Series3DShape ShapeOfKind(SeriesDisplayKind kind) {
  if (kind == Area) return SHAPE_3D_AREA;
  return kind == Line ? SHAPE_3D_LINE : SHAPE_3D_BAR;
}

// A code has a meaning only together with the family's own kind. The code that is not tested for
// falls to the remaining kind, so the caller must rule out SERIES_AS_CHART first, as
// GetSeriesDisplayKind does.
SeriesDisplayKind KindOfCode(short code, SeriesDisplayKind native) {
  if (native == Riser) return code == BAR_SERIES_AS_LINE ? Line : Area;
  if (native == Area) return code == AREA_SERIES_AS_LINE ? Line : Riser;
  if (native == Line) return code == LINE_SERIES_AS_RISER ? Riser : Area;
  return ChartDefault;
}

// Choosing the family's own kind is stored as no choice at all: Riser in a flat bar chart becomes
// SERIES_AS_CHART, which GetSeriesDisplayKind(FALSE) reads back as ChartDefault.
SeriesDisplayCode CodeOfKind(SeriesDisplayKind kind, SeriesDisplayKind native) {
  if (kind == ChartDefault || kind == native) return SERIES_AS_CHART;
  if (kind == Line) return BAR_SERIES_AS_LINE;
  if (kind == Area) return BAR_SERIES_AS_AREA;
  if (native == Line) return LINE_SERIES_AS_RISER;
  return native == Area ? AREA_SERIES_AS_RISER : SERIES_AS_CHART;
}

// Empty both for a null selection and for one without a series.
std::optional<ElementIds> FirstSeriesItem(CSelList* selection) {
  ElementIds item;
  if (selection && selection->GetFirstSeriesItem(&item.object, &item.series, &item.group)) return item;
  return std::nullopt;
}

bool DrawsLine(SeriesDisplayKind kind, ChartFamily family) {
  return (kind == ChartDefault ? NativeKind(family) : kind) == Line;
}

}  // namespace

void CBasePageTab::InitShowSeriesAsCombo(int comboId) {
  m_showSeriesAsCombo = comboId;
  const SeriesDisplayKind kind = GetSeriesDisplayKind(FALSE);
  Combo(comboId).SetCurSel(static_cast<int>(std::ranges::find(kEntries, kind) - kEntries));
  Enable(kLineChecks, (DrawsLine(kind, Family()) || IsScatterOrBubble(Family())) && !Graph().Is3D());
}

void CBasePageTab::OnShowSeriesAs() {
  // No selection is -1, which turns into a huge unsigned number and so fails the range check
  // below.
  const std::size_t index = Combo(m_showSeriesAsCombo).GetCurSel();
  if (index >= std::size(kEntries)) return;
  const SeriesDisplayKind kind = kEntries[index];
  SetSeriesDisplay(kind);
  OnShowSeriesAsChanged(kind);

  Enable(kLineChecks, DrawsLine(kind, Family()) && !Graph().Is3D());
  if (Graph().Is3D()) {
    CComboBox shapes = Combo(IDC_SHAPE);
    // In 3D the shape combo holds chart minors as item data. When the present minor is not among
    // them, the combo keeps its entry.
    if (const int entry = shapes.FindItemData(Graph().GetChartType().minor); entry >= 0) shapes.SetCurSel(entry);
  }
  RefreshMarkerControls();
  UpdatePreview(FALSE);
}

// With resolveDefault, a series that follows the chart is reported as the kind that the family
// draws, where that is known.
SeriesDisplayKind CBasePageTab::GetSeriesDisplayKind(BOOL resolveDefault) const {
  const std::optional<ElementIds> item = FirstSeriesItem(m_selection);
  if (!item) return ChartDefault;

  const SeriesDisplayKind native = NativeKind(Family());
  if (!Graph().Is3D()) {
    const short code = Graph().Read(m_selection, ATTR_SERIES_DISPLAY);
    if (code != SERIES_AS_CHART) return KindOfCode(code, native);
  } else if (Graph().Read(ATTR_3D_MIXED_SHAPES)) {
    const SeriesDisplayKind kind = KindOf3DShape(Graph().Read(ATTR_3D_SERIES_SHAPE, {item->series, 0}).value);
    // A shape that matches the family comes back as ChartDefault, except that a riser in a bar
    // chart is named as such when the default is to be resolved.
    return kind != native || (kind == Riser && resolveDefault) ? kind : ChartDefault;
  }
  return resolveDefault && Family() != ChartFamily::HorizontalBar ? native : ChartDefault;
}

void CBasePageTab::SetSeriesDisplay(SeriesDisplayKind kind) {
  if (!FirstSeriesItem(m_selection)) return;
  const SeriesDisplayKind native = NativeKind(Family());
  if (!Graph().Is3D()) {
    Graph().SetAttrSL(m_selection, ATTR_SERIES_DISPLAY, CodeOfKind(kind, native));
  } else if (kind == ChartDefault || kind == native) {
    // The flag belongs to the whole chart: while it is off, GetSeriesDisplayKind and GetShape
    // ignore the shapes of single series.
    Graph().SetAttrSI(ATTR_3D_MIXED_SHAPES, false);
  } else {
    SetSelected3DShape(ShapeOfKind(kind));
  }
}
