/*
 * Runs the dialog that puts a chosen chart into the host's graph slot. Each tab carries its kind
 * as item data, and the selected kind decides which page is created in the tab area. The page
 * offers a proposal through GetResultGraph; Apply either restyles the host's graph with it or
 * replaces the graph, then records the source and redraws the host's view. OK applies and closes,
 * while the Apply button leaves the dialog open.
 */
#include "charttype/ChartTypeDialog.h"

#include "charttype/CustomDlgTab.h"
#include "charttype/GalleryDlgTab.h"
#include "engine/Graph.h"
#include "framework/HostView.h"
#include "mfc/WinApp.h"
#include "resources/charttype/ChartTypeIds.h"

CChartTypeDialog::CChartTypeDialog(CWnd* parent, CWnd* view, GraphSlot* slot, BOOL newGraphMode, void* extra,
                                   const char* caption, BOOL showGallery)
    : CBaseDialog(IDD_CHART_TYPE, parent),
      m_parent(parent),
      m_view(view),
      m_extra(extra),
      m_slot(slot),
      m_newGraphMode(newGraphMode),
      m_showGallery(showGallery),
      m_caption(caption) {}

CChartTypeDialog::CChartTypeDialog(CWnd* parent, CWnd* view, GraphSlot* slot, void* extra, BOOL newGraphMode,
                                   const char* caption)
    : CChartTypeDialog(parent, view, slot, newGraphMode, extra, caption, FALSE) {
  m_noTabs = true;
}

const MessageMap& CChartTypeDialog::GetMessageMap() const {
  static const MessageMap map{CBaseDialog::GetMessageMap(),
                              {
                                  on::Notify(TCN_SELCHANGE, IDC_TABS, &CChartTypeDialog::OnTabSelChange),
                                  on::Clicked(IDC_APPLY, &CChartTypeDialog::OnApply),
                              }};
  return map;
}

void CChartTypeDialog::DoDataExchange(CDataExchange* exchange) { DDX_Control(exchange, IDC_TABS, m_tabs); }

BOOL CChartTypeDialog::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  if (!m_noTabs) {
    // The gallery goes in first when it is shown and so becomes the opening page. Otherwise Custom
    // has index 0, which is why a tab is known by its item data and not by its index.
    if (m_showGallery) AddTab(ChartTypeTabKind::Gallery, IDS_TAB_GALLERY);
    AddTab(ChartTypeTabKind::Custom, IDS_TAB_CUSTOM);
  }
  SetCaption(m_caption);
  ExposeTabArea(m_tabs);
  // Selecting a tab from code sends no TCN_SELCHANGE, so the first page has to be shown by the
  // call that follows.
  m_tabs.SetCurSel(0);
  ShowCurrentPage();
  SaveChildRects(this);
  SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  return TRUE;
}

int CChartTypeDialog::GetHelpID() const { return m_page ? m_page->GetHelpID() : CBaseDialog::GetHelpID(); }

void CChartTypeDialog::EnableOK(BOOL enable) {
  Enable(IDOK, enable);
  // In new-graph mode IDC_APPLY is left as it is, whatever the page reports.
  if (!m_newGraphMode) Enable(IDC_APPLY, enable);
}

// Tabs

void CChartTypeDialog::AddTab(ChartTypeTabKind kind, UINT captionId) {
  constexpr int kNoImage = -1;
  m_tabs.InsertItem(m_tabs.GetItemCount(), CString::FromResource(captionId), kNoImage, static_cast<LPARAM>(kind));
}

ChartTypeTabKind CChartTypeDialog::GetCurrentTabKind() const {
  const int tab = m_tabs.GetCurSel();
  return tab < 0 ? ChartTypeTabKind::None : static_cast<ChartTypeTabKind>(m_tabs.GetItemData(tab));
}

void CChartTypeDialog::OnTabSelChange(NMHDR*, LRESULT* result) {
  ShowCurrentPage();
  *result = 0;
}

