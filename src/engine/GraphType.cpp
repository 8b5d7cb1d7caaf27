// CGraph: the chart type, and the questions that follow from it.
#include "engine/AxisTables.h"
#include "engine/Graph.h"
#include "engine/IsOneOf.h"

namespace {

// Both parts must fit: the major type and one of the minors. Without any minors the fold in
// IsOneOf is false, so a major type alone never matches.
template <class... Minors>
bool IsType(ChartType type, ChartMajor major, Minors... minors) {
  return type.major == major && IsOneOf(type.minor, minors...);
}

// HasAxis uses this for X and its opposite for Group, so every chart type has exactly one of the
// two. A type added here loses its group axis.
bool HasNumericXAxis(ChartType type) {
  return IsType(type, MAJOR_3D, MINOR_3D_SCATTER) ||
         IsType(type, MAJOR_SPECIAL, MINOR_HISTOGRAM, MINOR_SCATTER, MINOR_SCATTER_DUAL, MINOR_RADAR_STACKED,
                MINOR_RADAR_DUAL, MINOR_RADAR_STACKED_DUAL, MINOR_BUBBLE, MINOR_BUBBLE_DUAL);
}

/// What suits the rendering of a 2D chart does not suit a 3D one, nor the other way round.
void ResetRenderSettings(CGraph& graph) {
  constexpr double kCameraDistance = 6.0;
  constexpr short kPieEdgeStyle = 1;
  constexpr double kBevel = 0.5;
  constexpr double kMargin = 10.0;

  graph.SetAttrSI(ATTR_RENDER_CAMERA_X, 0.0);
  graph.SetAttrSI(ATTR_RENDER_CAMERA_Y, 0.0);
  graph.SetAttrSI(ATTR_RENDER_CAMERA_Z, kCameraDistance);
  graph.SetAttrSI(ATTR_RENDER_SHADOWS, false);
  graph.SetAttrSI(ATTR_RENDER_REFLECTIONS, false);
  graph.SetAttrSI(ATTR_RENDER_FOOTER, false);
  graph.SetAttrSI(ATTR_RENDER_SMOOTHING, true);
  graph.SetAttrSI(ATTR_RENDER_PIE_EDGE, kPieEdgeStyle);
  graph.SetAttrSI(ATTR_RENDER_BEVEL, kBevel);
  graph.SetAttrSI(ATTR_RENDER_MARGIN, kMargin);
}

// In 3D a grid can be drawn on two sides, and one of them is enough. The key only names the plane;
// its GRID_3D_OFF is not what is tested.
bool IsOnEitherSide(const CGraph& graph, const AxisGrid3D& grid) {
  const Grid3D key{grid.plane, GRID_3D_OFF};
  return graph.Read(grid.firstSide, key).on || graph.Read(grid.secondSide, key).on;
}

}  // namespace

// Reads the attribute anew on every call and caches nothing, so the type tests below follow a
// change at once.
ChartType CGraph::GetChartType() const { return Read(nullptr, ATTR_CHART_TYPE); }

void CGraph::GetChartType(short* major, short* minor) const {
  const ChartType type = GetChartType();
  *major = type.major;
  *minor = type.minor;
}

// The orientation is read before the type changes and written back afterwards; otherwise whatever
// the type change makes of it would stand. Is3D must also be asked first, as it reads the
// attribute that is about to change.
void CGraph::SetChartType(short major, short minor) {
  const int orientation = GetGraphOrientation();
  const bool was3D = Is3D();
  SetAttrSL(nullptr, ATTR_CHART_TYPE, {major, minor});
  SetGraphOrientation(orientation);
  // Only crossing between 2D and 3D resets the rendering. From a bar chart to a 3D scatter it
  // does; from one 3D type to another the settings are kept.
  if (was3D != (major == MAJOR_3D)) ResetRenderSettings(*this);
}

int CGraph::GetGraphOrientation() const { return ::GetGraphOrientation(m_graph); }

void CGraph::SetGraphOrientation(int orientation) { SetAttrSL(nullptr, ATTR_ORIENTATION, orientation); }

// The engine's single code for the chart, which is compared with the TV_GRAPH constants. It is not
// the major and minor pair of GetChartType.
short CGraph::GetGraphType() const {
  short code = 0;
  GetGraphType(&code, nullptr);
  return code;
}

// `name` may be null, and then the engine gets no name buffer either. Otherwise it is assigned
// whatever the status, and is empty if the engine wrote nothing.
short CGraph::GetGraphType(short* code, CString* name) const {
  wchar_t buffer[TV_TYPE_NAME_CAPACITY] = {};
  const short result = ::GetGraphType(m_graph, code, name ? buffer : nullptr);
  if (name) *name = buffer;
  return result;
}

short CGraph::SetGraphType(short code, const CString& name) { return Changed(::SetGraphType(m_graph, code, name)); }

short CGraph::ChangeGraphType(short code, short subType) { return Changed(::ChangeGraphType(m_graph, code, subType)); }

