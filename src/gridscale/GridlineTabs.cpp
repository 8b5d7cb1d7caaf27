#include "gridscale/GridlineTabs.h"

#include "resources/gridscale/GridScaleIds.h"

namespace {

constexpr int kMajorStyleControls[] = {IDC_MAJOR_GRID_STYLE_LABEL, IDC_MAJOR_GRID_STYLE};
constexpr int kMinorStyleControls[] = {IDC_MINOR_GRID_STYLE_LABEL, IDC_MINOR_GRID_STYLE};
constexpr int kMajorGridAndTicks = AXIS_SHOW_MAJOR_GRID | AXIS_SHOW_MAJOR_TICKS;

constexpr ToolTip kNumericToolTips[] = {
    {IDC_FLAT_WALL_GRID, IDS_TIP_FLAT_WALL_GRID},
    {IDC_AUTO_INTERVAL, IDS_TIP_AUTO_INTERVAL},
    {IDC_MAJOR_GRID_SHOWN, IDS_TIP_AXIS_GRID},
    {IDC_MINOR_GRID_SHOWN, IDS_TIP_AXIS_GRID},
    {IDC_MAJOR_GRID_STYLE_LABEL, IDS_TIP_GRID_STYLE_LABEL},
    {IDC_MAJOR_GRID_STYLE, IDS_TIP_GRID_STYLE},
    {IDC_MANUAL_GRID_INTERVAL, IDS_TIP_MANUAL_GRID_INTERVAL},
    {IDC_MAJOR_INTERVAL, IDS_TIP_MAJOR_INTERVAL},
};

constexpr ToolTip kOrdinalToolTips[] = {
    {IDC_FLAT_WALL_GRID, IDS_TIP_FLAT_WALL_GRID},   {IDC_GROUP_GRID_COUNT, IDS_TIP_GROUP_GRID_COUNT},
    {IDC_GRID_ON_SURFACE, IDS_TIP_GRID_ON_SURFACE}, {IDC_MAJOR_GRID_SHOWN, IDS_TIP_AXIS_GRID},
    {IDC_MINOR_GRID_SHOWN, IDS_TIP_AXIS_GRID},      {IDC_MAJOR_GRID_STYLE_LABEL, IDS_TIP_GRID_STYLE_LABEL},
    {IDC_MAJOR_GRID_STYLE, IDS_TIP_GRID_STYLE},
};

constexpr ToolTip k3DToolTips[] = {
    {IDC_MAJOR_GRID_SHOWN, IDS_TIP_AXIS_GRID},
    {IDC_MINOR_GRID_SHOWN, IDS_TIP_AXIS_GRID},
};

// The lists hold the styles in order, from GRID_REGULAR on.

void SelectStyle(CComboBox&& list, short style) { list.SetCurSel(style - GRID_REGULAR); }

GridStyle SelectedStyle(const CComboBox& list) { return static_cast<GridStyle>(list.GetCurSel() + GRID_REGULAR); }

}  // namespace

// ---- CGridStyleTab ----

// A grid of no style is not drawn: it shows as a hidden grid of the usual style, which a tick brings back.
void CGridStyleTab::ShowStyles(short majorStyle, short minorStyle) {
  Tick(IDC_MAJOR_GRID_SHOWN, majorStyle != GRID_NONE && HasDisplayFlag(AXIS_SHOW_MAJOR_GRID));
  Tick(IDC_MINOR_GRID_SHOWN, minorStyle != GRID_NONE && HasDisplayFlag(AXIS_SHOW_MINOR_GRID));
  SelectStyle(Combo(IDC_MAJOR_GRID_STYLE), majorStyle == GRID_NONE ? short{GRID_REGULAR} : majorStyle);
  SelectStyle(Combo(IDC_MINOR_GRID_STYLE), minorStyle == GRID_NONE ? short{GRID_INNER_TICKS} : minorStyle);
  EnableStyles();
  Hide(IDC_GRIDS_ON_TOP);
}

void CGridStyleTab::ShowNumericStyles() {
  const ScaleInfo scale = Graph().GetScaleInfo(GetCurrentAxis());
  ShowStyles(scale.majorStyle, scale.minorStyle);
}

void CGridStyleTab::EnableStyles() {
  Enable(kMajorStyleControls, IsTicked(IDC_MAJOR_GRID_SHOWN) && !Graph().Is3D());
  Enable(kMinorStyleControls, IsTicked(IDC_MINOR_GRID_SHOWN) && !Graph().Is3D());
}

GridStyle CGridStyleTab::ChosenMajorStyle() const { return SelectedStyle(Combo(IDC_MAJOR_GRID_STYLE)); }

