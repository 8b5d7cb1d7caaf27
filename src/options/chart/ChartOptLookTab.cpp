/*
 * Edits the colouring of a chart, the rounding of its shapes and its linked walls, on the same
 * page as the legend. The chart's family and dimension decide the template, the colour choices and
 * which controls stay visible. Opening the page prepares the controls and then calls
 * RefreshFromGraph, which the handler of the colour combo also uses after writing to the graph.
 * For colouring by height, RefreshHeightColors loads the two end colours into m_gradient, and
 * OnPaint draws the sample from it.
 */
#include "options/chart/ChartOptLookTab.h"

#include <cmath>

#include "engine/DrawEffect.h"
#include "engine/EngineColors.h"
#include "engine/IsOneOf.h"
#include "mfc/DC.h"
#include "options/ComboRows.h"
#include "options/ControlRows.h"
#include "resources/options/LegendIds.h"

namespace {

using enum ChartFamily;

constexpr ToolTip kToolTips[] = {
    {IDC_SHOW_LEGEND, IDS_TIP_SHOW_LEGEND},
    {IDC_LEGEND_PLACEMENT, IDS_TIP_LEGEND_PLACEMENT},
    {IDC_LEGEND_LAYOUT, IDS_TIP_LEGEND_LAYOUT},
    {IDC_LEGEND_FRAME, IDS_TIP_LEGEND_FRAME},
    {IDC_USE_SERIES_LABELS, IDS_TIP_USE_SERIES_LABELS},
    {IDC_USE_LEGEND_BOX, IDS_TIP_USE_LEGEND_BOX},
    {IDC_SERIES_LABEL_PLACE, IDS_TIP_SERIES_LABEL_PLACE},
    {IDC_COLOR_MODE, IDS_TIP_COLOR_MODE},
    {IDC_HEIGHT_START_COLOR, IDS_TIP_HEIGHT_START_COLOR},
    {IDC_HEIGHT_END_COLOR, IDS_TIP_HEIGHT_END_COLOR},
    {IDC_ROUNDING_SLIDER, IDS_TIP_ROUNDING},
    {IDC_ROUNDING_EDIT, IDS_TIP_ROUNDING},
    {IDC_ROUNDING_SPIN, IDS_TIP_ROUNDING},
    {IDC_LINK_WALLS, IDS_TIP_LINK_WALLS},
};

// The graph stores the rounding as a fraction and the slider shows hundredths of it, so 0.25 in
// the graph is 25 on the slider.
constexpr int kFullRounding = 100;
constexpr SliderTriple kRounding{IDC_ROUNDING_SLIDER, IDC_ROUNDING_EDIT, IDC_ROUNDING_SPIN, 0, kFullRounding};
constexpr int kHeightControls[] = {IDC_HEIGHT_COLORS_LABEL, IDC_HEIGHT_START_COLOR, IDC_HEIGHT_END_COLOR};
constexpr short kHeightColorSteps = 20;
constexpr short kBlendTwoColors = 0;

// One entry of the colour combo; its position in the table is its index in the combo. Without a
// minor3D the choice leaves the chart type alone.
struct ColorChoice {
  UINT text;
  short mode;
  std::optional<ChartMinor> minor3D{};  ///< 3D areas and lines run along whatever they are coloured by
};

constexpr ColorChoice kPlainChoices[] = {{IDS_COLOR_BY_SERIES, COLOR_BY_SERIES}, {IDS_COLOR_BY_GROUPS, COLOR_BY_GROUP}};
// Starts with the plain rows, so entries 0 and 1 mean the same for a surface as for other charts,
// and entry 2 is the colouring by height.
constexpr ColorChoice kSurfaceChoices[] = {kPlainChoices[0], kPlainChoices[1], {IDS_COLOR_BY_HEIGHT, COLOR_BY_HEIGHT}};
constexpr ColorChoice kAreaChoices[] = {{IDS_COLOR_BY_AREA, COLOR_BY_SERIES, MINOR_3D_SERIES_AREA},
                                        {IDS_COLOR_BY_SEGMENT, COLOR_BY_GROUP, MINOR_3D_GROUP_AREA}};
constexpr ColorChoice kLineChoices[] = {{IDS_COLOR_BY_LINE, COLOR_BY_SERIES, MINOR_3D_SERIES_LINE},
                                        {IDS_COLOR_BY_SEGMENT, COLOR_BY_GROUP, MINOR_3D_GROUP_LINE}};

// An empty span means the family has no choice of colouring: the combo gets no entries, and
// OnColorMode finds no row and returns. The spans refer to constants of static lifetime, so
// callers may keep them.
std::span<const ColorChoice> ColorChoicesOf(ChartFamily family) {
  if (IsOneOf(family, ChartFamily::Pie, Scatter, Bubble, Scatter3D, Gauge, Funnel)) return {};
  switch (family) {
    case Surface: return kSurfaceChoices;
    case Area: return kAreaChoices;
    case Line: return kLineChoices;
    default: return kPlainChoices;
  }
}

// The 3D test comes first and so outranks the tests for pies and funnels.
UINT TemplateFor(const CGraph& graph) {
  if (graph.Is3D()) return IDD_3D_LOOK;
  return graph.IsPieChart() || graph.IsFunnelChart() ? IDD_PIE_LOOK : IDD_LOOK;
}

}  // namespace

