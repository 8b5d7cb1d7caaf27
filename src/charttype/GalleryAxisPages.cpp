/*
 * Builds the gallery's pages for chart types with an axis of groups, each working on the one graph
 * passed to it. A constructor hands its tip table to CGalleryPage and creates the window from the
 * page's own dialog template; OnInitDialog then sets up the controls that the template holds. Only
 * the waterfall page adds click handlers here, since a change of orientation there is also a
 * change of chart type.
 */
#include "charttype/GalleryAxisPages.h"

#include "resources/charttype/FamilyPageIds.h"

namespace {

// Tips are tied to control ids, and the pages reuse ids: IDC_LAYOUT_CLUSTERED has another text
// here than on the line and area pages, so each page needs its own table.
constexpr ToolTip kBarTips[] = {
    {IDC_LAYOUT_CLUSTERED, IDS_TIP_CLUSTERED},   {IDC_LAYOUT_STACKED, IDS_TIP_STACKED},
    {IDC_LAYOUT_PERCENT, IDS_TIP_PERCENT_CHART}, {IDC_DUAL_AXES, IDS_TIP_DUAL_AXES},
    {IDC_SPLIT_DUAL_AXES, IDS_TIP_SPLIT_AXES},   {IDC_SHAPE, IDS_TIP_RISER_SHAPE},
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},       {IDC_ADVANCED_DRAWING, IDS_TIP_RENDERED_CHART},
    {IDC_CREATE_CHART, IDS_TIP_CREATE_CHART},
};

constexpr ToolTip kLineTips[] = {
    {IDC_LAYOUT_CLUSTERED, IDS_TIP_ABSOLUTE_LINE},
    {IDC_LAYOUT_STACKED, IDS_TIP_STACKED},
    {IDC_LAYOUT_PERCENT, IDS_TIP_PERCENT_CHART},
    {IDC_LAYOUT_3D, IDS_TIP_3D_LINE},
    {IDC_DUAL_AXES, IDS_TIP_DUAL_AXES},
    {IDC_SPLIT_DUAL_AXES, IDS_TIP_SPLIT_AXES},
    {IDC_SMOOTH_LINES, IDS_TIP_SMOOTH_LINES},
    {IDC_SHAPE, IDS_TIP_LINE_SHAPE},
    {IDC_SHOW_MARKERS, IDS_TIP_LINE_MARKERS},
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},
    {IDC_ADVANCED_DRAWING, IDS_TIP_RENDERED_CHART},
    {IDC_CREATE_CHART, IDS_TIP_CREATE_CHART},
};

constexpr ToolTip kAreaTips[] = {
    {IDC_LAYOUT_CLUSTERED, IDS_TIP_ABSOLUTE_AREA},    {IDC_LAYOUT_STACKED, IDS_TIP_STACKED_AREA},
    {IDC_LAYOUT_PERCENT, IDS_TIP_PERCENT_AREA},       {IDC_LAYOUT_3D, IDS_TIP_3D_AREA},
    {IDC_DUAL_AXES, IDS_TIP_AREA_DUAL_AXES},          {IDC_SPLIT_DUAL_AXES, IDS_TIP_AREA_SPLIT_AXES},
    {IDC_GALLERY_SMOOTH_AREAS, IDS_TIP_SMOOTH_AREAS}, {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},
    {IDC_ADVANCED_DRAWING, IDS_TIP_RENDERED_CHART},   {IDC_CREATE_CHART, IDS_TIP_CREATE_CHART},
};

constexpr ToolTip kHistogramTips[] = {
    {IDC_HORIZONTAL, IDS_TIP_HORIZONTAL_HISTOGRAM},
    {IDC_VERTICAL, IDS_TIP_VERTICAL_HISTOGRAM},
    {IDC_SHAPE, IDS_TIP_RISER_SHAPE},
    {IDC_GALLERY_DATA_TABLE, IDS_TIP_GALLERY_DATA_TABLE},
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},
    {IDC_ADVANCED_DRAWING, IDS_TIP_RENDERED_CHART},
    {IDC_CREATE_CHART, IDS_TIP_CREATE_CHART},
};

constexpr ToolTip kWaterfallTips[] = {
    {IDC_HORIZONTAL, IDS_TIP_HORIZONTAL_WATERFALL},
    {IDC_VERTICAL, IDS_TIP_VERTICAL_WATERFALL},
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},
};

constexpr ToolTip kGanttTips[] = {
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},
};

constexpr ToolTip kStockTips[] = {
    {IDC_STOCK_WALL_STREET, IDS_TIP_GALLERY_WALL_STREET},
    {IDC_STOCK_CANDLE, IDS_TIP_STOCK_CANDLE},
    {IDC_STOCK_HIGH_LOW, IDS_TIP_GALLERY_HIGH_LOW},
    {IDC_STOCK_HIGH_LOW_OPEN, IDS_TIP_GALLERY_HIGH_LOW_OPEN},
    {IDC_STOCK_HIGH_LOW_CLOSE, IDS_TIP_GALLERY_HIGH_LOW_CLOSE},
    {IDC_DUAL_AXES, IDS_TIP_GALLERY_STOCK_DUAL},
};

}  // namespace

