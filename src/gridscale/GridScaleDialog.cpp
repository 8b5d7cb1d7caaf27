/*
 * Runs the dialog that edits one axis at a time on several tabbed pages. m_axis is the state that
 * the rest hangs on: it decides which tabs exist, which page class a tab opens and what the pages
 * are told when they ask for their axis. Choosing another axis in the selector therefore sets
 * m_axis first and then rebuilds the tabs. Without the selector the axis stays as the constructor
 * settled it, and the tabs and the preview take over the selector's room.
 */
#include "gridscale/GridScaleDialog.h"

#include <algorithm>

#include "engine/AxisTables.h"
#include "format/number/NumberFormatDlgTab.h"
#include "framework/Messages.h"
#include "gridscale/AxisPages.h"
#include "gridscale/GridScaleGeneralMinimalTab.h"
#include "gridscale/GridScaleNumGeneralTab.h"
#include "gridscale/GridScaleNumQuadrantTab.h"
#include "gridscale/GridScaleOrdGeneralTab.h"
#include "mfc/ScaleForDpi.h"
#include "resources/gridscale/GridScaleIds.h"

namespace {

constexpr POINT kPageOrigin = {190, 20};
constexpr int kSelectorWidthInPixels = 21;

struct AxisNames {
  AxisKind axis;
  UINT inSelector;
  UINT asTitle;
};

// In the order of the selector.
constexpr AxisNames kAxes[] = {
    {AxisKind::Y1, IDS_SELECTOR_Y1, IDS_Y1_AXIS_SETTINGS},
    {AxisKind::Y2, IDS_SELECTOR_Y2, IDS_Y2_AXIS_SETTINGS},
    {AxisKind::X, IDS_SELECTOR_X, IDS_X_AXIS_SETTINGS},
    {AxisKind::Group, IDS_SELECTOR_GROUP, IDS_GROUP_AXIS_SETTINGS},
    {AxisKind::Series, IDS_SELECTOR_SERIES, IDS_SERIES_AXIS_SETTINGS},
    {AxisKind::Z, IDS_SELECTOR_Z, IDS_SERIES_AXIS_SETTINGS},
};

// The group axis shares its number format with the X axis.
constexpr AxisAttr<NumberFormat> kAxisFormat{
    .y1 = ATTR_Y1_FORMAT, .y2 = ATTR_Y2_FORMAT, .x = ATTR_X_FORMAT, .group = ATTR_X_FORMAT, .z = ATTR_Z_FORMAT};

constexpr ToolTip kToolTips[] = {
    {IDC_PREVIEW, IDS_TIP_GRID_SCALE_PREVIEW},    {IDC_TABS, IDS_TIP_GRID_SCALE_TABS},
    {IDC_CHOOSE_Y1_AXIS, IDS_TIP_CHOOSE_Y1_AXIS}, {IDC_CHOOSE_Y2_AXIS, IDS_TIP_CHOOSE_Y2_AXIS},
    {IDC_CHOOSE_X_AXIS, IDS_TIP_CHOOSE_X_AXIS},
};

}  // namespace

// With the selector, the caption and the axis are used as they are given. Without it,
// AxisKind::None means the axis that is selected, and the caption gives way to the title of that
// axis.
CGridScaleDialog::CGridScaleDialog(CWnd* parent, CWnd* view, CGraph* hostGraph, CDrawEnv* env, CSelList* hostSelection,
                                   AxisKind axis, GridScalePageKind initialPage, const char* caption,
                                   bool showAxisSelector)
    : CTabbedDialog(IDD_GRID_SCALE, kPageOrigin, parent, view, hostGraph, hostSelection, env),
      m_caption(caption),
      m_axis(axis),
      m_initialPage(initialPage),
      m_showAxisSelector(showAxisSelector) {
  Selection()->WalkToEnd();
  if (showAxisSelector) return;
  if (axis == AxisKind::None) m_axis = Selection()->GetSelectedAxis();
  LoadAxisTitle(m_axis, m_caption);
}

const MessageMap& CGridScaleDialog::GetMessageMap() const {
  static const MessageMap map{CTabbedDialog::GetMessageMap(),
                              {
                                  // Another axis ends the page as another tab does.
                                  on::Notify(TCN_SELCHANGING, IDC_AXIS_SELECTOR, &CGridScaleDialog::OnTabSelChanging),
                                  on::Notify(TCN_SELCHANGE, IDC_AXIS_SELECTOR, &CGridScaleDialog::OnAxisSelChange),
                                  on::Message(WM_GET_CURRENT_AXIS, &CGridScaleDialog::OnGetCurrentAxis),
                              }};
  return map;
}

