// The combo of marker and riser shapes.

#include <algorithm>
#include <ranges>
#include <vector>

#include "framework/BasePageTab.h"

namespace {

// Ties the chart type that gives all risers a shape to the value that gives it to one series, so
// that GetShape and SetShape can translate between them.
struct RiserShape {
  UINT name;
  ChartMinor chart;      ///< for all risers
  Series3DShape series;  ///< for those of one series
};

// The rectangular riser must stay first, as FindRiserShape falls back on the first row.
constexpr RiserShape kRiserShapes[] = {
    {IDS_SHAPE_RECTANGULAR_RISER, MINOR_3D_BAR, SHAPE_3D_BAR},
    {IDS_SHAPE_ROUND_COLUMN, MINOR_3D_ROUND_COLUMN, SHAPE_3D_ROUND_COLUMN},
    {IDS_SHAPE_CONE, MINOR_3D_CONE, SHAPE_3D_CONE},
    {IDS_SHAPE_FLOATING_CUBE, MINOR_3D_FLOATING_CUBE, SHAPE_3D_FLOATING_CUBE},
    {IDS_SHAPE_FLOATING_SPHERE, MINOR_3D_FLOATING_SPHERE, SHAPE_3D_FLOATING_SPHERE},
};

struct Marker {
  UINT name;
  MarkerShape shape;
  // Whether the marker is still offered when the combo is limited to what flat risers can take.
  bool suitsRisers = false;
};

constexpr Marker kMarkers[] = {
    {IDS_SHAPE_RECTANGLE, MARKER_RECTANGLE, true},
    {IDS_SHAPE_X, MARKER_X},
    {IDS_SHAPE_THIN_PLUS, MARKER_THIN_PLUS},
    {IDS_SHAPE_CIRCLE, MARKER_CIRCLE},
    {IDS_SHAPE_DIAMOND, MARKER_DIAMOND},
    {IDS_SHAPE_TRIANGLE, MARKER_TRIANGLE},
    {IDS_SHAPE_THICK_PLUS, MARKER_THICK_PLUS},
    {IDS_SHAPE_SQUARE, MARKER_SQUARE},
    {IDS_SHAPE_STAR, MARKER_STAR},
    {IDS_SHAPE_BEVELED_BOX, MARKER_BEVELED_BOX, true},
    {IDS_SHAPE_REVERSE_BEVELED_BOX, MARKER_REVERSE_BEVELED_BOX, true},
};

/// A rectangular riser when no row has the value.
template <class Value>
const RiserShape& FindRiserShape(Value RiserShape::*column, int value) {
  // The cast brings the plain number to the column's own enum, so that one template can search by
  // chart type or by series shape.
  const auto found = std::ranges::find(kRiserShapes, static_cast<Value>(value), column);
  return found == std::end(kRiserShapes) ? kRiserShapes[0] : *found;
}

bool HasFlatRisers(ChartFamily family) {
  return IsBarFamily(family) || family == ChartFamily::Histogram || family == ChartFamily::Gantt;
}

}  // namespace

void CBasePageTab::InitShapeCombo(int comboId) {
  // Must be set before FillShapeCombo, which returns at once while there is no combo.
  m_shapeCombo = comboId;
  FillShapeCombo();
  EnableMarkerControls(IsShowMarkers());
  RefreshMarkerControls();
}