CGalleryBarTab::CGalleryBarTab(CWnd* gallery, CGraph* graph) : CGalleryPage(gallery, graph, kBarTips) {
  // Create is called here and not in the base constructor because WM_INITDIALOG arrives during the
  // call, and only in this body do virtual calls already reach this class's OnInitDialog. The
  // other pages do the same.
  Create(IDD_GALLERY_BAR, gallery);
}

BOOL CGalleryBarTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  // Horizontal bars are offered no 3D layout. The orientation is read once, as the page opens.
  if (Graph().GetGraphOrientation() == ORIENTATION_HORIZONTAL) Hide(IDC_LAYOUT_3D);
  InitGroupAxisControls();
  InitShapeCombo(IDC_SHAPE);
  return TRUE;
}

CGalleryLineTab::CGalleryLineTab(CWnd* gallery, CGraph* graph) : CGalleryPage(gallery, graph, kLineTips) {
  Create(IDD_GALLERY_LINE, gallery);
}

BOOL CGalleryLineTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  InitGroupAxisControls();
  // A translated template may have either of these.
  if (HasControl(IDC_SHOW_MARKERS)) InitShowMarkersCheck(IDC_SHOW_MARKERS);
  if (HasControl(IDC_LINE_STYLE)) RefreshLineStyleControls();
  InitShapeCombo(IDC_SHAPE);
  InitConnectSmoothChecks(FALSE, TRUE);
  return TRUE;
}

CGalleryAreaTab::CGalleryAreaTab(CWnd* gallery, CGraph* graph) : CGalleryPage(gallery, graph, kAreaTips) {
  Create(IDD_GALLERY_AREA, gallery);
}

BOOL CGalleryAreaTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  InitGroupAxisControls();
  return TRUE;
}

CGalleryHistogramTab::CGalleryHistogramTab(CWnd* gallery, CGraph* graph)
    : CGalleryPage(gallery, graph, kHistogramTips) {
  Create(IDD_GALLERY_HISTOGRAM, gallery);
}

BOOL CGalleryHistogramTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  // Unlike the bar, line and area pages, this one does not call InitGroupAxisControls, so each
  // check, list and radio pair is set up by a call of its own.
  InitUseDepthCheck(IDC_USE_DEPTH);
  InitAdvancedDrawingCheck();
  InitShapeCombo(IDC_SHAPE);
  InitOrientationRadios();
  return TRUE;
}

// On this page the marker controls are the shape list and its label. Both change together, so the
// label does not look live beside a disabled list.
void CGalleryHistogramTab::EnableMarkerControls(BOOL shown) { Enable({IDC_SHAPE_LABEL, IDC_SHAPE}, shown); }

CGalleryWaterFallTab::CGalleryWaterFallTab(CWnd* gallery, CGraph* graph)
    : CGalleryPage(gallery, graph, kWaterfallTips) {
  Create(IDD_GALLERY_WATERFALL, gallery);
}

BOOL CGalleryWaterFallTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  InitUseDepthCheck(IDC_USE_DEPTH);
  // Any orientation other than vertical ticks Horizontal, so one of the two is ticked from the
  // start.
  const bool vertical = Graph().GetGraphOrientation() == ORIENTATION_VERTICAL;
  Tick(vertical ? IDC_VERTICAL : IDC_HORIZONTAL);
  return TRUE;
}

const MessageMap& CGalleryWaterFallTab::GetMessageMap() const {
  // The base map is chained in so that the handlers shared by the gallery pages keep working. Both
  // radios lead to one method, which tells them apart by id.
  static const MessageMap map{CGalleryPage::GetMessageMap(),
                              {
                                  on::Clicked(IDC_HORIZONTAL, &CGalleryWaterFallTab::OnOrientation),
                                  on::Clicked(IDC_VERTICAL, &CGalleryWaterFallTab::OnOrientation),
                              }};
  return map;
}

void CGalleryWaterFallTab::OnOrientation(UINT id) {
  TickOnly(id, {IDC_HORIZONTAL, IDC_VERTICAL});
  const bool vertical = id == IDC_VERTICAL;
  // Type and orientation have to agree. A click on IDC_HORIZONTAL sets MINOR_WATERFALL_HORIZONTAL
  // and then ORIENTATION_HORIZONTAL; changing one alone would leave a type that contradicts the
  // direction.
  Graph().SetChartType(MAJOR_SPECIAL, vertical ? MINOR_WATERFALL : MINOR_WATERFALL_HORIZONTAL);
  Graph().SetGraphOrientation(vertical ? ORIENTATION_VERTICAL : ORIENTATION_HORIZONTAL);
  UpdatePreview(FALSE);
}

CGalleryGanttTab::CGalleryGanttTab(CWnd* gallery, CGraph* graph) : CGalleryPage(gallery, graph, kGanttTips) {
  Create(IDD_GALLERY_GANTT, gallery);
}

BOOL CGalleryGanttTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  InitUseDepthCheck(IDC_USE_DEPTH);
  return TRUE;
}

CGalleryStockTab::CGalleryStockTab(CWnd* gallery, CGraph* graph) : CGalleryPage(gallery, graph, kStockTips) {
  Create(IDD_GALLERY_STOCK, gallery);
}

BOOL CGalleryStockTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  // Unlike the histogram, waterfall and Gantt pages, this one sets up no depth check.
  InitStockKindRadios();
  InitAdvancedDrawingCheck();
  return TRUE;
}