std::span<const ToolTip> CGridScaleDialog::ToolTips() const { return kToolTips; }

void CGridScaleDialog::DoDataExchange(CDataExchange* exchange) {
  CTabbedDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_AXIS_SELECTOR, m_axisSelector);
}

BOOL CGridScaleDialog::OnInitDialog() {
  // Comes first, as the selector must be attached to its control by DoDataExchange before
  // FillAxisSelector can add to it.
  CTabbedDialog::OnInitDialog();
  SetCaption(m_caption);
  if (m_showAxisSelector) {
    FillAxisSelector();
  } else {
    // Must come before FitPreviewToGraph, since it changes the size of the preview.
    CoverAxisSelector();
  }
  FitPreviewToGraph();
  // Comes last, once the controls have their final places.
  InitTabs(m_initialPage);
  return TRUE;
}

// ---- The axis ----

void CGridScaleDialog::LoadAxisTitle(AxisKind axis, CString& title) {
  const auto names = std::ranges::find(kAxes, axis, &AxisNames::axis);
  // An axis without a row, such as AxisKind::None, leaves the title untouched, so the caller's
  // caption remains.
  if (names != std::end(kAxes)) title = CString::FromResource(names->asTitle);
}

void CGridScaleDialog::FillAxisSelector() {
  const bool isScatter3D = GetChartFamily(&Graph()) == ChartFamily::Scatter3D;
  for (const AxisNames& names : kAxes) {
    if (!HasAxis(names.axis)) continue;
    // The tab's ID is the number of the axis, which OnAxisSelChange casts back. Positions would
    // not do, since axes that the chart lacks are left out.
    m_axisSelector.AddTab(static_cast<int>(names.axis),
                          isScatter3D && names.axis == AxisKind::Y1 ? IDS_SELECTOR_3D_SCATTER : names.inSelector);
  }
  m_axisSelector.SetCurSelID(static_cast<int>(m_axis));
}

void CGridScaleDialog::CoverAxisSelector() {
  Hide(IDC_AXIS_SELECTOR);
  for (const int id : {IDC_TABS, IDC_PREVIEW}) {
    CRect rect = GetDlgItemRect(id);
    // Moves just the left edge, so the controls grow into the free strip while their right edge
    // stays. Where no scaling applies, a left edge at 30 goes to 9.
    rect.left -= ScaleForDpi(kSelectorWidthInPixels);
    Item(id).MoveWindow(rect);
  }
}

void CGridScaleDialog::OnAxisSelChange(NMHDR*, LRESULT*) {
  const auto axis = static_cast<AxisKind>(m_axisSelector.GetCurSelID());
  // Choosing the same axis again keeps the open page and its tabs.
  if (axis == m_axis) return;
  // Has to be read before the tabs are deleted, so that the new axis opens on the same kind of
  // page.
  const auto kind = static_cast<GridScalePageKind>(GetTabKind());
  Tabs().DeleteAllItems();
  // Set before InitTabs, because the tab list, the choice of page and the answer to
  // WM_GET_CURRENT_AXIS depend on it.
  m_axis = axis;
  InitTabs(kind);
  OnUpdatePreview(FALSE, 0);
}

// This is how a page learns its axis; it asks the host instead of keeping a copy.
LRESULT CGridScaleDialog::OnGetCurrentAxis(WPARAM, LPARAM) { return static_cast<LRESULT>(m_axis); }

// ---- The tabs ----

bool CGridScaleDialog::AxisShowsNumbers() const { return Graph().IsDateAxis(m_axis) || Graph().IsNumericAxis(m_axis); }

std::vector<CGridScaleDialog::TabStruct> CGridScaleDialog::BuildTabList() const {
  using enum GridScalePageKind;
  std::vector<TabStruct> tabs = {{Layout, IDS_TAB_LAYOUT}, {Scales, IDS_TAB_SCALES}};
  // Numbers goes before Gridlines, which makes Gridlines the fourth tab of a numeric or date axis
  // and the third of others. Code that looks for a tab should therefore go by its kind, not by its
  // position.
  if (AxisShowsNumbers()) tabs.push_back({Numbers, IDS_TAB_NUMBERS});
  tabs.push_back({Gridlines, IDS_TAB_GRIDLINES});
  return tabs;
}