GridStyle CGridStyleTab::ChosenMinorStyle() const { return SelectedStyle(Combo(IDC_MINOR_GRID_STYLE)); }

// ---- CGridScaleNumGridTab ----

CGridScaleNumGridTab::CGridScaleNumGridTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CGridStyleTab(host, env, graph) {
  Create(IDD_NUMERIC_GRID, host);
}

const MessageMap& CGridScaleNumGridTab::GetMessageMap() const {
  static const MessageMap map{CGridStyleTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_MAJOR_GRID_SHOWN, &CGridScaleNumGridTab::OnShowGrid),
                                  on::Clicked(IDC_MINOR_GRID_SHOWN, &CGridScaleNumGridTab::OnShowGrid),
                                  on::SelChange(IDC_MAJOR_GRID_STYLE, &CGridScaleNumGridTab::OnStyle),
                                  on::SelChange(IDC_MINOR_GRID_STYLE, &CGridScaleNumGridTab::OnStyle),
                                  on::Clicked(IDC_CUSTOM_LINE_SHOWN, &CGridScaleNumGridTab::OnCustomLine),
                                  on::EditChange(IDC_CUSTOM_LINE_VALUE, &CGridScaleNumGridTab::OnCustomValue),
                              }};
  return map;
}

std::span<const ToolTip> CGridScaleNumGridTab::ToolTips() const { return kNumericToolTips; }

void CGridScaleNumGridTab::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_CUSTOM_LINE_VALUE, m_customValue);
}

BOOL CGridScaleNumGridTab::OnInitDialog() {
  CGridStyleTab::OnInitDialog();
  ShowNumericStyles();
  if (Graph().Is3D() || Graph().IsGanttChart() || Graph().IsRadarChart()) {
    Hide({IDC_CUSTOM_LINE_SHOWN, IDC_CUSTOM_LINE_VALUE});
  } else {
    Tick(IDC_CUSTOM_LINE_SHOWN, Graph().IsCustomLineDrawn(GetCurrentAxis()));
    ShowCustomValue();
  }
  return TRUE;
}

void CGridScaleNumGridTab::ShowCustomValue() {
  const bool drawn = IsTicked(IDC_CUSTOM_LINE_SHOWN);
  Enable(IDC_CUSTOM_LINE_VALUE, drawn);
  if (drawn) m_customValue.SetValue(Graph().GetCustomLineValue(GetCurrentAxis()));
}

void CGridScaleNumGridTab::OnShowGrid() {
  const bool major = IsTicked(IDC_MAJOR_GRID_SHOWN);
  SetDisplayFlags(major ? int{AXIS_SHOW_MAJOR_GRID} : kMajorGridAndTicks, major);
  SetDisplayFlags(AXIS_SHOW_MINOR_GRID, IsTicked(IDC_MINOR_GRID_SHOWN));
  EnableStyles();
  OnStyle();
}

void CGridScaleNumGridTab::OnStyle() {
  ScaleInfo scale = Graph().GetScaleInfo(GetCurrentAxis());
  scale.majorStyle = ChosenMajorStyle();
  scale.minorStyle = ChosenMinorStyle();
  scale.gridsConfigured = TRUE;
  Graph().SetScaleInfo(GetCurrentAxis(), scale);
  UpdatePreview(FALSE);
}

void CGridScaleNumGridTab::OnCustomLine() {
  Graph().SetCustomLineDrawn(GetCurrentAxis(), IsTicked(IDC_CUSTOM_LINE_SHOWN));
  ShowCustomValue();
  UpdatePreview(FALSE);
}

void CGridScaleNumGridTab::OnCustomValue() {
  Graph().SetCustomLineValue(GetCurrentAxis(), m_customValue.GetValue());
  UpdatePreview(FALSE);
}

// ---- CGridScaleNumGridHistTab ----

CGridScaleNumGridHistTab::CGridScaleNumGridHistTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CGridStyleTab(host, env, graph) {
  Create(IDD_HISTOGRAM_GRID, host);
}

const MessageMap& CGridScaleNumGridHistTab::GetMessageMap() const {
  static const MessageMap map{CGridStyleTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_MAJOR_GRID_SHOWN, &CGridScaleNumGridHistTab::OnShowGrid),
                                  on::SelChange(IDC_MAJOR_GRID_STYLE, &CGridScaleNumGridHistTab::OnStyle),
                              }};
  return map;
}

std::span<const ToolTip> CGridScaleNumGridHistTab::ToolTips() const { return kNumericToolTips; }

BOOL CGridScaleNumGridHistTab::OnInitDialog() {
  CGridStyleTab::OnInitDialog();
  ShowNumericStyles();
  return TRUE;
}