CChartOptLookTab::CChartOptLookTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CBasePageTab(host, env, graph, nullptr) {
  // By now the members are constructed and virtual calls reach this class, which OnInitDialog
  // needs when it binds the colour wells and fills the controls.
  Create(TemplateFor(*graph), host);
}

const MessageMap& CChartOptLookTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_SHOW_LEGEND, &CChartOptLookTab::OnShowLegend),
                                  on::Clicked(IDC_LEGEND_VALUES, &CChartOptLookTab::OnLegendNumbers),
                                  on::Clicked(IDC_LEGEND_PERCENTS, &CChartOptLookTab::OnLegendNumbers),
                                  on::SelChange(IDC_LEGEND_PLACEMENT, &CChartOptLookTab::OnLegendPlacement),
                                  on::SelChange(IDC_LEGEND_LAYOUT, &CChartOptLookTab::OnLegendLayout),
                                  on::SelChange(IDC_LEGEND_FRAME, &CChartOptLookTab::OnLegendFrame),
                                  on::Clicked(IDC_USE_SERIES_LABELS, &CChartOptLookTab::OnLegendOrSeriesLabels),
                                  on::Clicked(IDC_USE_LEGEND_BOX, &CChartOptLookTab::OnLegendOrSeriesLabels),
                                  on::SelChange(IDC_SERIES_LABEL_PLACE, &CChartOptLookTab::OnSeriesLabelPlace),
                                  on::SelChange(IDC_COLOR_MODE, &CChartOptLookTab::OnColorMode),
                                  on::Clicked(IDC_SWAP_SERIES_GROUPS, &CChartOptLookTab::OnSwapSeriesGroups),
                                  on::Message(WM_PICKER_SELCHANGE, &CChartOptLookTab::OnHeightColor),
                                  on::Paint(&CChartOptLookTab::OnPaint),
                              }};
  return map;
}

std::span<const ToolTip> CChartOptLookTab::ToolTips() const { return kToolTips; }

BOOL CChartOptLookTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  InitSwapSeriesGroupsCheck();
  InitLegend();
  HideUnusedControls();
  // Has to follow InitLegend and HideUnusedControls, which decide what is hidden, and precede the
  // measuring of the gradient's rectangle, so that the sample is painted where its control ends
  // up.
  CloseHiddenRows(*this);

  // The entries must exist before RefreshFromGraph below can select one of them.
  for (const ColorChoice& choice : ColorChoicesOf(Family())) AddComboString(IDC_COLOR_MODE, choice.text);
  // Tests visibility and not mere presence, because HideUnusedControls hides the slider unless the
  // graph uses advanced drawing.
  if (IsShown(IDC_ROUNDING_SLIDER)) AddSliderTriple(kRounding);
  BindCheck(IDC_LINK_WALLS, ATTR_3D_WALLS_LINKED);
  // Without this control the rectangle stays empty, and OnPaint takes that as a sign to draw
  // nothing.
  if (HasControl(IDC_HEIGHT_GRADIENT)) m_gradientRect = GetDlgItemRect(IDC_HEIGHT_GRADIENT);
  if (HasControl(IDC_HEIGHT_START_COLOR)) {
    m_startWell.AutoLoad(IDC_HEIGHT_START_COLOR, this);
    m_endWell.AutoLoad(IDC_HEIGHT_END_COLOR, this);
  }
  RefreshFromGraph();
  if (Family() == Surface) SetHelpID(HID_SURFACE_LOOK);
  return TRUE;
}

void CChartOptLookTab::HideUnusedControls() {
  // Pie is qualified because the Windows headers declare a global function of that name, with
  // which the bare name would be ambiguous here.
  if (IsOneOf(Family(), ChartFamily::Pie, Scatter, Bubble, Gauge, Funnel) || (Family() == Area && !Graph().Is3D())) {
    Hide({IDC_COLOR_MODE_LABEL, IDC_COLOR_MODE});
  }
  // A surface keeps the room for the colours, which it may need at any time.
  if (Family() != Surface && !IsColoredByHeight()) Hide(kHeightControls);
  if (!Graph().IsAdvancedDrawing()) {
    Hide(IDC_ROUNDING_LABEL);
    Hide(kRounding);
  }
}