void CGridScaleDialog::InitTabs(GridScalePageKind kind) {
  const std::vector<TabStruct> tabs = BuildTabList();
  for (const TabStruct& tab : tabs) AddTab(static_cast<int>(tab.kind), tab.caption);
  OpenTab(static_cast<int>(kind));

  // Every tab is set, as the strip remembers by position which were disabled for the axis before.
  const bool hasGridlines = m_axis != AxisKind::Group || !Graph().IsGaugeChart();
  for (const TabStruct& tab : tabs) {
    EnableTab(static_cast<int>(tab.kind), tab.kind != GridScalePageKind::Gridlines || hasGridlines);
  }
}

std::unique_ptr<CBasePageTab> CGridScaleDialog::CreatePage(int kind) {
  switch (static_cast<GridScalePageKind>(kind)) {
    case GridScalePageKind::Layout: return CreateLayoutPage();
    case GridScalePageKind::Scales: return CreateScalePage();
    case GridScalePageKind::Gridlines: return CreateGridlinePage();
    case GridScalePageKind::Numbers: return CreateNumbersPage();
    case GridScalePageKind::Quadrants: return std::make_unique<CGridScaleNumQuadrantTab>(this, Env(), &Graph());
  }
  return nullptr;
}

std::unique_ptr<CBasePageTab> CGridScaleDialog::CreateLayoutPage() {
  CGraph& graph = Graph();
  const bool numeric = graph.IsNumericAxis(m_axis);
  // On a gauge this holds for whichever axis is edited, on a radar chart just for those that are
  // not numeric.
  if (graph.IsGaugeChart() || (graph.IsRadarChart() && !numeric)) {
    return std::make_unique<CGridScaleGeneralMinimalTab>(this, Env(), &graph);
  }
  // A numeric X axis that the chart treats as ordinal goes on to the ordinal page below.
  if (numeric && !(m_axis == AxisKind::X && graph.HasOrdinalXAxis())) {
    return std::make_unique<CGridScaleNumGeneralTab>(this, Env(), &graph, Selection());
  }
  auto page = std::make_unique<CGridScaleOrdGeneralTab>(this, Env(), &graph, Selection());
  page->SetHelpID(m_axis == AxisKind::Series ? HID_SERIES_AXIS_LAYOUT : HID_GROUP_AXIS_LAYOUT);
  return page;
}

// Sets the help topic where the page class alone does not settle it, as one class serves both
// group and series axes. A numeric axis other than the series axis keeps the topic that its page
// brings along.
std::unique_ptr<CBasePageTab> CGridScaleDialog::CreateScalePage() {
  auto page = MakeScalePage(this, Env(), &Graph(), m_axis);
  if (Graph().IsDateAxis(m_axis)) {
    page->SetHelpID(HID_GROUP_SCALE);
  } else if (m_axis == AxisKind::Series) {
    page->SetHelpID(HID_SERIES_SCALE);
  } else if (!Graph().IsNumericAxis(m_axis)) {
    page->SetHelpID(Graph().Is3D() ? HID_3D_GROUP_SCALE : HID_GROUP_SCALE);
  }
  return page;
}

std::unique_ptr<CBasePageTab> CGridScaleDialog::CreateGridlinePage() {
  auto page = MakeGridlinePage(this, Env(), &Graph(), m_axis);
  // The 3D page is the same class for numeric and other axes, so its topic is chosen here. In 2D
  // the topic is left as MakeGridlinePage made it.
  if (Graph().Is3D()) {
    page->SetHelpID(Graph().IsNumericAxis(m_axis) ? HID_NUMERIC_GRID : GetOrdinalGridHelpID(Graph(), m_axis));
  }
  return page;
}

std::unique_ptr<CBasePageTab> CGridScaleDialog::CreateNumbersPage() {
  // OnAxisSelChange carries the open kind over to the new axis, so Numbers can be requested for an
  // axis that has no such tab.
  if (!AxisShowsNumbers()) return nullptr;
  return std::make_unique<CNumberFormatDlgTab>(this, Env(), kAxisFormat.OrDataAxis(m_axis), &Graph(), nullptr,
                                               HID_AXIS_NUMBERS);
}
