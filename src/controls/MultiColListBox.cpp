/*
 * Shows items as a grid of thumbnails and keeps the selection, the top row and the scroll bar in
 * step with the list. Changes in the number of items end in ContentChanged, which repaints and
 * refits the bar; AppendItem leaves that to a later SortItems. Moves by key, mouse and scroll bar
 * come down to SetCurSel and ScrollTo, which repaint no more than they need. Cell positions are
 * worked out from the client size and m_topRow whenever they are asked for, so a rectangle is out
 * of date once the view scrolls.
 */
#include "controls/MultiColListBox.h"

#include <oleauto.h>

#include <algorithm>

#include "controls/Frames.h"
#include "controls/SharedMemoryDC.h"
#include "mfc/DC.h"
#include "mfc/Exception.h"

namespace {

constexpr UINT kScrollBarId = 1000;

// In pixels. The selection's frame takes the place of the margin and the sunken frame, around the picture.
constexpr int kCellMargin = 1;
// 1 + 2 = 3 pixels on each side.
constexpr int kSelectionFrameWidth = kCellMargin + kDeepSunkenFrameWidth;

// Sorting and inserting share this order; a binary search under any other order would find wrong
// places.
bool SortsBefore(const std::unique_ptr<CLBItem>& first, const std::unique_ptr<CLBItem>& second) {
  return first->Compare(*second) < 0;
}

}  // namespace

const MessageMap& CMultiColListBox::GetMessageMap() const {
  static const MessageMap map{CStatic::GetMessageMap(),
                              {
                                  on::Paint(&CMultiColListBox::OnPaint),
                                  on::LButtonDown(&CMultiColListBox::OnLButtonDown),
                                  on::LButtonUp(&CMultiColListBox::OnLButtonUp),
                                  on::MouseMove(&CMultiColListBox::OnMouseMove),
                                  on::VScroll(&CMultiColListBox::OnVScroll),
                                  on::SetFocus(&CMultiColListBox::OnFocusChange),
                                  on::KillFocus(&CMultiColListBox::OnFocusChange),
                                  on::Destroy(&CMultiColListBox::OnDestroy),
                                  on::Message(WM_GETOBJECT, &CMultiColListBox::OnGetObject),
                              }};
  return map;
}

// Or the background would be painted over the scroll bar.
void CMultiColListBox::PreSubclassWindow() { ModifyStyle(0, WS_CLIPCHILDREN); }

void CMultiColListBox::OnDestroy() {
  m_scrollBar.DestroyWindow();
  Default();
}

// Items

void CMultiColListBox::AddItem(std::unique_ptr<CLBItem> item, BOOL sort) {
  // The binary search below needs a sorted list, which an unsorted addition may have left out of
  // order.
  if (sort && !m_inOrder) SortItems();
  m_inOrder = sort;
  // The upper bound puts the new item after those that compare equal, just as the stable sort
  // would leave it.
  const auto place = sort ? std::ranges::upper_bound(m_items, item, SortsBefore) : m_items.end();
  m_items.insert(place, std::move(item));
  if (m_selection == kNoItem) m_selection = 0;
  ContentChanged();
}

void CMultiColListBox::AppendItem(std::unique_ptr<CLBItem> item) {
  m_items.push_back(std::move(item));
  m_inOrder = false;
  m_appended = true;
  if (m_selection == kNoItem) m_selection = 0;
}

void CMultiColListBox::DeleteItem(int index) {
  RequireItem(index);
  m_items.erase(m_items.begin() + index);
  // With five items and the last selected, a deletion moves the selection from 4 to 3. Deleting
  // the sole item gives -1, which is kNoItem, and nothing is announced. A selection still in range
  // keeps its index, so it may now name the following item.
  if (m_selection >= GetCount()) {
    m_selection = GetCount() - 1;
    if (m_selection != kNoItem) AnnounceSelection();
  }
  ContentChanged();
}

void CMultiColListBox::ReplaceItem(int index, std::unique_ptr<CLBItem> item) {
  RequireItem(index);
  m_items[index] = std::move(item);
  // The new item moves to its sorted place, so the index may name another item afterwards.
  SortItems();
}

