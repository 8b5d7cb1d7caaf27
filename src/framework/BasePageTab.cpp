/*
 * Carries the clicks and slider moves of an options page into the working graph and has the host
 * redraw the preview. Each `WM_COMMAND` passes through `RunGroups` first, which writes bound
 * checks, runs the armed groups and decides whether the base class and the message map still see
 * the command. Bound sliders take another way: the base class handles the triple and calls back
 * into `GetSliderValue` and `OnSliderChanged`. Preview, tab and axis requests go to the host as
 * messages. The legend helpers change the graph without asking for a preview, so their callers
 * must do that.
 */
#include "framework/BasePageTab.h"

#include <algorithm>

#include "framework/Messages.h"
#include "mfc/DC.h"

namespace {

// A chart keeps its legend's visibility under separate attributes for 2D and 3D, so reading and
// writing must both choose by the present type.
Attr<short> LegendShownAttribute(const CGraph& graph) {
  return graph.Is3D() ? ATTR_3D_LEGEND_SHOWN : ATTR_LEGEND_SHOWN;
}

}  // namespace

CBasePageTab::CBasePageTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : m_host(host), m_env(env), m_graph(graph), m_selection(selection) {
  // Read once: a later change of the selection does not reach `FirstSelected`.
  if (selection) selection->GetFirst(&m_firstSelected.object, &m_firstSelected.series, &m_firstSelected.group);
}

const MessageMap& CBasePageTab::GetMessageMap() const {
  // The class name before `GetMessageMap` matters: an unqualified call is virtual and would come
  // straight back here.
  static const MessageMap map{CBaseDialog::GetMessageMap(),
                              {
                                  on::Clicked(IDC_CREATE_CHART, &CBasePageTab::OnCreateChart),
                                  on::SelChange(IDC_LINE_STYLE, &CBasePageTab::OnLineStyle),
                              }};
  return map;
}

LRESULT CBasePageTab::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && RunGroups(LOWORD(wParam), HIWORD(wParam))) return TRUE;
  return CBaseDialog::WindowProc(message, wParam, lParam);
}

/// True when the command is used up, and is not for the page's message map.
bool CBasePageTab::RunGroups(int id, UINT notification) {
  // Command ids lie between 0 and 65535, so `kNoControl`, which is -2, matches nothing until a
  // page arms the combo box.
  if (notification == CBN_SELCHANGE && id == m_shapeCombo) {
    OnShapeSelected();
    return true;
  }
  if (notification == CBN_SELCHANGE && id == m_showSeriesAsCombo) {
    OnShowSeriesAs();
    return true;
  }
  // Escape and Enter may arrive as OK and Cancel, and change no option.
  if (notification == BN_CLICKED && id != IDOK && id != IDCANCEL) {
    // Used up here: neither the bound checks and armed groups below nor the page's message map see
    // this click.
    if (id == m_showMarkersCheck) {
      OnShowMarkers();
      RefreshMarkerControls();
      return true;
    }
    if (id == m_useDepthCheck) OnUseDepth();
    // Bound checks are written before the armed groups run, so a group's handler finds the new
    // value in the graph.
    for (const Binding& check : m_boundChecks) {
      if (check.control == id) WriteCheck(id, check.attribute);
    }
    RunArmedGroups(id);
    // With drop lines armed, a click skips both refreshes below but still goes on to the message
    // map.
    if (m_armed[kDropLines]) return false;
  }
  RefreshDualAxesChecks();
  RefreshMarkerControls();
  return false;
}

void CBasePageTab::RunArmedGroups(int clickedId) {
  // The order of the rows is the order in which the handlers run. Every armed group gets every
  // click that comes this far, so a handler must itself ignore ids that are not its own.
  static constexpr std::pair<Group, void (CBasePageTab::*)(int)> kHandlers[] = {
      {kLayout, &CBasePageTab::OnLayoutClick},
      {kDualAxes, &CBasePageTab::OnDualAxesClick},
      {kSplitAxes, &CBasePageTab::OnSplitAxesClick},
      {kDataLabels, &CBasePageTab::OnDataLabelsClick},
      {kConnectLines, &CBasePageTab::OnConnectLinesClick},
      {kOrientation, &CBasePageTab::OnOrientationClick},
      {kScatterFormat, &CBasePageTab::OnScatterFormatClick},
      {kBubbleFormat, &CBasePageTab::OnBubbleFormatClick},
      {kSurfaceKind, &CBasePageTab::OnSurfaceKindClick},
      {kPieKind, &CBasePageTab::OnPieKindClick},
      {kFlatPie, &CBasePageTab::OnFlatPieClick},
      {kOutOfScale, &CBasePageTab::OnOutOfScaleClick},
      {kAdvancedDrawing, &CBasePageTab::OnAdvancedDrawingClick},
      {kDropLines, &CBasePageTab::OnDropLinesClick},
      {kStockKind, &CBasePageTab::OnStockKindClick},
  };
  for (const auto& [group, handler] : kHandlers) {
    if (m_armed[group]) (this->*handler)(clickedId);
  }
}

// Sent, not posted, so the host has handled the request when this returns.
LRESULT CBasePageTab::UpdatePreview(BOOL now) { return m_host->SendMessage(WM_UPDATE_PREVIEW, now, 1); }

void CBasePageTab::EnableTab(OptionsPageKind kind, BOOL enable) {
  m_host->SendMessage(WM_ENABLE_TAB, static_cast<WPARAM>(kind), enable);
}

