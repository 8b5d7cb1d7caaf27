/*
 * Keeps a set of disabled tab indexes and steers the selection around it, whatever starts the
 * change. Arrow keys and `EnableTab` look for an enabled tab and go through `SelectTab`, which
 * asks first, then moves the selection, then tells the parent. A click goes through the common
 * control, whose TCN_SELCHANGING is reflected back here and judged by the tab under the pointer.
 * TCM_SETCURSEL is intercepted too, so that a step onto a disabled tab goes on to an enabled one.
 * Owner drawing reads the same set.
 */
#include "framework/TabCtrlEx.h"

#include <cstdlib>
#include <memory>

#include "mfc/DC.h"
#include "mfc/ScopedValue.h"

namespace {

// Around the page area, in pixels.
constexpr int kPageLeftMargin = 2;
constexpr int kPageFarMargin = 4;
constexpr int kPageTopMargin = 1;
constexpr int kTabRowsMargin = 3;
constexpr int kEmptyStripHeight = 21;

// Inside an owner-drawn tab, in pixels.
constexpr int kSelectedIndent = 7;
constexpr int kSelectedImageDrop = 3;
constexpr int kSelectedJoinHeight = 2;
constexpr int kUnselectedIndent = 4;
constexpr int kUnselectedDrop = 2;
constexpr int kImageGap = 2;

}  // namespace

const MessageMap& CTabCtrlEx::GetMessageMap() const {
  static const MessageMap map{CTabCtrl::GetMessageMap(),
                              {
                                  on::Message(TCM_SETCURSEL, &CTabCtrlEx::OnSetCurSel),
                                  on::KeyDown(&CTabCtrlEx::OnKeyDown),
                                  on::LButtonDown(&CTabCtrlEx::OnLButtonDown),
                                  on::ReflectedNotify(TCN_SELCHANGING, &CTabCtrlEx::OnSelChanging),
                              }};
  return map;
}

BOOL CTabCtrlEx::IsTabEnabled(int index) const { return HasTab(index) && !m_disabledTabs.contains(index); }

BOOL CTabCtrlEx::EnableTab(int index, BOOL enable) {
  if (!HasTab(index)) return FALSE;
  // The negations bring both sides to true or false, since a BOOL may be any nonzero value.
  if (!IsTabEnabled(index) == !enable) return TRUE;

  if (enable) {
    m_disabledTabs.erase(index);
  } else {
    if (index == GetCurSel()) {
      // `index` still counts as enabled here, so the search comes back to it when there is no
      // other. With tabs 0 to 2, tab 2 current and tab 0 disabled, it finds 1.
      const int next = FindEnabledTab(Neighbour(index, 1), TRUE);
      if (next == kNoTab || next == index) return FALSE;
      SelectTab(next);
    }
    m_disabledTabs.insert(index);
  }
  InvalidateRect(GetItemRect(index));
  return TRUE;
}

void CTabCtrlEx::SelectTab(int index) {
  if (!HasTab(index) || !CanLeaveCurrentPage()) return;
  {
    // `OnSelChanging` reads this while the parent is being asked. The scope ends before the
    // selection moves, so that a later click is judged by the pointer again.
    const ScopedValue wanted(m_wantedTab, index);
    if (ParentRefusesChange()) return;
  }
  // The control sends no notifications for TCM_SETCURSEL, so the parent learns of the change from
  // the next line.
  SetCurSel(index);
  SendNotifyToParent(TCN_SELCHANGE);
}

int CTabCtrlEx::FindEnabledTab(int start, BOOL forward) const {
  // Distance 0 is `start` itself. Each tab is tried once, and an empty strip ends the search at
  // once.
  for (int distance = 0; distance < GetItemCount(); ++distance) {
    const int index = Neighbour(start, forward ? distance : -distance);
    if (IsTabEnabled(index)) return index;
  }
  return kNoTab;
}

int CTabCtrlEx::Neighbour(int index, int step) const {
  const int count = GetItemCount();
  // A C++ remainder keeps the sign of the dividend: with 4 tabs, one back from 0 gives -1, and
  // adding 4 makes it 3.
  return count == 0 ? kNoTab : ((index + step) % count + count) % count;
}