short CGraph::GetGraphSubType() const { return ::GetGraphSubType(m_graph); }

// Writes the index and answers the same value, so `index` must not be null.
short CGraph::GetGraphTypeIndex2(short* index) const { return *index = ::GetGraphTypeIndex2(m_graph); }

short CGraph::GetNbGraphTypeIndexes() { return ::GetNbGraphTypeIndexes(); }

BOOL CGraph::Is3D() const { return GetChartType().major == MAJOR_3D; }

BOOL CGraph::IsPieChart() const { return GetChartType().major == MAJOR_PIE; }

// Proportional rings count both here and in IsProportionalPie; the two tests do not exclude each
// other.
BOOL CGraph::IsRingPie() const {
  return IsType(GetChartType(), MAJOR_PIE, MINOR_RING, MINOR_MULTIPLE_RINGS, MINOR_PROPORTIONAL_RINGS);
}

BOOL CGraph::IsProportionalPie() const {
  return IsType(GetChartType(), MAJOR_PIE, MINOR_PROPORTIONAL_PIES, MINOR_PROPORTIONAL_RINGS);
}

// Only area, bar and line charts count. MINOR_PERCENT is not in the list; IsPercentChart tests for
// it.
BOOL CGraph::IsStackedChart() const {
  const ChartType type = GetChartType();
  return IsOneOf(type.major, MAJOR_AREA, MAJOR_BAR, MAJOR_LINE) &&
         IsOneOf(type.minor, MINOR_STACKED, MINOR_STACKED_DUAL, MINOR_STACKED_SPLIT);
}

BOOL CGraph::IsPercentChart() const { return GetChartType().minor == MINOR_PERCENT; }

BOOL CGraph::IsRadarChart() const {
  return IsType(GetChartType(), MAJOR_SPECIAL, MINOR_RADAR, MINOR_RADAR_STACKED, MINOR_RADAR_FILLED);
}

BOOL CGraph::IsWaterfallChart() const {
  return IsType(GetChartType(), MAJOR_SPECIAL, MINOR_WATERFALL, MINOR_WATERFALL_HORIZONTAL);
}

BOOL CGraph::IsGaugeChart() const { return IsType(GetChartType(), MAJOR_SPECIAL, MINOR_GAUGE); }

BOOL CGraph::IsFunnelChart() const { return IsType(GetChartType(), MAJOR_SPECIAL, MINOR_FUNNEL); }

BOOL CGraph::IsGanttChart() const { return ::IsGanttChart(m_graph) != 0; }

BOOL CGraph::IsSpecialType1() const { return IsType(GetChartType(), MAJOR_SPECIAL, MINOR_SPECTRAL_MAP); }

BOOL CGraph::IsSpecialType2() const { return IsType(GetChartType(), MAJOR_SPECIAL, MINOR_POLAR); }

// Type and data variant must agree: a scatter chart with the variant for labelled bubbles answers
// FALSE.
BOOL CGraph::IsScatterWithLabels() const {
  return IsType(GetChartType(), MAJOR_SPECIAL, MINOR_SCATTER, MINOR_SCATTER_DUAL) &&
         Read(ATTR_DATA_VARIANT) == VARIANT_SCATTER_LABELLED;
}

BOOL CGraph::IsBubbleWithLabels() const {
  return IsType(GetChartType(), MAJOR_SPECIAL, MINOR_BUBBLE, MINOR_BUBBLE_DUAL) &&
         Read(ATTR_DATA_VARIANT) == VARIANT_BUBBLE_LABELLED;
}

// Looks at the data variant alone, so it is also TRUE for charts that are neither scatter nor
// bubble as long as none of the three variants is set.
BOOL CGraph::IsVariantWithoutLabels() const {
  return !IsOneOf(Read(nullptr, ATTR_DATA_VARIANT), VARIANT_SCATTER_LABELLED, VARIANT_BUBBLE_LABELLED,
                  VARIANT_STOCK_HIGH_LOW_CLOSE);
}

BOOL CGraph::IsGraphCode21() const { return GetGraphType() == TV_GRAPH_SCATTER; }

BOOL CGraph::IsGraphCode32Or42() const { return IsOneOf(GetGraphType(), TV_GRAPH_BUBBLE, TV_GRAPH_HISTOGRAM); }

BOOL CGraph::IsGraphCodeA() const {
  return IsOneOf(GetGraphType(), TV_GRAPH_3D_SERIES_AREA, TV_GRAPH_3D_GROUP_AREA, TV_GRAPH_VERTICAL_AREA,
                 TV_GRAPH_HORIZONTAL_AREA);
}

BOOL CGraph::IsGraphCodeB() const {
  return IsOneOf(GetGraphType(), TV_GRAPH_3D_SERIES_RIBBON, TV_GRAPH_3D_GROUP_RIBBON, TV_GRAPH_VERTICAL_LINE,
                 TV_GRAPH_HORIZONTAL_LINE);
}

