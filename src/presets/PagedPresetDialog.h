#pragma once

#include "framework/BasePageTab.h"
#include "framework/PageHost.h"
#include "framework/TabCtrlEx.h"
#include "mfc/ImageList.h"
#include "presets/DragDelta.h"
#include "presets/StoredPresetDialog.h"
#include "resources/presets/PagedPresetIds.h"

/// A browser whose current preset is edited on tab pages, and by dragging in the preview.
class CPagedPresetDialog : public CStoredPresetDialog {
 public:
  /// The current page's.
  int GetHelpID() const override;

 protected:
  /// A strip of pictures for the tabs, in which black is transparent.
  struct TabImages {
    UINT bitmap;
    int width;
    int grow;
  };

  /// The movement of the mouse that a drag with the right button turns into Z.
  enum class DepthDrag { Horizontal, Vertical };

  struct Traits {
    UINT templateId;
    Storage storage;
    TabImages tabImages;
    DepthDrag depthDrag;
  };

  CPagedPresetDialog(const Traits& traits, CWnd* parent, CWnd* view, CGraph* graph, const char* caption);

  virtual void InsertTabs(CTabCtrl& tabs) = 0;
  virtual std::unique_ptr<CBasePageTab> CreatePage(int tab) = 0;
  /// Brings a page back to how `CreatePage` made it, where that is quicker than making it again. False where it is not.
  virtual bool ResetPage(CBasePageTab&) { return false; }
  /// Where the pages go, in client coordinates.
  virtual CRect GetPagePlace() const = 0;
  virtual void OnPageChanged() {}
  virtual bool CanDrag() const { return true; }
  /// There is a page, and the mouse has moved.
  virtual void OnPreviewDrag(DragDelta delta) = 0;

  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void ShowAdvancedControls() override;
  /// Builds the page anew, or resets it.
  void UpdateControls() override;

  const CTabCtrlEx& Tabs() const { return m_tabs; }
  CBasePageTab* CurrentPage() const { return m_page.Get(); }

 private:
  void RebuildPage();

  void OnTabChange(NMHDR*, LRESULT* result);
  void OnButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnDestroy();

  CString m_caption;
  DepthDrag m_depthDrag;
  CImageList m_tabImages;
  CTabCtrlEx m_tabs;
  CPageHost<CBasePageTab> m_page{*this, IDC_EDITING_TABS};
  int m_pageTab = -1;  ///< the tab of the page
  CPoint m_lastMouse;
};