void CChartTypeDialog::ShowCurrentPage() {
  m_page.Replace(PageArea(), [this] { return CreateCurrentPage(); });
}

CRect CChartTypeDialog::PageArea() const {
  constexpr int kLeftBorder = 1;
  constexpr int kBorder = 3;
  // A strip from 10,10 to 410,310 with tabs 20 high gives a page from 11,33 to 407,307.
  const CRect strip = GetDlgItemRect(IDC_TABS);
  const int tabHeight = m_tabs.GetItemRect(m_tabs.GetCurSel()).Height();
  return {strip.left + kLeftBorder, strip.top + tabHeight + kBorder, strip.right - kBorder, strip.bottom - kBorder};
}

std::unique_ptr<CChartTypeDlgTab> CChartTypeDialog::CreateCurrentPage() {
  std::unique_ptr<CChartTypeDlgTab> page;
  switch (GetCurrentTabKind()) {
    case ChartTypeTabKind::Gallery: page = std::make_unique<CGalleryDlgTab>(this, HostGraph(), m_newGraphMode); break;
    case ChartTypeTabKind::Custom: page = std::make_unique<CCustomDlgTab>(this, HostGraph(), m_newGraphMode); break;
    // Without a page, Apply returns false and OK closes the dialog with nothing applied.
    default: return nullptr;
  }
  page->CreatePage(this);
  return page;
}

// Applying

CGraph* CChartTypeDialog::HostGraph() const { return *m_slot && (*m_slot)->GetGraphPtr() ? m_slot->get() : nullptr; }

bool CChartTypeDialog::Apply() {
  const std::shared_ptr<const CGraph> proposal = m_page ? m_page->GetResultGraph() : nullptr;
  if (!proposal) return false;

  // An empty slot has nothing to restyle, so the proposal goes in whole even outside new-graph
  // mode.
  const bool done = HostGraph() && !m_newGraphMode ? RestyleHostGraph(*proposal) : ReplaceHostGraph(*proposal);
  if (!done) {
    AfxMessageBox(AFX_IDP_OUT_OF_MEMORY);
    return false;
  }
  HostGraph()->SetFrameHidden(proposal->IsFrameHidden());
  HostGraph()->DirtyOffscreenFlag();
  m_source = GetCurrentTabKind() == ChartTypeTabKind::Custom ? ChartSource::UserTemplate : ChartSource::Gallery;
  RedrawHostView(m_parent, m_view);
  return true;
}

bool CChartTypeDialog::ReplaceHostGraph(const CGraph& proposal) {
  // An existing wrapper is refilled in place, since the pages keep plain pointers to it.
  if (!*m_slot) *m_slot = std::make_unique<CGraph>();
  return (*m_slot)->ReplaceWithCopyOf(proposal);
}

/// The chart keeps its size, which is that of its place in the host's report.
bool CChartTypeDialog::RestyleHostGraph(const CGraph& proposal) {
  CGraph& graph = *HostGraph();
  // Read before the graph changes and put back only on success. The template's data come in only
  // through the full copy; TV_PARTS_LOOK leaves the host's own data in place.
  const SIZE size = graph.GetGraphDocSize();
  const bool done =
      m_page->IsUseTemplateData() ? graph.ReplaceWithCopyOf(proposal) : graph.ApplyTemplate(&proposal, TV_PARTS_LOOK);
  if (done) graph.SetGraphDocSize(size);
  return done;
}

void CChartTypeDialog::OnApply() { Apply(); }

void CChartTypeDialog::OnOK() {
  // A failed Apply keeps the dialog open with its page, so the user can choose again.
  if (m_page && !Apply()) return;
  m_page.Clear();
  CBaseDialog::OnOK();
}

void CChartTypeDialog::OnCancel() {
  // What the Apply button has already changed stays changed, and IsApplied stays true.
  m_page.Clear();
  CBaseDialog::OnCancel();
}
