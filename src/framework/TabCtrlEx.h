#pragma once

#include <set>

#include "mfc/TabCtrl.h"

class CDC;

/// A tab strip whose tabs can be disabled. Mouse and keyboard cannot choose a disabled tab; with owner drawing it is
/// grey.
class CTabCtrlEx : public CTabCtrl {
 public:
  BOOL IsTabEnabled(int index) const;
  /// Disabling the current tab first selects the next enabled one, and fails when there is none.
  BOOL EnableTab(int index, BOOL enable);
  /// Selects a tab and tells the parent, as when the user chooses it: the parent may refuse the change first.
  void SelectTab(int index);
  /// The first enabled tab from `start` on, wrapping around; -1 when there is none.
  int FindEnabledTab(int start, BOOL forward) const;
  /// In a property sheet, asks that page (-1: the active one). Elsewhere always TRUE.
  BOOL CanLeaveCurrentPage(int page = -1) const;

  /// The area for a page, in screen coordinates.
  void GetPageRect(RECT* rect) const;

  void SetOwnerDraw();
  BOOL SubclassAndOwnerDraw(HWND tabStrip);
  BOOL SubclassSheetTab(const CPropertySheet& sheet);

  /// Add a picture to the strip's image list and give it to a tab. They answer its index in the list, or -1.
  /// A mask id of -1 makes the bitmap its own mask.
  int AddTabBitmap(int index, UINT bitmapId, int maskId = -1);
  int AddTabIcon(int index, HICON icon);

 protected:
  const MessageMap& GetMessageMap() const override;
  void DrawItem(DRAWITEMSTRUCT* item) override;

 private:
  static constexpr int kNoTab = -1;

  LRESULT OnSetCurSel(WPARAM index, LPARAM);
  void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
  void OnLButtonDown(UINT flags, CPoint point);
  BOOL OnSelChanging(NMHDR* header, LRESULT* forbid);

  const CPropertySheet* FindSheet() const;
  bool ParentRefusesChange() const;
  bool HasTab(int index) const { return index >= 0 && index < GetItemCount(); }
  /// The tab `step` places on from `index`, wrapping around.
  int Neighbour(int index, int step) const;
  int GiveImage(int index, int image);
  /// Answers the width that the picture takes from the caption.
  int DrawTabImage(CDC& dc, int index, CPoint topLeft) const;
  void DrawTabCaption(CDC& dc, int index, CRect area) const;

  std::set<int> m_disabledTabs;
  /// The tab that a key or a call is asking the parent for; while it is none, the question comes from a click.
  int m_wantedTab = kNoTab;
};