BOOL CTabCtrlEx::CanLeaveCurrentPage(int page) const {
  const CPropertySheet* sheet = FindSheet();
  if (!sheet) return TRUE;
  // Puts to the page the question that a sheet asks before it turns away from it; a nonzero answer
  // keeps the page active.
  PSHNOTIFY question{{sheet->m_hWnd, static_cast<UINT_PTR>(sheet->GetDlgCtrlID()), PSN_KILLACTIVE}, 0};
  return CWnd(sheet->GetPage(page)).SendPointer(WM_NOTIFY, question.hdr.idFrom, &question) == 0;
}

// The common control asks the parent before a click moves it; a key or a call has to ask in the same way, or the
// page would be left unchecked. A property sheet has been asked through its page already.
bool CTabCtrlEx::ParentRefusesChange() const { return !FindSheet() && SendNotifyToParent(TCN_SELCHANGING) != 0; }

const CPropertySheet* CTabCtrlEx::FindSheet() const {
  // A parent that has no permanent C++ object gives null, and the strip then counts as standing
  // outside a sheet.
  return dynamic_cast<const CPropertySheet*>(FromHandlePermanent(::GetParent(m_hWnd)));
}

LRESULT CTabCtrlEx::OnSetCurSel(WPARAM index, LPARAM) {
  const int target = static_cast<int>(index);
  if (!m_disabledTabs.contains(target)) return Default();

  // A step to a neighbour, or between the ends, goes on in its direction. A jump is refused.
  const int current = GetCurSel();
  const int step = target - current;
  const int distance = std::abs(step);
  // From tab 1 to tab 3 the distance is 2, which is neither one step nor equal to either index, so
  // the call is refused.
  if (distance != 1 && distance != target && distance != current) return kNoTab;
  // With five tabs, 4 to 0 is a step of -4 and searches forward from 0, while 0 to 4 is a step of
  // 4 and searches backward from 4.
  const int found = FindEnabledTab(target, step == 1 || step < -1);
  if (found == kNoTab) return kNoTab;
  // `found` is enabled, so this second message passes the test at the top and reaches the control.
  SetCurSel(found);
  return 0;
}

void CTabCtrlEx::OnKeyDown(UINT key, UINT, UINT) {
  const bool forward = key == VK_RIGHT || key == VK_DOWN;
  if (!forward && key != VK_LEFT && key != VK_UP) {
    Default();
    return;
  }
  // The next tab that can be chosen, wherever the pointer rests.
  const int next = FindEnabledTab(Neighbour(GetCurSel(), forward ? 1 : -1), forward);
  // When the current tab is the only enabled one, the search returns to it and no change is
  // announced. `SelectTab` turns kNoTab away.
  if (next != GetCurSel()) SelectTab(next);
}

void CTabCtrlEx::OnLButtonDown(UINT, CPoint) {
  // A box that refuses its entry keeps the focus, and the user on its page.
  SetFocus();
  if (HasFocus()) Default();
}

BOOL CTabCtrlEx::OnSelChanging(NMHDR*, LRESULT* forbid) {
  // The notification does not say which tab is wanted: a click wants the one under the pointer.
  int index = m_wantedTab;
  if (index == kNoTab) {
    // GetMessagePos answers in screen coordinates, while HitTest wants the strip's own.
    CPoint click(static_cast<LPARAM>(GetMessagePos()));
    ScreenToClient(&click);
    index = HitTest(click);
  }

  // The tab is tested first, so that no page is asked to leave for a tab that cannot be chosen.
  const bool refused = index != kNoTab && !(IsTabEnabled(index) && CanLeaveCurrentPage());
  *forbid = refused || index == kNoTab;
  return refused;
}

void CTabCtrlEx::GetPageRect(RECT* rect) const {
  // Two rows of 20 pixels make a strip of 43, and the page begins one pixel below that. Without
  // tabs there is no item to measure, so a fixed height stands in.
  const int stripHeight = HasTab(0) ? GetItemRect(0).Height() * GetRowCount() + kTabRowsMargin : kEmptyStripHeight;
  const CRect whole = GetWindowRect();
  *rect = CRect(whole.left + kPageLeftMargin, whole.top + stripHeight + kPageTopMargin, whole.right - kPageFarMargin,
                whole.bottom - kPageFarMargin);
}