BOOL CGraph::IsGraphCodeC() const {
  return IsOneOf(GetGraphType(), TV_GRAPH_VERTICAL_STACKED_AREA, TV_GRAPH_HORIZONTAL_STACKED_AREA);
}

// The union of the three groups of codes above. A code outside them answers FALSE, so a new area
// or line code has to be added to one of them.
BOOL CGraph::HasOrdinalXAxis() const { return IsGraphCodeA() || IsGraphCodeB() || IsGraphCodeC(); }

BOOL CGraph::IsDualYAxes() const { return ::IsDualYAxes(m_graph) != 0; }

BOOL CGraph::IsBipolar() const { return ::IsBipolar(m_graph) != 0; }

// A split needs at least two series, since a single one would leave nothing for the second axis.
BOOL CGraph::CanSplitDualAxes() const { return GetSGCount().series > 1 && !Is3D() && !IsPercentChart(); }

BOOL CGraph::CanUseEntireOrdAxis() const { return ::CanUseEntireOrdAxis(m_graph) != 0; }

BOOL CGraph::IsTimeAxis() const { return ::IsTimeAxis(m_graph) != 0; }

// Reads the flag in the time axis info, whereas IsTimeAxis asks the engine. The two are separate
// questions and cannot stand in for each other.
BOOL CGraph::IsTimeChart() const { return GetTimeAxisInfo().on; }

BOOL CGraph::IsGroupAxisNumeric() const { return GetTimeAxisInfo().groupAxisNumeric; }

// X and Group exclude each other, and one of them holds for every type, even a pie. Y2 depends on
// the engine's answer about dual axes, the others on major and minor type alone.
BOOL CGraph::HasAxis(AxisKind axis) const {
  const ChartType type = GetChartType();
  switch (axis) {
    case AxisKind::Y1: return type.major != MAJOR_PIE && !IsType(type, MAJOR_SPECIAL, MINOR_SPECTRAL_MAP, MINOR_TABLE);
    case AxisKind::Y2: return IsDualYAxes();
    case AxisKind::X: return HasNumericXAxis(type);
    case AxisKind::Group: return !HasNumericXAxis(type);
    // A 3D scatter has X and Z axes in place of the group and series axes of the other 3D charts.
    case AxisKind::Series: return type.major == MAJOR_3D && type.minor != MINOR_3D_SCATTER;
    case AxisKind::Z: return IsType(type, MAJOR_3D, MINOR_3D_SCATTER);
    default: return FALSE;
  }
}

// The kind passes through Resolved before the test, while IsDateAxis compares it as it was given.
BOOL CGraph::IsNumericAxis(AxisKind axis) const {
  return IsOneOf(Resolved(axis), AxisKind::Y1, AxisKind::Y2, AxisKind::X, AxisKind::Z);
}

// In a Gantt chart with a time axis, Y1 carries the dates and Group does not; in other time charts
// it is the other way round. X counts in both.
BOOL CGraph::IsDateAxis(AxisKind axis) const {
  return IsTimeChart() && IsOneOf(axis, AxisKind::X, IsGanttChart() ? AxisKind::Y1 : AxisKind::Group);
}

BOOL CGraph::HasDepth() const { return Read(ATTR_USE_DEPTH) != 0; }

BOOL CGraph::IsExponentialTrendBlocked() const { return FALSE; }

// For a 3D chart X stands for the group grid, Y1 for the series grid and Z for the data grid. In
// 2D the scale's major style decides.
BOOL CGraph::IsXGridOn() const {
  if (Is3D()) return IsOnEitherSide(*this, kGroupGrid3D);
  return !IsPieChart() && !IsSpecialType1() && Read(ATTR_GROUP_SCALE).majorStyle != GRID_NONE;
}

// A spectral map always answers TRUE here and FALSE for X, whatever the styles of its scales say.
BOOL CGraph::IsY1GridOn() const {
  if (Is3D()) return IsOnEitherSide(*this, kSeriesGrid3D);
  return !IsPieChart() && (IsSpecialType1() || Read(ATTR_Y1_SCALE).majorStyle != GRID_NONE);
}

// Needs a second axis as well as a grid style, so a style left over from a dual-axis chart does
// not count.
BOOL CGraph::IsY2GridOn() const {
  return !Is3D() && !IsPieChart() && IsDualYAxes() && Read(ATTR_Y2_SCALE).majorStyle != GRID_NONE;
}

BOOL CGraph::IsZGridOn() const { return Is3D() && IsOnEitherSide(*this, kDataGrid3D); }

short CGraph::GetAttribute9() const { return Read(nullptr, ATTR_USER_VALUE); }

short CGraph::GetBackgroundFillMode() const { return Read({OBJ_BACKGROUND, 0, 0}, ATTR_FILL_MODE); }

BOOL CGraph::IsLegendPlacementOff() const { return Read(ATTR_LEGEND_PLACEMENT, LEGEND_RIGHT) == LEGEND_FREE; }
