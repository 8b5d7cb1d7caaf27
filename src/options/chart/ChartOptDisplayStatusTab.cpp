/*
 * Shows and hides the axes of a chart and switches the scale of its group axis. The handlers write
 * to the graph at once and end in UpdatePreview. Each axis check has two meanings: in 3D it stands
 * for an attribute or an axis side, in 2D for the label flag of the axis. The scale radios all go
 * through SetScaleKind, which compares the new kind with m_scaleKind to see whether axis settings
 * must move to another record.
 */
#include "options/chart/ChartOptDisplayStatusTab.h"

#include <utility>

#include "options/ControlRows.h"
#include "options/chart/Gridlines.h"
#include "resources/options/AxesIds.h"

namespace {

/// The bit of TV_PLACE_ALWAYS that the engine wants with the bits of a single axis.
constexpr PlacementFlags kPlaceOneAxis = 0x4000;

constexpr int kScaleRadios[] = {IDC_GROUP_TIME_SCALE, IDC_GROUP_ORDINAL_SCALE, IDC_GROUP_NUMERIC_SCALE};

}  // namespace

CChartOptDisplayStatusTab::CChartOptDisplayStatusTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CAxesPage(host, env, graph) {
  Create(IDD_AXES_PAGE, host);
}

const MessageMap& CChartOptDisplayStatusTab::GetMessageMap() const {
  static const MessageMap map{CAxesPage::GetMessageMap(),
                              {
                                  on::Clicked(IDC_SHOW_GROUP_AXIS, &CChartOptDisplayStatusTab::OnGroupAxis),
                                  on::Clicked(IDC_SHOW_Y1_AXIS, &CChartOptDisplayStatusTab::OnDataAxis),
                                  on::Clicked(IDC_SHOW_Y2_AXIS, &CChartOptDisplayStatusTab::OnThirdAxis),
                                  on::Clicked(IDC_GROUP_TIME_SCALE, &CChartOptDisplayStatusTab::OnTimeScale),
                                  on::Clicked(IDC_GROUP_ORDINAL_SCALE, &CChartOptDisplayStatusTab::OnOrdinalScale),
                                  on::Clicked(IDC_GROUP_NUMERIC_SCALE, &CChartOptDisplayStatusTab::OnNumericScale),
                              }};
  return map;
}

BOOL CChartOptDisplayStatusTab::OnInitDialog() {
  CAxesPage::OnInitDialog();
  NameGroupAxis(IDC_SHOW_GROUP_AXIS);
  InitThirdAxis(IDC_SHOW_Y2_AXIS);

  const CGraph& graph = Graph();
  // The reads here mirror the writes in OnGroupAxis, OnDataAxis and OnThirdAxis, so both sides
  // must change together.
  if (graph.Is3D()) {
    Tick(IDC_SHOW_GROUP_AXIS, graph.Read(ATTR_3D_GROUP_AXIS_SHOWN));
    Tick(IDC_SHOW_Y1_AXIS, graph.GetAxisSide(AxisKind::Y1) != AxisSide::Neither);
    Tick(IDC_SHOW_Y2_AXIS, graph.Read(ATTR_3D_SERIES_AXIS_SHOWN));
  } else {
    Tick(IDC_SHOW_GROUP_AXIS, HasAxisFlags(graph, GroupAxisOf(graph), AXIS_SHOW_LABELS));
    Tick(IDC_SHOW_Y1_AXIS, HasAxisFlags(graph, AxisKind::Y1, AXIS_SHOW_LABELS));
    Tick(IDC_SHOW_Y2_AXIS, HasAxisFlags(graph, AxisKind::Y2, AXIS_SHOW_LABELS));
  }
  InitScaleRadios();
  InitDualAxesChecks(!IsScatterOrBubble(Family()));
  // Stays last, because it works from the controls that the calls above have hidden.
  CloseHiddenRows(*this);
  return TRUE;
}

void CChartOptDisplayStatusTab::InitScaleRadios() {
  // These charts have no choice of scale. m_scaleKind keeps its Ordinal default, and disabled
  // radios send no clicks that would use it.
  if (!Graph().HasAxis(AxisKind::Group) || Graph().IsGanttChart() || Graph().Is3D() || IsRoundFamily(Family())) {
    Disable(kScaleRadios);
    return;
  }
  const TimeAxisInfo axis = Graph().GetTimeAxisInfo();
  // The kind is spread over two fields: numeric and on is Time, numeric and off is Numeric,
  // neither is Ordinal. SetScaleKind writes the same coding.
  if (axis.groupAxisNumeric) {
    m_scaleKind = axis.on ? ScaleKind::Time : ScaleKind::Numeric;
    TickOnly(axis.on ? IDC_GROUP_TIME_SCALE : IDC_GROUP_NUMERIC_SCALE, kScaleRadios);
  } else if (!axis.on) {
    TickOnly(IDC_GROUP_ORDINAL_SCALE, kScaleRadios);
  }
}

