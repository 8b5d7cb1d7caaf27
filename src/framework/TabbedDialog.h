#pragma once

#include "framework/BasePageTab.h"
#include "framework/PageHost.h"
#include "framework/PreviewFrame.h"
#include "framework/TabCtrlEx.h"
#include "framework/WorkingCopy.h"

/// A dialog with a tab strip (IDC_TABS), one live page, and a preview (IDC_PREVIEW) of the working copy that the pages
/// edit. Each tab stands for a page kind, whose numbers are the derived dialog's.
class CTabbedDialog : public CBaseDialog {
 public:
  static constexpr int kCurrentTab = -1;
  static constexpr int kNoKind = -1;

  /// Whether a change has reached the host.
  bool IsApplied() const { return m_applied; }
  int GetHelpID() const override;
  int GetTabKind(int index = kCurrentTab) const;

 protected:
  /// `view` may be null. `pageOrigin` is in dialog units.
  CTabbedDialog(UINT templateId, CPoint pageOrigin, CWnd* parent, CWnd* view, CGraph* hostGraph,
                CSelList* hostSelection, CDrawEnv* env);

  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  /// The page of a tab, or null for none.
  virtual std::unique_ptr<CBasePageTab> CreatePage(int kind) = 0;
  /// Puts the working copy into the host's hands; false when that failed. This one replaces the host's graph.
  virtual bool HandBack();
  /// The elements whose handles the preview shows, or null.
  virtual CSelList* MarkedSelection() const { return nullptr; }

  void AddTab(int kind, UINT captionId);
  /// The first tab of that kind, or -1.
  int FindTab(int kind) const;
  void EnableTab(int kind, bool enable);
  /// Shows the page of that kind, or else the first. Due once the tabs are added.
  void OpenTab(int kind);
  /// Shrinks the preview's frame to the proportions of the chart.
  void FitPreviewToGraph();
  CRect PreviewRect() const { return GetDlgItemRect(IDC_PREVIEW); }
  CRect PreviewArea() const override { return PreviewRect().Deflated(1, 1); }

  void OnApply();
  LRESULT OnUpdatePreview(WPARAM now, LPARAM);
  LRESULT OnEnableTab(WPARAM kind, LPARAM enable);

  CWorkingCopy& Working() { return m_working; }
  CGraph& Graph() const { return *m_working.Graph(); }
  CSelList* Selection() const { return m_working.Selection(); }
  CDrawEnv* Env() const { return m_env; }
  CWnd* HostWindow() const { return m_parent; }
  CTabCtrlEx& Tabs() { return m_tabs; }
  /// Null while no page is shown.
  CBasePageTab* Page() const { return m_page.Get(); }
  /// Whether the page takes what it holds. If not, it has said why and holds the focus.
  bool MayLeavePage() const;
  /// TCN_SELCHANGING of a strip that turns the page: refused while the page may not be left.
  void OnTabSelChanging(NMHDR*, LRESULT* refuse);

 private:
  bool Apply();
  void ShowCurrentPage();
  void OnTabSelChange(NMHDR*, LRESULT*);
  void OnPaint();

  CPoint m_pageOrigin;
  CWnd* m_parent;
  CWnd* m_view;
  CDrawEnv* m_env;
  CWorkingCopy m_working;
  CTabCtrlEx m_tabs;
  CPreviewFrame m_previewFrame;
  CPageHost<CBasePageTab> m_page{*this, IDC_TABS};
  bool m_applied = false;
};