void CMultiColListBox::ResetContent() {
  m_selection = kNoItem;
  m_items.clear();
  ContentChanged();
}

void CMultiColListBox::SortItems() {
  std::ranges::stable_sort(m_items, SortsBefore);
  m_inOrder = true;
  // A list filled item by item is repainted and fitted once.
  if (m_appended) return ContentChanged();
  // The number of items is unchanged here, so the bar still fits and the view stays where it is.
  Invalidate();
}

int CMultiColListBox::FindItem(const CLBItem* item) const {
  const auto found = std::ranges::find(m_items, item, &std::unique_ptr<CLBItem>::get);
  return found == m_items.end() ? kNoItem : static_cast<int>(found - m_items.begin());
}

void CMultiColListBox::RequireItem(int index) const {
  if (!HasItem(index)) AfxThrowInvalidArgException();
}

void CMultiColListBox::ContentChanged() {
  m_appended = false;
  Invalidate();
  UpdateScrollBar();
}

// Selection

void CMultiColListBox::SetCurSel(int index, BOOL ensureVisible) {
  // Comes before the range check, so -1 is accepted while nothing is selected.
  if (index == m_selection) return;
  RequireItem(index);

  // Scrolling goes first: ScrollTo can move pixels only while no repaint is pending, and the cells
  // to invalidate depend on the new top row.
  if (ensureVisible) EnsureVisible(index);
  InvalidateCell(std::exchange(m_selection, index));
  InvalidateCell(index);
  AnnounceSelection();
}

void CMultiColListBox::EnsureVisible(int index) {
  const int row = index / kColumns;
  // Item 16 is in row 5. From top row 0 the clamp to 2..5 gives 2, which makes row 5 the lowest
  // one shown.
  ScrollTo(std::clamp(m_topRow, row - kVisibleRows + 1, row));
}

void CMultiColListBox::MoveTo(int index) {
  if (HasItem(index)) SetCurSel(index, TRUE);
}