void CChartOptDisplayStatusTab::ShowAxis2D(int checkId, AxisKind axis, PlacementFlags title, PlacementFlags labels) {
  SetAxisFlags(Graph(), axis, AXIS_SHOW_LABELS, IsTicked(checkId));
  // Keeps the title's bit only if the graph has it now. With no title the result is 0, and just
  // the labels are passed on for placement.
  const PlacementFlags shownTitle = Graph().GetPlacementFlags(FALSE, FALSE) & title;
  PlaceDefaultElements(kPlaceOneAxis | shownTitle | labels, PLACEMENT_LEGEND_RIGHT);
}

void CChartOptDisplayStatusTab::OnGroupAxis() {
  if (Graph().Is3D()) {
    Graph().SetAttrSI(ATTR_3D_GROUP_AXIS_SHOWN, IsTicked(IDC_SHOW_GROUP_AXIS));
  } else {
    ShowAxis2D(IDC_SHOW_GROUP_AXIS, GroupAxisOf(Graph()), TV_PLACE_X_TITLE, TV_PLACE_X_LABELS);
  }
  UpdatePreview(FALSE);
}

void CChartOptDisplayStatusTab::OnDataAxis() {
  if (Graph().Is3D()) {
    // The check knows only shown or hidden, so ticking it selects both sides.
    Graph().SetAxisSide(AxisKind::Y1, IsTicked(IDC_SHOW_Y1_AXIS) ? AxisSide::Both : AxisSide::Neither);
  } else {
    ShowAxis2D(IDC_SHOW_Y1_AXIS, AxisKind::Y1, TV_PLACE_Y1_TITLE, TV_PLACE_Y1_LABELS);
  }
  UpdatePreview(FALSE);
}

void CChartOptDisplayStatusTab::OnThirdAxis() {
  if (Graph().Is3D()) {
    Graph().SetAttrSI(ATTR_3D_SERIES_AXIS_SHOWN, IsTicked(IDC_SHOW_Y2_AXIS));
  } else {
    ShowAxis2D(IDC_SHOW_Y2_AXIS, AxisKind::Y2, TV_PLACE_Y2_TITLE, TV_PLACE_Y2_LABELS);
  }
  UpdatePreview(FALSE);
}

/// A numeric group axis keeps its flags and gridlines in other records than a time or ordinal one, so they move along.
void CChartOptDisplayStatusTab::SetScaleKind(ScaleKind kind) {
  CGraph& graph = Graph();
  // std::exchange stores the new kind and returns the old one, so this line tells what the axis
  // was before the click.
  const bool wasNumeric = std::exchange(m_scaleKind, kind) == ScaleKind::Numeric;
  const bool numeric = kind == ScaleKind::Numeric;
  // Must be read before SetTimeAxisInfo. After that call the group axis may refer to the other
  // record, and the old flags would be out of reach.
  const short flags = graph.GetAxisDisplayFlags(AxisKind::Group);

  TimeAxisInfo axis = graph.GetTimeAxisInfo();
  axis.on = kind == ScaleKind::Time;
  axis.groupAxisNumeric = kind != ScaleKind::Ordinal;
  graph.SetTimeAxisInfo(axis);

  // Going from Time to Ordinal skips this block, since both use the same record. Going from
  // Ordinal to Numeric writes the saved flags back and copies the gridlines from Group to X; the
  // way back copies them from X to Group.
  if (numeric != wasNumeric) {
    graph.SetAxisDisplayFlags(AxisKind::Group, flags);
    CopyGridStyles(graph, numeric ? AxisKind::Group : AxisKind::X, numeric ? AxisKind::X : AxisKind::Group);
    if (numeric) graph.Modify(ATTR_X_SCALE, [](ScaleInfo& scale) { scale.gridsConfigured = TRUE; });
  }
  UpdatePreview(FALSE);
}

void CChartOptDisplayStatusTab::OnNumericScale() {
  // The time scale shares its number format with the numeric one.
  if (NumberFormat format = Graph().Read(ATTR_X_FORMAT); format.kind == NUMFMT_DATE) {
    // Only a date format is replaced, as it would show plain numbers as dates. Other formats stay
    // as they are.
    format.kind = NUMFMT_GENERAL;
    SetSelectionAttr(ATTR_X_FORMAT, format);
  }
  // Comes after the format change, so that the preview it triggers already shows the new format.
  SetScaleKind(ScaleKind::Numeric);
}