void CGridScaleNumGridHistTab::OnShowGrid() {
  const bool shown = IsTicked(IDC_MAJOR_GRID_SHOWN);
  SetDisplayFlags(AXIS_SHOW_MAJOR_GRID, shown);
  if (shown) SelectStyle(Combo(IDC_MAJOR_GRID_STYLE), GRID_REGULAR);
  EnableStyles();
  OnStyle();
}

void CGridScaleNumGridHistTab::OnStyle() {
  ScaleInfo scale = Graph().GetScaleInfo(GetCurrentAxis());
  scale.majorStyle = ChosenMajorStyle();
  scale.gridsConfigured = TRUE;
  Graph().SetScaleInfo(GetCurrentAxis(), scale);
  UpdatePreview(FALSE);
}

// ---- CGridScaleOrdGridTab ----

CGridScaleOrdGridTab::CGridScaleOrdGridTab(CWnd* host, CDrawEnv* env, CGraph* graph, UINT helpId)
    : CGridStyleTab(host, env, graph) {
  Create(IDD_ORDINAL_GRID, host);
  SetHelpID(helpId);
}

const MessageMap& CGridScaleOrdGridTab::GetMessageMap() const {
  static const MessageMap map{CGridStyleTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_MAJOR_GRID_SHOWN, &CGridScaleOrdGridTab::OnShowGrid),
                                  on::Clicked(IDC_MINOR_GRID_SHOWN, &CGridScaleOrdGridTab::OnShowGrid),
                                  on::SelChange(IDC_MAJOR_GRID_STYLE, &CGridScaleOrdGridTab::OnStyle),
                                  on::SelChange(IDC_MINOR_GRID_STYLE, &CGridScaleOrdGridTab::OnStyle),
                              }};
  return map;
}

std::span<const ToolTip> CGridScaleOrdGridTab::ToolTips() const { return kOrdinalToolTips; }

BOOL CGridScaleOrdGridTab::OnInitDialog() {
  CGridStyleTab::OnInitDialog();
  if (Graph().Is3D()) {
    Hide(kMajorStyleControls);
    Hide(kMinorStyleControls);
    Hide(IDC_FLAT_WALL_GRID);
  }
  OrdinalScaleInfo scale = Graph().GetOrdinalScale(GetCurrentAxis());
  ShowStyles(scale.majorStyle, scale.minorStyle);
  if (scale.minorCount <= 0) {
    Tick(IDC_MINOR_GRID_SHOWN, false);
    EnableStyles();
  }
  return TRUE;
}

void CGridScaleOrdGridTab::OnShowGrid() {
  SetDisplayFlags(AXIS_SHOW_MAJOR_TICKS, false);
  SetDisplayFlags(AXIS_SHOW_MAJOR_GRID, IsTicked(IDC_MAJOR_GRID_SHOWN));
  SetDisplayFlags(AXIS_SHOW_MINOR_GRID, IsTicked(IDC_MINOR_GRID_SHOWN));
  EnableStyles();
  OnStyle();
}

void CGridScaleOrdGridTab::OnStyle() {
  OrdinalScaleInfo scale = Graph().GetOrdinalScale(GetCurrentAxis());
  scale.majorStyle = scale.majorStyleCopy = ChosenMajorStyle();
  scale.minorStyle = ChosenMinorStyle();
  Graph().SetOrdinalScale(GetCurrentAxis(), scale);
  UpdatePreview(FALSE);
}

// ---- CGridScaleGrid3DTab ----

CGridScaleGrid3DTab::CGridScaleGrid3DTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CAxisTab(host, env, graph) {
  Create(IDD_3D_GRID, host);
}

const MessageMap& CGridScaleGrid3DTab::GetMessageMap() const {
  static const MessageMap map{CAxisTab::GetMessageMap(),
                              {on::Clicked(IDC_MAJOR_GRID_SHOWN, &CGridScaleGrid3DTab::OnShowGrid)}};
  return map;
}

std::span<const ToolTip> CGridScaleGrid3DTab::ToolTips() const { return k3DToolTips; }

BOOL CGridScaleGrid3DTab::OnInitDialog() {
  CAxisTab::OnInitDialog();
  Tick(IDC_MAJOR_GRID_SHOWN, HasDisplayFlag(AXIS_SHOW_MAJOR_GRID));
  return TRUE;
}

void CGridScaleGrid3DTab::OnShowGrid() {
  // Writing the flags of the data axis puts its labels on both walls.
  const AxisSide side = Graph().GetAxisSide(GetCurrentAxis());
  SetDisplayFlags(AXIS_SHOW_MAJOR_GRID, IsTicked(IDC_MAJOR_GRID_SHOWN));
  Graph().SetAxisSide(GetCurrentAxis(), side);
  UpdatePreview(FALSE);
}
