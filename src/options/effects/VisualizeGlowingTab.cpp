/*
 * Lets the user switch the glow of the selected elements on and choose its colour, thickness and
 * mode. Opening the page copies the graph's settings into the controls; after that, each handler
 * writes its one setting back. The colour list is drawn by the page itself, with the colour kept
 * as item data, which the drawing, the lookup of the current colour and the handler all use.
 */
#include "options/effects/VisualizeGlowingTab.h"

#include <algorithm>

#include "mfc/DC.h"
#include "mfc/ScaleForDpi.h"
#include "resources/options/EffectIds.h"

namespace {

// The swatches appear in this order. OnDrawItem checks item numbers against the size of this
// table, so the list must hold no other items.
constexpr COLORREF kColors[] = {
    RGB(0xFF, 0x00, 0x7F), RGB(0xFF, 0x00, 0xFF), RGB(0xFF, 0x99, 0xFF), RGB(0xAA, 0x00, 0xFF),
    RGB(0x4C, 0x4C, 0xFF), RGB(0x99, 0x99, 0xFF), RGB(0x00, 0xAA, 0xFF), RGB(0x00, 0xFF, 0xFF),
    RGB(0x00, 0xFF, 0xAA), RGB(0x00, 0xFF, 0x00), RGB(0xAA, 0xFF, 0x00), RGB(0xFF, 0xFF, 0x00),
    RGB(0xFF, 0xAC, 0x40), RGB(0xFF, 0x4C, 0x4C), RGB(0xFF, 0x99, 0x99), RGB(0xFF, 0xFF, 0xFF),
};
// The row number is itself the mode that the graph stores, so the order must match the graph's
// values.
constexpr UINT kModes[] = {IDS_GLOW_OUTER, IDS_GLOW_INNER, IDS_GLOW_BOTH};
constexpr SliderTriple kThickness{IDC_GLOW_THICKNESS_SLIDER, IDC_GLOW_THICKNESS_EDIT, IDC_GLOW_THICKNESS_SPIN,
                                  MIN_GLOW_THICKNESS, MAX_GLOW_THICKNESS};

// In pixels before scaling; on a display at 150 percent, 20 becomes 30.
constexpr int kSwatchHeight = 20;
constexpr int kFocusInset = 2;

}  // namespace

CVisualizeGlowingTab::CVisualizeGlowingTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CBasePageTab(host, env, graph, selection) {
  Create(IDD_GLOW, host);
}

const MessageMap& CVisualizeGlowingTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_GLOW, &CVisualizeGlowingTab::OnGlow),
                                  on::SelChange(IDC_GLOW_COLOR, &CVisualizeGlowingTab::OnColor),
                                  on::SelChange(IDC_GLOW_MODE, &CVisualizeGlowingTab::OnMode),
                                  on::MeasureItem(&CVisualizeGlowingTab::OnMeasureItem),
                                  on::DrawItem(&CVisualizeGlowingTab::OnDrawItem),
                              }};
  return map;
}

BOOL CVisualizeGlowingTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  // The list keeps no strings, so what is added is the item's data.
  for (const COLORREF color : kColors) m_colors.SendMessage(CB_ADDSTRING, 0, color);
  // A colour outside the table selects the first swatch, yet the graph keeps its own colour until
  // the user picks one.
  m_colors.SetCurSel(std::max(m_colors.FindItemData(Graph().GetGlowColor(Selection())), 0));
  AddSliderTriple(kThickness);
  FillCombo(IDC_GLOW_MODE, kModes);
  m_modes.SetCurSel(Graph().GetGlowMode(Selection()));

  // Shown as the first element has it; the others keep theirs until the user changes it.
  Tick(IDC_GLOW, Graph().GetGlow(Selection()));
  EnableSettings();
  return TRUE;
}

// Runs within the base OnInitDialog, which is why the combos can be used right after that call.
void CVisualizeGlowingTab::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_GLOW_COLOR, m_colors);
  DDX_Control(exchange, IDC_GLOW_MODE, m_modes);
}

int CVisualizeGlowingTab::GetSliderValue(int sliderId) {
  return sliderId == kThickness.slider ? Graph().GetGlowThickness(Selection()) : 0;
}

void CVisualizeGlowingTab::OnSliderChanged(int sliderId, int value) {
  if (sliderId == kThickness.slider) Graph().SetGlowThickness(Selection(), value);
}

// Goes by the check rather than the graph, so OnGlow may call it before storing the new state.
void CVisualizeGlowingTab::EnableSettings() {
  const bool glowing = IsTicked(IDC_GLOW);
  Enable({IDC_GLOW_COLOR_LABEL, IDC_GLOW_COLOR, IDC_GLOW_THICKNESS_LABEL, IDC_GLOW_MODE_LABEL, IDC_GLOW_MODE}, glowing);
  Enable(kThickness, glowing);
}

void CVisualizeGlowingTab::OnGlow() {
  EnableSettings();
  Graph().SetGlow(Selection(), IsTicked(IDC_GLOW));
  UpdatePreview(FALSE);
}

void CVisualizeGlowingTab::OnColor() {
  Graph().SetGlowColor(Selection(), static_cast<COLORREF>(m_colors.GetItemData(m_colors.GetCurSel())));
  UpdatePreview(FALSE);
}

void CVisualizeGlowingTab::OnMode() {
  // With no row selected, GetCurSel answers -1, which is stored as mode 0.
  Graph().SetGlowMode(Selection(), std::max(m_modes.GetCurSel(), 0));
  UpdatePreview(FALSE);
}

void CVisualizeGlowingTab::OnMeasureItem(int, MEASUREITEMSTRUCT* item) {
  item->itemHeight = ScaleForDpi(kSwatchHeight);
}

void CVisualizeGlowingTab::OnDrawItem(int, DRAWITEMSTRUCT* item) {
  // An empty selection field arrives with itemID -1, which as an unsigned number is beyond the
  // table, so nothing is drawn.
  if (item->itemID >= std::size(kColors)) return;
  CDC dc(item->hDC);
  // Puts the device context back as it was on leaving, since it belongs to the sender of the
  // message.
  const ScopedDCState state(dc);
  dc.FillSolidRect(&item->rcItem, static_cast<COLORREF>(item->itemData));
  // The colour leaves no room for a highlight, so the frame also marks the entry under the mouse.
  if (item->itemState & (ODS_FOCUS | ODS_SELECTED)) {
    dc.DrawFocusRect(CRect(item->rcItem).Deflated(kFocusInset, kFocusInset));
  }
}