void CBasePageTab::FillShapeCombo() {
  if (m_shapeCombo == kNoControl) return;
  struct Entry {
    UINT name;
    // The item data of the entry: a chart minor for 3D risers, else a marker shape. GetShape and
    // SetShape use the same terms.
    int shape;
  };
  std::vector<Entry> entries;
  if (Graph().Is3D() && Family() != ChartFamily::Scatter3D) {
    for (const RiserShape& riser : kRiserShapes) entries.push_back({riser.name, riser.chart});
  } else {
    // Leaves three of the eleven markers: the rectangle and the two beveled boxes.
    const bool risersOnly = HasFlatRisers(Family()) && !Graph().IsAdvancedDrawing();
    for (const Marker& marker : kMarkers) {
      if (marker.suitsRisers || !risersOnly) entries.push_back({marker.name, marker.shape});
    }
  }

  // Most changes keep the shapes that the chart can have, and the combo draws its entries itself, so that emptying it
  // costs a message for each of them.
  CComboBox combo = Combo(m_shapeCombo);
  const auto listed = [&combo](const Entry& entry, int index) {
    return static_cast<int>(combo.GetItemData(index)) == entry.shape;
  };
  // Names are not compared. The lists that can arise here have 5, 3 or 11 entries, so a change
  // from one to another already shows in the count.
  const bool unchanged = combo.GetCount() == static_cast<int>(entries.size()) &&
                         std::ranges::equal(entries, std::views::iota(0, combo.GetCount()), listed);
  if (!unchanged) {
    combo.ResetContent();
    for (const Entry& entry : entries) combo.AddString(CString::FromResource(entry.name), entry.shape);
  }
  // A shape that is not listed gives a negative index, which becomes the first entry.
  const int selection = std::max(combo.FindItemData(GetShape()), 0);
  if (combo.GetCurSel() != selection) combo.SetCurSel(selection);
}

// Returns the shape in the terms of the combo's item data, so the branches here must match those
// of FillShapeCombo and SetShape. Without a selection, the riser of series 0 in group 0 speaks for
// the chart where markers are concerned.
int CBasePageTab::GetShape() const {
  if (!Graph().Is3D()) {
    return m_selection ? Graph().Read(m_selection, ATTR_MARKER_SHAPE)
                       : Graph().Read({OBJ_SERIES_RISER, 0, 0}, ATTR_MARKER_SHAPE);
  }
  if (Family() == ChartFamily::Scatter3D) {
    return m_selection ? Graph().Read(m_selection, ATTR_3D_MARKER_SHAPE)
                       : Graph().Read({OBJ_3D_RISER, 0, 0}, ATTR_3D_MARKER_SHAPE);
  }
  if (!m_selection || !Graph().Read(ATTR_3D_MIXED_SHAPES)) return Graph().GetChartType().minor;
  const short shape = Graph().Read(m_selection, ATTR_3D_SERIES_SHAPE, {SERIES_SELECTED, 0}).value;
  // Series drawn as a line or an area have no row in the table, and so show as rectangular risers.
  return FindRiserShape(&RiserShape::series, shape).chart;
}

void CBasePageTab::OnShapeSelected() {
  const CComboBox combo = Combo(m_shapeCombo);
  // The index is negative when nothing is selected.
  if (combo.GetCurSel() < 0) return;
  const int shape = static_cast<int>(combo.GetItemData(combo.GetCurSel()));
  SetShape(shape);
  OnShapeChanged(shape);
  UpdatePreview(FALSE);
}

void CBasePageTab::SetShape(int shape) {
  const auto value = static_cast<short>(shape);
  if (!Graph().Is3D()) {
    if (m_selection) {
      Graph().SetAttrSL(m_selection, ATTR_MARKER_SHAPE, value);
    } else {
      // Without a selection, one write addresses the markers of every series.
      Graph().SetAttrSI(ATTR_SERIES_MARKER_SHAPE, SeriesValue{SERIES_EVERY, value});
    }
  } else if (Family() == ChartFamily::Scatter3D) {
    Graph().SetAttrSL(m_selection, ATTR_3D_MARKER_SHAPE, value);
  } else if (m_selection) {
    // The combo gives a chart minor, but a single series needs its own value: MINOR_3D_CONE
    // becomes SHAPE_3D_CONE. GetShape goes the other way.
    SetSelected3DShape(FindRiserShape(&RiserShape::chart, shape).series);
  } else {
    Graph().SetChartType(MAJOR_3D, value);
  }
}

// Needs a selection that is not null; SetShape and SetSeriesDisplay check that before they call.
void CBasePageTab::SetSelected3DShape(short shape) {
  // Without this flag the shapes written below would be ignored when GetShape and
  // GetSeriesDisplayKind read them back.
  Graph().SetAttrSI(ATTR_3D_MIXED_SHAPES, true);
  for (const auto& [object, series, group] : m_selection->Elements()) {
    // Elements with a negative series number belong to no series and are passed over.
    if (series >= 0) Graph().SetAttr({object, series, group}, ATTR_3D_SERIES_SHAPE, SeriesValue{series, shape});
  }
}