void CChartOptLookTab::RefreshFromGraph() {
  // Turns the stored mode into a combo position: COLOR_BY_HEIGHT on a surface gives 2. A mode that
  // is not in the family's table gives a negative index, which is raised to 0, so the first entry
  // is shown while the graph keeps its mode.
  const int entry = IndexOf(ColorChoicesOf(Family()), Graph().Read(ATTR_COLOR_MODE), &ColorChoice::mode);
  Combo(IDC_COLOR_MODE).SetCurSel(std::max(entry, 0));
  if (HasControl(IDC_HEIGHT_START_COLOR)) RefreshHeightColors();
  Tick(IDC_LINK_WALLS, Graph().Read(ATTR_3D_WALLS_LINKED));
  if (HasControl(IDC_SHOW_LEGEND)) RefreshLegend();
  UpdatePreview(FALSE);
}

bool CChartOptLookTab::IsColoredByHeight() const { return Graph().Read(ATTR_COLOR_MODE) == COLOR_BY_HEIGHT; }

// Brings the height controls in line with the graph. The colours go through m_gradient, so the
// wells and the painted sample show the same pair.
void CChartOptLookTab::RefreshHeightColors() {
  Show(kHeightControls, IsColoredByHeight());
  if (IsColoredByHeight()) {
    m_gradient.SetStartColor(FromShiftedColor(Graph().Read(ATTR_HEIGHT_START_COLOR)));
    m_gradient.SetEndColor(FromShiftedColor(Graph().Read(ATTR_HEIGHT_END_COLOR)));
    m_startWell.SetColour(m_gradient.GetStartColor());
    m_endWell.SetColour(m_gradient.GetEndColor());
  }
  // Done for other colour modes too, so that a sample left from colouring by height is erased.
  InvalidateRect(m_gradientRect);
  Graph().ClearQdrHighLight();
}

/// A chart newly coloured by height blends the wells' two colours in so many steps; written when the user chooses it,
/// and not when the page merely opens.
void CChartOptLookTab::BlendHeightColors() {
  Graph().SetAttrSI(ATTR_SURFACE_RISER_COUNT, kHeightColorSteps);
  Graph().SetAttrSI(ATTR_HEIGHT_COLOR_MODEL, kBlendTwoColors);
}

void CChartOptLookTab::OnColorMode() {
  const ColorChoice* choice = RowAt(ColorChoicesOf(Family()), Combo(IDC_COLOR_MODE).GetCurSel());
  // There is no row when nothing is selected or the family has no choices.
  if (!choice) return;
  // In 3D the direction of areas and lines is part of the chart type. Entry 1 of a 3D area chart,
  // for example, sets MINOR_3D_GROUP_AREA as well as COLOR_BY_GROUP, while a 2D line chart gets
  // only the colour mode.
  if (choice->minor3D && Graph().Is3D()) Graph().SetChartType(MAJOR_3D, *choice->minor3D);
  Graph().SetAttrSI(ATTR_COLOR_MODE_CUSTOM, false);
  Graph().SetAttrSI(ATTR_COLOR_MODE, choice->mode);
  // Reads back the mode written on the line above, so the two must stay in this order.
  if (IsColoredByHeight()) BlendHeightColors();
  RefreshFromGraph();
  Graph().ClearQdrHighLight();
}

// Receives the new colour from either well. An id other than that of the start well counts as the
// end well. The colour is converted to the graph's format here, and RefreshHeightColors converts
// it back for display.
LRESULT CChartOptLookTab::OnHeightColor(WPARAM wellId, LPARAM color) {
  Graph().SetAttrSI(wellId == IDC_HEIGHT_START_COLOR ? ATTR_HEIGHT_START_COLOR : ATTR_HEIGHT_END_COLOR,
                    ToShiftedColor(static_cast<COLORREF>(color)));
  // A well changes one end of the blend, and not the number of steps between its ends.
  Graph().SetAttrSI(ATTR_HEIGHT_COLOR_MODEL, kBlendTwoColors);
  RefreshHeightColors();
  UpdatePreview(FALSE);
  return TRUE;
}

void CChartOptLookTab::OnPaint() {
  // Constructed even if nothing is drawn: its constructor and destructor begin and end the
  // painting, and without them Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  if (m_gradientRect.IsRectEmpty() || !IsColoredByHeight()) return;
  // Draws into a memory bitmap first to avoid flicker. The edge is drawn after the gradient, which
  // would otherwise cover it.
  m_gradientBuffer.Show(dc, m_gradientRect, [this](CDC& memory, const CRect& whole) {
    CDrawEnv env;
    DrawEffect(env, &memory, DeviceKind::Bitmap, whole, m_gradient);
    memory.DrawEdge(whole, BDR_SUNKENOUTER, BF_RECT);
  });
}

int CChartOptLookTab::GetSliderValue(int) {
  // Rounds instead of truncating: as doubles, 0.29 * 100 is slightly below 29 and a plain cast
  // would yield 28. The id is ignored because the rounding slider is the only one this class adds.
  return static_cast<int>(std::lround(Graph().Read(ATTR_RENDER_ROUNDING) * kFullRounding));
}

void CChartOptLookTab::OnSliderChanged(int, int value) {
  // The cast to double comes before the division; with integers, 25 / 100 would store 0.
  Graph().SetAttrSI(ATTR_RENDER_ROUNDING, static_cast<double>(value) / kFullRounding);
}
