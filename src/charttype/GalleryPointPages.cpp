/*
 * Builds the gallery pages for scatter, bubble, 3D scatter and surface charts. Each constructor
 * hands its tooltip table to CGalleryPage and then creates the dialog from its own template.
 * OnInitDialog lets the base class run first and then sets up the page's controls through
 * inherited Init helpers. Scatter and bubble share most of that work in InitPointOptions and
 * differ in the radios that say which cells make a point.
 */
#include "charttype/GalleryPointPages.h"

#include "resources/charttype/FamilyPageIds.h"

namespace {

// CGalleryPage keeps only a span over this table, so the table has to outlive every page that uses
// it; at namespace scope it does.
constexpr ToolTip kScatterTips[] = {
    {IDC_SCATTER_PAIRS, IDS_TIP_SCATTER_PAIRS},   {IDC_SCATTER_LABELLED, IDS_TIP_SCATTER_LABELLED},
    {IDC_CONNECT_LINES, IDS_TIP_CONNECT_SCATTER}, {IDC_SMOOTH_LINES, IDS_TIP_SMOOTH_SCATTER},
    {IDC_SHAPE, IDS_TIP_SCATTER_SHAPE},           {IDC_DUAL_AXES, IDS_TIP_DUAL_AXES},
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},        {IDC_ADVANCED_DRAWING, IDS_TIP_RENDERED_CHART},
    {IDC_CREATE_CHART, IDS_TIP_CREATE_CHART},
};

constexpr ToolTip kBubbleTips[] = {
    {IDC_BUBBLE_TRIPLES, IDS_TIP_BUBBLE_TRIPLES},
    {IDC_BUBBLE_LABELLED, IDS_TIP_BUBBLE_LABELLED},
    {IDC_CONNECT_LINES, IDS_TIP_CONNECT_BUBBLES},
    {IDC_SMOOTH_LINES, IDS_TIP_SMOOTH_BUBBLES},
    {IDC_SHAPE, IDS_TIP_BUBBLE_SHAPE},
    {IDC_DUAL_AXES, IDS_TIP_DUAL_AXES},
    {IDC_USE_DEPTH, IDS_TIP_DEPTH_EFFECT},
    {IDC_ADVANCED_DRAWING, IDS_TIP_RENDERED_CHART},
    {IDC_CREATE_CHART, IDS_TIP_CREATE_CHART},
};

constexpr ToolTip kScatter3DTips[] = {
    {IDC_TIE_TO_FLOOR, IDS_TIP_TIE_TO_FLOOR},
    {IDC_TIE_TO_LEFT_WALL, IDS_TIP_TIE_TO_LEFT_WALL},
    {IDC_TIE_TO_RIGHT_WALL, IDS_TIP_TIE_TO_RIGHT_WALL},
    {IDC_TIE_TO_NEIGHBOR, IDS_TIP_TIE_TO_NEIGHBOR},
    {IDC_SHAPE, IDS_TIP_SERIES_SHAPE},
    {IDC_MARKER_SIZE_SLIDER, IDS_TIP_3D_MARKER_SIZE_SLIDER},
};

constexpr ToolTip kSurfaceTips[] = {
    {IDC_SURFACE_PLAIN, IDS_TIP_SURFACE_PLAIN},         {IDC_SURFACE_WITH_SIDES, IDS_TIP_SURFACE_WITH_SIDES},
    {IDC_SURFACE_HONEYCOMB, IDS_TIP_SURFACE_HONEYCOMB}, {IDC_SURFACE_CONTOUR, IDS_TIP_SURFACE_CONTOUR},
    {IDC_GALLERY_WIREFRAME, IDS_TIP_WIREFRAME},         {IDC_ADVANCED_DRAWING, IDS_TIP_RENDERED_CHART},
    {IDC_CREATE_CHART, IDS_TIP_CREATE_CHART},
};

constexpr SliderTriple kMarkerSize{IDC_MARKER_SIZE_SLIDER, IDC_MARKER_SIZE_EDIT, IDC_MARKER_SIZE_SPIN, 0, 1500};

}  // namespace

// Expects a template that holds all of these controls, since both callers pass through here before
// they add their own format radios.
void CGalleryPointPage::InitPointOptions() {
  InitUseDepthCheck(IDC_USE_DEPTH);
  InitAdvancedDrawingCheck();
  InitShapeCombo(IDC_SHAPE);
  InitDualAxesChecks(FALSE);
  InitConnectSmoothChecks(TRUE, TRUE);
}

CGalleryScatterTab::CGalleryScatterTab(CWnd* gallery, CGraph* graph) : CGalleryPointPage(gallery, graph, kScatterTips) {
  // Create belongs in this body and not in a base constructor: virtual calls reach this class's
  // OnInitDialog only once the bases are built.
  Create(IDD_GALLERY_SCATTER, gallery);
}

BOOL CGalleryScatterTab::OnInitDialog() {
  CGalleryPointPage::OnInitDialog();
  InitPointOptions();
  InitScatterFormatRadios();
  // TRUE lets Windows give the keyboard focus to the dialog's first control.
  return TRUE;
}

CGalleryBubbleTab::CGalleryBubbleTab(CWnd* gallery, CGraph* graph) : CGalleryPointPage(gallery, graph, kBubbleTips) {
  Create(IDD_GALLERY_BUBBLE, gallery);
}

BOOL CGalleryBubbleTab::OnInitDialog() {
  CGalleryPointPage::OnInitDialog();
  InitPointOptions();
  InitBubbleFormatRadios();
  return TRUE;
}

CGallery3DScatterTab::CGallery3DScatterTab(CWnd* gallery, CGraph* graph)
    : CGalleryPage(gallery, graph, kScatter3DTips) {
  Create(IDD_GALLERY_3D_SCATTER, gallery);
}

BOOL CGallery3DScatterTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  Init3DScatterDropLines();
  InitAdvancedDrawingCheck();
  InitShapeCombo(IDC_SHAPE);
  // The slider, edit box and spin control go in as one triple, so all three edit the same
  // attribute.
  BindSlider(kMarkerSize, ATTR_3D_MARKER_SIZE);
  return TRUE;
}

// Switches the shape combo together with its label; the marker size controls are not touched here.
void CGallery3DScatterTab::EnableMarkerControls(BOOL shown) { Enable({IDC_SHAPE_LABEL, IDC_SHAPE}, shown); }

CGallerySurfaceTab::CGallerySurfaceTab(CWnd* gallery, CGraph* graph) : CGalleryPage(gallery, graph, kSurfaceTips) {
  Create(IDD_GALLERY_SURFACE, gallery);
}

BOOL CGallerySurfaceTab::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  InitAdvancedDrawingCheck();
  InitSurfaceKindRadios();
  return TRUE;
}