AxisKind CBasePageTab::GetCurrentAxis() const {
  return static_cast<AxisKind>(m_host->SendMessage(WM_GET_CURRENT_AXIS));
}

void CBasePageTab::OnCreateChart() {
  // The parent gets the click as if the button were its own. The high word of the id is 0, which
  // is `BN_CLICKED`.
  GetParent()->SendPointer(WM_COMMAND, IDC_CREATE_CHART, Item(IDC_CREATE_CHART).m_hWnd);
}

void CBasePageTab::BindCheck(int id, Attr<short> attribute) {
  m_boundChecks.push_back({id, attribute});
  // `BM_SETCHECK` sends no click notification, so showing the value does not write it back.
  Tick(id, Graph().Read(m_selection, attribute));
}

void CBasePageTab::WriteCheck(int id, Attr<short> attribute) {
  Graph().SetAttrSL(m_selection, attribute, IsTicked(id));
  UpdatePreview(FALSE);
}

void CBasePageTab::BindSlider(const SliderTriple& triple, Attr<short> attribute, int factor) {
  // The binding must be there first: `AddSliderTriple` asks `GetSliderValue` at once, and an
  // unknown slider would start at 0.
  m_boundSliders.push_back({triple.slider, attribute, factor});
  AddSliderTriple(triple);
}

int CBasePageTab::GetSliderValue(int sliderId) {
  const auto bound = std::ranges::find(m_boundSliders, sliderId, &Binding::control);
  // Whole-number division: with a factor of 10, an attribute of 255 shows as 25. The graph keeps
  // 255 until the user changes the value; 26 then writes 260.
  return bound == m_boundSliders.end() ? 0 : Graph().Read(m_selection, bound->attribute) / bound->factor;
}

void CBasePageTab::OnSliderChanged(int sliderId, int value) {
  const auto bound = std::ranges::find(m_boundSliders, sliderId, &Binding::control);
  // No preview is requested here, as the base class does that after each call. Sliders that are
  // not bound are ignored.
  if (bound != m_boundSliders.end()) Graph().SetAttrSL(m_selection, bound->attribute, value * bound->factor);
}

BOOL CBasePageTab::IsLegendShown() const { return Graph().Read(LegendShownAttribute(Graph())) != 0; }

void CBasePageTab::ShowLegend(BOOL show) {
  // The attribute is written before anything is placed, so that the layout is worked out for the
  // new state.
  Graph().SetAttrSI(LegendShownAttribute(Graph()), show);
  if (show) {
    PlaceLegendAgain();
  } else {
    // The other elements are placed afresh without the legend, whose flag is masked out.
    PlaceDefaultElements(Graph().GetPlacementFlags(FALSE, FALSE) & ~TV_PLACE_LEGEND, PLACEMENT_LEGEND_RIGHT);
  }
}

void CBasePageTab::PlaceLegendAgain() {
  // With placement off, only the legend is recalculated, and the default placement of the elements
  // is not run.
  if (Graph().IsLegendPlacementOff()) {
    CClientDC dc(this);
    Graph().RecalcLegend(&dc, m_env, m_selection);
  } else {
    PlaceDefaultElements(Graph().GetPlacementFlags(FALSE, TRUE), Graph().GetPlacementMode());
  }
}

void CBasePageTab::PlaceDefaultElements(PlacementFlags flags, int mode) {
  CClientDC dc(this);
  Graph().PlaceDefaultElements(&dc, m_env, m_selection, flags, mode, FALSE);
}

void CBasePageTab::RestoreSlices() {
  Graph().SetAttrSI(ATTR_RESTORE_SLICES, true);
  UpdatePreview(FALSE);
}

void CBasePageTab::SetSelectionAttr(Attr<NumberFormat> attribute, const NumberFormat& format) {
  Graph().SetAttrSL(m_selection, attribute, format);
  if (Family() == ChartFamily::Pie) Graph().SetAttrSL(m_selection, ATTR_PIE_TOTAL_FORMAT, format);
}

void CBasePageTab::OnLeftWall() { WriteCheck(IDC_LEFT_WALL, ATTR_3D_LEFT_WALL_SHOWN); }

void CBasePageTab::OnRightWall() { WriteCheck(IDC_RIGHT_WALL, ATTR_3D_RIGHT_WALL_SHOWN); }

void CBasePageTab::OnFloor() { WriteCheck(IDC_FLOOR, ATTR_3D_FLOOR_SHOWN); }

void CBasePageTab::InitSwapSeriesGroupsCheck() {
  // The tick is still set on the hidden check, so its state agrees with the graph.
  if (Graph().IsGanttChart()) Hide(IDC_SWAP_SERIES_GROUPS);
  Tick(IDC_SWAP_SERIES_GROUPS, Graph().Read(ATTR_SWAP_SERIES_GROUPS));
}

void CBasePageTab::OnSwapSeriesGroups() { WriteCheck(IDC_SWAP_SERIES_GROUPS, ATTR_SWAP_SERIES_GROUPS); }

void CBasePageTab::OnShowZeroLine() {
  // The axis is asked for at each click, so one check serves whichever axis the host has current.
  Graph().SetZeroLineShown(GetCurrentAxis(), IsTicked(IDC_SHOW_ZERO_LINE));
  UpdatePreview(FALSE);
}

// Being bound, this check needs no handler in the page's message map, unlike the wall and floor
// checks above.
void CBasePageTab::InitGridsOnTopCheck() { BindCheck(IDC_GRIDS_ON_TOP, ATTR_GRIDS_ON_TOP); }