void CTabCtrlEx::SetOwnerDraw() { ModifyStyle(0, TCS_OWNERDRAWFIXED); }

BOOL CTabCtrlEx::SubclassAndOwnerDraw(HWND tabStrip) {
  // A strip that this object is already attached to is not subclassed a second time.
  if (!tabStrip || (tabStrip != m_hWnd && !SubclassWindow(tabStrip))) return FALSE;
  SetOwnerDraw();
  return TRUE;
}

BOOL CTabCtrlEx::SubclassSheetTab(const CPropertySheet& sheet) { return SubclassAndOwnerDraw(sheet.GetTabControl()); }

int CTabCtrlEx::AddTabBitmap(int index, UINT bitmapId, int maskId) {
  CBitmap picture;
  CBitmap mask;
  // All this comes before the add, so that a bad index or a bitmap that cannot be loaded leaves
  // the list as it was.
  if (!HasTab(index) || !GetImageList() || !picture.LoadBitmap(bitmapId) ||
      !mask.LoadBitmap(maskId < 0 ? bitmapId : maskId)) {
    return -1;
  }
  return GiveImage(index, ImageList_Add(GetImageList(), picture, mask));
}

int CTabCtrlEx::AddTabIcon(int index, HICON icon) {
  if (!HasTab(index) || !GetImageList()) return -1;
  return GiveImage(index, ImageList_AddIcon(GetImageList(), icon));
}

// A failed add arrives as -1 and is passed on without touching the tab.
int CTabCtrlEx::GiveImage(int index, int image) { return image >= 0 && SetItemImage(index, image) ? image : -1; }

void CTabCtrlEx::DrawItem(DRAWITEMSTRUCT* item) {
  if (item->CtlType != ODT_TAB) return;
  CDC dc(item->hDC);
  const ScopedDCState state(dc);
  const int index = static_cast<int>(item->itemID);
  const bool selected = item->itemState & ODS_SELECTED;

  CRect area = item->rcItem;
  if (selected) {
    // Joins the tab to its page.
    dc.FillSolidRect(CRect(area.left + 1, area.bottom - kSelectedJoinHeight, area.right - 1, area.bottom),
                     GetSysColor(COLOR_BTNFACE));
    area.left += kSelectedIndent;
  } else {
    area.left += kUnselectedIndent;
    area.top += kUnselectedDrop;
  }

  dc.SetBkMode(TRANSPARENT);
  area.left += DrawTabImage(dc, index, CPoint(area.left, area.top + (selected ? kSelectedImageDrop : 0)));
  DrawTabCaption(dc, index, area);
}

int CTabCtrlEx::DrawTabImage(CDC& dc, int index, CPoint topLeft) const {
  const int image = GetItemImage(index);
  int width = 0;
  int height = 0;
  if (image < 0 || !ImageList_GetIconSize(GetImageList(), &width, &height)) return 0;

  if (IsTabEnabled(index)) {
    ImageList_Draw(GetImageList(), image, dc, topLeft.x, topLeft.y, ILD_TRANSPARENT);
  } else {
    // DrawState can grey an icon but not an entry of an image list, so an icon is made for this
    // one call. The caller of ImageList_GetIcon has to destroy it.
    const std::unique_ptr<HICON__, decltype(&DestroyIcon)> icon(ImageList_GetIcon(GetImageList(), image, ILD_NORMAL),
                                                                DestroyIcon);
    DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon.get()), 0, topLeft.x, topLeft.y, width, height,
               DST_ICON | DSS_DISABLED);
  }
  return width + kImageGap;
}

void CTabCtrlEx::DrawTabCaption(CDC& dc, int index, CRect area) const {
  constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER;
  const CString caption = GetItemText(index);
  const bool enabled = IsTabEnabled(index);
  // The light copy, one pixel right and down, makes the grey text look engraved. It has to be
  // drawn first, or it would cover the text.
  if (!enabled) {
    dc.SetTextColor(GetSysColor(COLOR_3DHILIGHT));
    dc.DrawText(caption, area.Moved(1, 1), kFormat);
  }
  dc.SetTextColor(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  dc.DrawText(caption, area, kFormat);
}
