#pragma once

#include <memory>
#include <vector>

#include "controls/LBItem.h"
#include "mfc/Accessible.h"
#include "mfc/Controls.h"

/// A scrolling grid of thumbnails with one selected, for a static control with WS_TABSTOP and SS_NOTIFY.
/// It sends its parent LBN_SELCHANGE when a key moves the selection and whenever the left button is released.
///
/// An index that names no item raises CInvalidArgException, except in `GetItem`. The selection is an index:
/// it stays where it is when items move.
class CMultiColListBox : public CStatic, public CAccessible {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kVisibleRows = 4;

  /// The first item becomes the selection. The view returns to the top.
  void AddItem(std::unique_ptr<CLBItem> item, BOOL sort);
  /// As `AddItem` without sorting, but neither repaints nor fits the scroll bar: `SortItems` does both for all the
  /// items appended, and must follow the last.
  void AppendItem(std::unique_ptr<CLBItem> item);
  void DeleteItem(int index);
  /// Sorts afterwards.
  void ReplaceItem(int index, std::unique_ptr<CLBItem> item);
  void ResetContent();
  /// Also needed after an item has changed how it compares.
  void SortItems();

  int GetCount() const { return static_cast<int>(m_items.size()); }
  /// Null when there is no such item.
  CLBItem* GetItem(int index) const { return HasItem(index) ? m_items[index].get() : nullptr; }
  /// -1 when the item is not in the list.
  int FindItem(const CLBItem* item) const;

  /// -1 while the list is empty.
  int GetCurSel() const { return m_selection; }
  /// The parent is not told.
  void SetCurSel(int index, BOOL ensureVisible);
  /// Scrolls as little as brings the item into view.
  void EnsureVisible(int index);

  /// Fits the scroll bar to the number of items and returns the view to the top.
  void UpdateScrollBar();
  void InvalidateItem(const CLBItem* item) { InvalidateCell(FindItem(item)); }
  void InvalidateCell(int index);
  /// In client coordinates; empty while the cell is scrolled out of view.
  CRect GetCellRect(int index) const;

  /// The name of the selected item.
  HRESULT get_accDescription(const tagVARIANT& child, BSTR* description) override;

  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  void PreSubclassWindow() override;

 private:
  static constexpr int kNoItem = -1;

  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnVScroll(UINT code, UINT position, CWnd* sender);
  void OnFocusChange(CWnd* other);
  void OnDestroy();
  LRESULT OnGetObject(WPARAM flags, LPARAM objectId);

  bool HasItem(int index) const { return index >= 0 && index < GetCount(); }
  void RequireItem(int index) const;
  int RowCount() const { return (GetCount() + kColumns - 1) / kColumns; }
  int LastTopRow() const;
  CSize CellSize() const;
  /// The part of the client area that whole cells cover.
  CRect GridRect() const;
  /// The item in the cell nearest to a client point, or -1 when that cell is empty.
  int ItemNear(CPoint point) const;

  void ContentChanged();
  void AnnounceSelection() const;
  /// Selects the item and brings it into view, when there is one.
  void MoveTo(int index);
  /// False for a key that the list does not use.
  bool Navigate(WPARAM key);
  void Scroll(UINT code, int thumbPosition = 0);
  void ScrollTo(int topRow);
  void DrawCell(CDC& dc, int index) const;

  std::vector<std::unique_ptr<CLBItem>> m_items;
  /// Lets an item be added in its place, instead of sorting all of them again.
  bool m_inOrder = true;
  /// Items were appended that are not yet painted or counted by the scroll bar.
  bool m_appended = false;
  int m_selection = kNoItem;
  int m_topRow = 0;
  CScrollBar m_scrollBar;
};
