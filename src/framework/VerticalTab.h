#pragma once

#include <vector>

#include "mfc/Controls.h"
#include "mfc/GdiObject.h"

class CDC;

/// Tabs stacked from the bottom up along the left edge of a page, with captions that read upwards.
/// When the user chooses another tab, it sends its parent TCN_SELCHANGING, which may refuse the change, and then
/// TCN_SELCHANGE.
class CVerticalTab : public CStatic {
 public:
  CVerticalTab();

  /// Adds a tab above the others. `id` is the caller's own value.
  void AddTab(int id, UINT captionId);
  int GetTabCount() const { return static_cast<int>(m_tabs.size()); }

  /// -1 when no tab is current.
  int GetCurSel() const { return m_current; }
  /// Makes the tab with that id current, or none when there is no such tab. The parent is not told.
  void SetCurSelID(int id);

  // These raise CInvalidArgException when there is no such tab.
  int GetTabID(int index) const { return TabAt(index).id; }
  int GetCurSelID() const { return GetTabID(m_current); }
  /// 0, for none: help on the strip is the dialog's help.
  int GetCurHelpID() const { return TabAt(m_current).helpId; }
  /// In client coordinates.
  CRect GetTabRect(int index) const { return TabAt(index).rect; }

 protected:
  const MessageMap& GetMessageMap() const override;
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  void PreSubclassWindow() override;

 private:
  struct Tab {
    int id = 0;
    CString caption;
    CRect rect;
    /// Of the caption as if it were not rotated: `cx` runs along the strip.
    CSize extent;
    int helpId = 0;
  };

  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
  void OnFocusChange(CWnd* other);
  UINT OnGetDlgCode();

  const Tab& TabAt(int index) const;
  void CreateFallbackFont();
  void Squeeze();
  void Choose(int index);
  void DrawTab(CDC& dc, int index) const;

  std::vector<Tab> m_tabs;
  CFont m_font;
  /// Where the next tab's bottom edge goes; above the client area once the tabs no longer fit.
  int m_nextBottom = 0;
  bool m_showOnFirstTab = false;
  int m_current = 0;
};
