/*
 * Runs a dialog that edits a working copy of a graph through one live page at a time, and gives
 * the result to the host on Apply or OK. A derived dialog adds its tabs and then calls `OpenTab`.
 * Before a tab change, Apply or OK, `MayLeavePage` checks the page, and a refusal leaves
 * everything as it is. A tab change then replaces the page by one of the new tab's kind and
 * repaints the preview from the working copy.
 */
#include "framework/TabbedDialog.h"

#include <algorithm>

#include "framework/HostView.h"
#include "framework/Messages.h"
#include "framework/NumberEdit.h"
#include "mfc/DC.h"
#include "mfc/WinApp.h"

CTabbedDialog::CTabbedDialog(UINT templateId, CPoint pageOrigin, CWnd* parent, CWnd* view, CGraph* hostGraph,
                             CSelList* hostSelection, CDrawEnv* env)
    : CBaseDialog(templateId, parent),
      m_pageOrigin(pageOrigin),
      m_parent(parent),
      m_view(view),
      m_env(env),
      m_working(hostGraph, hostSelection) {}

const MessageMap& CTabbedDialog::GetMessageMap() const {
  static const MessageMap map{CBaseDialog::GetMessageMap(),
                              {
                                  on::Notify(TCN_SELCHANGING, IDC_TABS, &CTabbedDialog::OnTabSelChanging),
                                  on::Notify(TCN_SELCHANGE, IDC_TABS, &CTabbedDialog::OnTabSelChange),
                                  on::Clicked(IDC_APPLY, &CTabbedDialog::OnApply),
                                  on::Paint(&CTabbedDialog::OnPaint),
                                  on::Message(WM_UPDATE_PREVIEW, &CTabbedDialog::OnUpdatePreview),
                                  on::Message(WM_ENABLE_TAB, &CTabbedDialog::OnEnableTab),
                              }};
  return map;
}

void CTabbedDialog::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_TABS, m_tabs);
  DDX_Control(exchange, IDC_PREVIEW, m_previewFrame);
}

BOOL CTabbedDialog::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  // Only a strip that draws its own tabs can show one that is disabled.
  m_tabs.SetOwnerDraw();
  return TRUE;
}

int CTabbedDialog::GetHelpID() const { return m_page ? m_page->GetHelpID() : CBaseDialog::GetHelpID(); }

void CTabbedDialog::AddTab(int kind, UINT captionId) {
  constexpr int kNoImage = -1;
  m_tabs.InsertItem(m_tabs.GetItemCount(), CString::FromResource(captionId), kNoImage, kind);
}

int CTabbedDialog::GetTabKind(int index) const {
  if (index == kCurrentTab) index = m_tabs.GetCurSel();
  // Without a selected tab GetCurSel answers -1, which fails this test and gives kNoKind.
  return index >= 0 && index < m_tabs.GetItemCount() ? static_cast<int>(m_tabs.GetItemData(index)) : kNoKind;
}

int CTabbedDialog::FindTab(int kind) const {
  for (int index = 0; index < m_tabs.GetItemCount(); ++index) {
    if (GetTabKind(index) == kind) return index;
  }
  return -1;
}

// A kind that has no tab gives index -1, which the strip turns down without any change.
void CTabbedDialog::EnableTab(int kind, bool enable) { m_tabs.EnableTab(FindTab(kind), enable); }

LRESULT CTabbedDialog::OnEnableTab(WPARAM kind, LPARAM enable) {
  EnableTab(static_cast<int>(kind), enable != 0);
  return TRUE;
}

void CTabbedDialog::OpenTab(int kind) {
  ExposeTabArea(m_tabs);
  // An unknown kind gives -1, which is raised to the first tab. Setting the selection sends no
  // TCN_SELCHANGE, so the page has to be shown explicitly.
  m_tabs.SetCurSel(std::max(FindTab(kind), 0));
  ShowCurrentPage();
}

void CTabbedDialog::ShowCurrentPage() {
  m_page.Replace(m_pageOrigin, [this] { return CreatePage(GetTabKind()); });
}

bool CTabbedDialog::MayLeavePage() const {
  // The number boxes come first, so `ValidatePage` runs only after none of them has refused its
  // entry.
  return !m_page || (CNumberEdit::CheckEntriesIn(*m_page.Get()) && m_page->ValidatePage());
}

void CTabbedDialog::OnTabSelChanging(NMHDR*, LRESULT* refuse) { *refuse = !MayLeavePage(); }

void CTabbedDialog::OnTabSelChange(NMHDR*, LRESULT*) {
  ShowCurrentPage();
  // A page may write to the graph as it opens.
  OnUpdatePreview(FALSE, 0);
}

void CTabbedDialog::FitPreviewToGraph() {
  // This reads the frame as it lies now, so a second call starts from the fitted rectangle.
  CRect rect = PreviewRect();
  FitRectToGraphAspect(&Graph(), rect);
  m_previewFrame.MoveWindow(rect);
}

LRESULT CTabbedDialog::OnUpdatePreview(WPARAM now, LPARAM) {
  const int draws = PreviewDraws();
  InvalidateRect(PreviewArea(), FALSE);
  // UpdateWindow paints before it returns, so a draw shows in the count compared below. Otherwise
  // the paint waits for the message loop.
  if (now) UpdateWindow();
  return PreviewDraws() != draws ? kPreviewDrawn : TRUE;
}

void CTabbedDialog::OnPaint() {
  CPaintDC dc(this);
  DrawGraphPreview(&dc, m_env, kPlainRenderPass, &Graph(), PreviewRect(), MarkedSelection(), TRUE);
}

bool CTabbedDialog::HandBack() { return m_working.ReplaceHostGraph(m_env); }

bool CTabbedDialog::Apply() {
  if (!HandBack()) {
    AfxMessageBox(AFX_IDP_OUT_OF_MEMORY);
    return false;
  }
  // Stays set, so `IsApplied` still holds when the dialog is cancelled after an Apply.
  m_applied = true;
  m_working.HostGraph()->DirtyOffscreenFlag();
  RedrawHostView(m_parent, m_view);
  return true;
}

void CTabbedDialog::OnApply() {
  if (MayLeavePage()) Apply();
}

void CTabbedDialog::OnOK() {
  // When handing back fails, the dialog stays open with its page and the working copy.
  if (!MayLeavePage() || !Apply()) return;
  // Removing a page that has the focus passes it to the tab strip, so this comes while the
  // dialog's window still exists.
  m_page.Clear();
  CBaseDialog::OnOK();
}

void CTabbedDialog::OnCancel() {
  // Nothing is checked here, so a bad entry cannot hold up Cancel.
  m_page.Clear();
  CBaseDialog::OnCancel();
}
