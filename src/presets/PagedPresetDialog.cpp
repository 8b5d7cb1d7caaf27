/*
 * Edits the current preset on tab pages and turns mouse drags in the preview into X, Y and Z
 * movements. UpdateControls and a change of tab both lead to RebuildPage, which resets the page at
 * hand or makes another through the derived class. A press in the preview captures the mouse, and
 * OnMouseMove then passes each movement to OnPreviewDrag.
 */
#include "presets/PagedPresetDialog.h"

namespace {

constexpr COLORREF kTabImageMask = RGB(0, 0, 0);

}  // namespace

CPagedPresetDialog::CPagedPresetDialog(const Traits& traits, CWnd* parent, CWnd* view, CGraph* graph,
                                       const char* caption)
    : CStoredPresetDialog(traits.templateId, traits.storage, parent, view, graph, TRUE),
      m_caption(caption),
      m_depthDrag(traits.depthDrag) {
  m_tabImages.Create(traits.tabImages.bitmap, traits.tabImages.width, traits.tabImages.grow, kTabImageMask);
}

const MessageMap& CPagedPresetDialog::GetMessageMap() const {
  static const MessageMap map{CStoredPresetDialog::GetMessageMap(),
                              {
                                  on::Notify(TCN_SELCHANGE, IDC_EDITING_TABS, &CPagedPresetDialog::OnTabChange),
                                  on::LButtonDown(&CPagedPresetDialog::OnButtonDown),
                                  on::RButtonDown(&CPagedPresetDialog::OnButtonDown),
                                  on::MouseMove(&CPagedPresetDialog::OnMouseMove),
                                  on::Destroy(&CPagedPresetDialog::OnDestroy),
                              }};
  return map;
}

void CPagedPresetDialog::DoDataExchange(CDataExchange* exchange) {
  CStoredPresetDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_EDITING_TABS, m_tabs);
}

BOOL CPagedPresetDialog::OnInitDialog() {
  CStoredPresetDialog::OnInitDialog();
  SetCaption(m_caption);
  m_tabs.SetImageList(m_tabImages);
  InsertTabs(m_tabs);
  ExposeTabArea(m_tabs);
  // Comes last because RebuildPage needs the tabs: it turns to tab 0 when none is selected.
  SelectInitialPreset();
  return TRUE;
}

void CPagedPresetDialog::OnDestroy() {
  Default();
  // From here on GetHelpID falls back to the base class, and the tab is reset to -1, which matches
  // no tab.
  m_page.Clear();
  m_pageTab = -1;
}

int CPagedPresetDialog::GetHelpID() const { return m_page ? m_page->GetHelpID() : CStoredPresetDialog::GetHelpID(); }

// Pages

void CPagedPresetDialog::ShowAdvancedControls() {
  Show(IDC_EDITING_TABS, IsAdvanced());
  Hide(IDC_ADVANCED_WIDTH);
  CStoredPresetDialog::ShowAdvancedControls();
}

void CPagedPresetDialog::UpdateControls() {
  CStoredPresetDialog::UpdateControls();
  RebuildPage();
}

void CPagedPresetDialog::OnTabChange(NMHDR*, LRESULT* result) {
  RebuildPage();
  *result = 0;
}

// Every preset that is selected rebuilds the page. A new window is several times the work of a preview, so a page
// that can be reset is kept.
void CPagedPresetDialog::RebuildPage() {
  if (!CurrentPreset()) return;
  if (m_tabs.GetCurSel() < 0) m_tabs.SetCurSel(0);
  const int tab = m_tabs.GetCurSel();
  // ResetPage is asked only when the tab is unchanged, so it can count on a page that CreatePage
  // made for that tab.
  if (m_page && m_pageTab == tab && ResetPage(*m_page.Get())) {
    // Showing a window that is shown already costs as much as a small paint.
    const bool shown = m_page->GetStyle() & WS_VISIBLE;
    if (shown != IsAdvanced()) m_page->ShowWindow(IsAdvanced() ? SW_SHOWNA : SW_HIDE);
  } else {
    m_page.Replace(GetPagePlace(), [this, tab] { return CreatePage(tab); });
    m_pageTab = tab;
    // The page is made in the compact layout too, since dragging in the preview needs one, but it
    // stays hidden.
    if (!IsAdvanced()) m_page->ShowWindow(SW_HIDE);
  }
  OnPageChanged();
}

// Dragging

void CPagedPresetDialog::OnButtonDown(UINT, CPoint point) {
  if (!m_page || !PreviewArea().PtInRect(point) || !CanDrag()) return;
  m_lastMouse = point;
  SetCapture();
}

void CPagedPresetDialog::OnMouseMove(UINT flags, CPoint point) {
  if (!HasCapture() || !(flags & (MK_LBUTTON | MK_RBUTTON))) return;
  // The old position minus the new one, so the signs run against the mouse: from (100, 50) to
  // (105, 48) gives (-5, 2). The left button passes that as X and Y; the right one passes Z as -5
  // when horizontal, 2 when vertical. With both down the left one wins.
  const CSize moved = std::exchange(m_lastMouse, point) - point;
  const int depth = m_depthDrag == DepthDrag::Horizontal ? moved.cx : moved.cy;
  const DragDelta delta = flags & MK_LBUTTON ? DragDelta{.x = moved.cx, .y = moved.cy} : DragDelta{.z = depth};
  // The keyboard still works during a drag, and may have turned the page.
  if (delta != DragDelta{} && CanDrag()) OnPreviewDrag(delta);
}