void CMultiColListBox::AnnounceSelection() const {
  // Tells screen readers to ask again for the description, which is the selected item's name.
  if (m_hWnd) NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CMultiColListBox::OnGetObject(WPARAM flags, LPARAM objectId) {
  return AnswerGetObject(m_hWnd, flags, objectId);
}

HRESULT CMultiColListBox::get_accDescription(const VARIANT& child, BSTR* description) {
  if (child.vt != VT_I4 || !description) return E_INVALIDARG;
  *description = nullptr;
  if (child.lVal != CHILDID_SELF) return S_OK;

  const CLBItem* selected = GetItem(m_selection);
  *description = SysAllocString(selected ? selected->GetName() : CString());
  return *description ? S_OK : E_OUTOFMEMORY;
}

// Geometry

CSize CMultiColListBox::CellSize() const {
  // Using the system width until the bar exists keeps the cells from changing size when it is
  // made.
  const int barWidth = m_scrollBar.m_hWnd ? m_scrollBar.GetWindowRect().Width() : GetSystemMetrics(SM_CXVSCROLL);
  const CRect client = GetClientRect();
  // A client area of 215 by 203 with a 17 pixel bar gives cells of 66 by 50. The 3 pixels left
  // over at the bottom belong to no cell.
  return {std::max(client.Width() - barWidth, 0) / kColumns, client.Height() / kVisibleRows};
}

CRect CMultiColListBox::GridRect() const {
  const CSize cell = CellSize();
  return {0, 0, cell.cx * kColumns, cell.cy * kVisibleRows};
}

CRect CMultiColListBox::GetCellRect(int index) const {
  const int row = index / kColumns - m_topRow;
  // A negative index needs its own test, as -1 / 3 is 0 in C++ and would pass for row 0.
  if (index < 0 || row < 0 || row >= kVisibleRows) return {};
  const CSize cell = CellSize();
  return {CPoint(index % kColumns * cell.cx, row * cell.cy), cell};
}

int CMultiColListBox::ItemNear(CPoint point) const {
  const CSize cell = CellSize();
  if (cell.cx == 0 || cell.cy == 0) return kNoItem;
  // Clamping lets a drag that leaves the grid go on selecting along its edge. The row stays among
  // the visible ones, so dragging does not scroll.
  const int column = std::clamp<int>(point.x / cell.cx, 0, kColumns - 1);
  const int row = m_topRow + std::clamp<int>(point.y / cell.cy, 0, kVisibleRows - 1);
  const int index = row * kColumns + column;
  return HasItem(index) ? index : kNoItem;
}

// Scrolling

int CMultiColListBox::LastTopRow() const { return std::max(RowCount() - kVisibleRows, 0); }

void CMultiColListBox::UpdateScrollBar() {
  if (std::exchange(m_topRow, 0) != 0) Invalidate();
  if (!m_hWnd) return;

  // Made when first needed, as most browsers open on fewer presets than the grid shows, and a window costs as much
  // as a thumbnail. The cells leave room for it all the same.
  const bool needed = LastTopRow() > 0;
  if (!needed && !m_scrollBar.m_hWnd) return;
  // With SBS_RIGHTALIGN, the bar takes its standard width at the right edge of this rectangle
  // instead of filling it.
  if (!m_scrollBar.m_hWnd) m_scrollBar.Create(SBS_VERT | SBS_RIGHTALIGN, GetClientRect(), this, kScrollBarId);
  // The positions are top rows: 14 items fill 5 rows, so the range is 0 to 1.
  if (needed) m_scrollBar.SetScrollRange(0, LastTopRow());
  m_scrollBar.ShowWindow(needed ? SW_SHOWNA : SW_HIDE);
  m_scrollBar.SetScrollPos(0);
}

void CMultiColListBox::OnVScroll(UINT code, UINT position, CWnd*) {
  const int before = m_selection;
  Scroll(code, static_cast<int>(position));
  Default();
  // The parent is told only if paging at an end has moved the selection, not for plain scrolling.
  if (m_selection != before) SendCommandToParent(LBN_SELCHANGE);
}

/// Paging on from either end selects the item there.
void CMultiColListBox::Scroll(UINT code, int thumbPosition) {
  switch (code) {
    case SB_LINEUP: return ScrollTo(m_topRow - 1);
    case SB_LINEDOWN: return ScrollTo(m_topRow + 1);
    case SB_PAGEUP: return m_topRow == 0 ? MoveTo(0) : ScrollTo(m_topRow - kVisibleRows);
    // In an empty list this asks for item -1, which MoveTo ignores. A page that would pass the end
    // is cut short by ScrollTo.
    case SB_PAGEDOWN: return m_topRow == LastTopRow() ? MoveTo(GetCount() - 1) : ScrollTo(m_topRow + kVisibleRows);
    case SB_THUMBTRACK: return ScrollTo(thumbPosition);
    case SB_TOP: return ScrollTo(0);
    case SB_BOTTOM: return ScrollTo(LastTopRow());
  }
}

void CMultiColListBox::ScrollTo(int topRow) {
  topRow = std::clamp(topRow, 0, LastTopRow());
  if (topRow == m_topRow) return;

  // Pixels that wait to be repainted must not be moved as if they were good.
  const bool upToDate = m_hWnd && !GetUpdateRect(m_hWnd, nullptr, FALSE);
  // Going from top row 0 to 2 gives 2 rows, so cells 50 pixels high move up by 100.
  const int rows = topRow - std::exchange(m_topRow, topRow);
  const CRect grid = GridRect();
  if (upToDate) {
    // Clipping to the grid keeps the scroll bar still. Windows invalidates the uncovered strip, so
    // OnPaint draws just the rows that came into view.
    ScrollWindow(0, -rows * CellSize().cy, grid, grid);
  } else {
    InvalidateRect(grid, FALSE);
  }
  if (m_scrollBar.m_hWnd) m_scrollBar.SetScrollPos(topRow);
}

// Keyboard and mouse

BOOL CMultiColListBox::PreTranslateMessage(MSG* message) {
  const int before = m_selection;
  if (message->message != WM_KEYDOWN || !Navigate(message->wParam)) return CStatic::PreTranslateMessage(message);
  if (m_selection != before) SendCommandToParent(LBN_SELCHANGE);
  // TRUE ends the message here, or a dialog would also use the arrow keys to move between
  // controls.
  return TRUE;
}

bool CMultiColListBox::Navigate(WPARAM key) {
  const int column = m_selection % kColumns;
  const int last = GetCount() - 1;
  switch (key) {
    case VK_PRIOR: Scroll(SB_PAGEUP); break;
    case VK_NEXT: Scroll(SB_PAGEDOWN); break;
    case VK_HOME: MoveTo(0); break;
    case VK_END: MoveTo(last); break;
    // Above the first row the index is negative, and MoveTo leaves the selection alone.
    case VK_UP: MoveTo(m_selection - kColumns); break;
    // With 7 items, Down from item 4 goes to 6, not to the missing 7. Within the last row it goes
    // to the last item.
    case VK_DOWN: MoveTo(std::min(m_selection + kColumns, last)); break;
    // Left and Right stop at the row's ends: kNoItem makes MoveTo do nothing.
    case VK_LEFT: MoveTo(column > 0 ? m_selection - 1 : kNoItem); break;
    case VK_RIGHT: MoveTo(column < kColumns - 1 ? m_selection + 1 : kNoItem); break;
    default: return false;
  }
  return true;
}

void CMultiColListBox::OnLButtonDown(UINT, CPoint point) {
  SetFocus();
  const int index = ItemNear(point);
  // ItemNear also answers for points beside the grid, so a press there must be ruled out
  // separately.
  if (index == kNoItem || !GridRect().PtInRect(point)) return;
  SetCurSel(index, FALSE);
  // The capture keeps mouse moves coming outside the window, and OnMouseMove takes it as the sign
  // of a drag.
  SetCapture();
}

void CMultiColListBox::OnMouseMove(UINT, CPoint point) {
  if (!HasCapture()) return;
  if (const int index = ItemNear(point); index != kNoItem) SetCurSel(index, FALSE);
}

void CMultiColListBox::OnLButtonUp(UINT, CPoint) {
  if (HasCapture()) ReleaseCapture();
  SendCommandToParent(LBN_SELCHANGE);
}

void CMultiColListBox::OnFocusChange(CWnd*) {
  Default();
  // The focus rectangle is drawn in the selected cell alone.
  InvalidateCell(m_selection);
}

// Painting

void CMultiColListBox::InvalidateCell(int index) {
  if (const CRect cell = GetCellRect(index); !cell.IsRectEmpty()) InvalidateRect(cell, FALSE);
}

void CMultiColListBox::OnPaint() {
  CPaintDC dc(this);
  // Fills the whole client area before the clip is narrowed, so the strips beside the cells are
  // painted too.
  dc.FillSolidRect(GetClientRect(), GetSysColor(COLOR_3DFACE));
  dc.IntersectClipRect(GridRect());
  const CSharedMemoryDC thumbnails(dc);

  const int first = m_topRow * kColumns;
  // With top row 2 this covers items 6 to 17, or fewer if the list ends sooner.
  for (int index = first; index < first + kVisibleRows * kColumns && HasItem(index); ++index) {
    // Drawing an item can mean loading its file, so only what is asked for is drawn.
    if (RectVisible(dc, GetCellRect(index))) DrawCell(dc, index);
  }
}

void CMultiColListBox::DrawCell(CDC& dc, int index) const {
  const CRect cell = GetCellRect(index);
  const CRect frame = cell.Deflated(kCellMargin, kCellMargin);
  // A cell of 66 by 50 leaves 60 by 44 for the picture.
  const CRect picture = cell.Deflated(kSelectionFrameWidth, kSelectionFrameWidth);
  if (picture.IsRectEmpty()) return;

  {
    // A thumbnail of a fixed size may be larger than its cell.
    const ScopedDCState state(dc);
    // The clip ends with this block, as the frames below lie outside the picture.
    dc.IntersectClipRect(picture);
    m_items[index]->Draw(&dc, picture);
  }
  if (index != m_selection) return DrawDeepSunkenFrame(dc, frame);

  for (int inset = 0; inset < kSelectionFrameWidth; ++inset) {
    DrawFlatFrame(dc, cell.Deflated(inset, inset), GetSysColor(COLOR_HIGHLIGHT));
  }
  // Drawn last, since a focus rectangle inverts what is already there and the highlight would
  // cover it.
  if (HasFocus()) dc.DrawFocusRect(frame);
}
