#include "controls/SListBox.h"

#include <algorithm>

#include "framework/Desktop.h"
#include "mfc/DC.h"

namespace {

constexpr int kNoItem = -1;
constexpr UINT kLastToolId = 0xFFFF;
constexpr int kTextMargin = 4;
/// From the item's corner to the tip's, so that the tip's text covers the item's.
constexpr CSize kTipOffset(-1, -2);
/// Marks a tool that is not a button; the tooltip never sees this bit.
constexpr UINT kToolIsNotButton = 0x40000000;

std::string ToAnsi(const CString& text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(size, '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), size, nullptr, nullptr);
  return narrow;
}

}  // namespace

const MessageMap& CSListBox::GetMessageMap() const {
  static const MessageMap map{CListBox::GetMessageMap(),
                              {
                                  on::NotifyRange(TTN_NEEDTEXTW, 0, kLastToolId, &CSListBox::OnNeedText),
                                  on::NotifyRange(TTN_NEEDTEXTA, 0, kLastToolId, &CSListBox::OnNeedText),
                              }};
  return map;
}

int CSListBox::ItemFromPoint(CPoint point) const {
  if (!GetClientRect().PtInRect(point)) return kNoItem;
  for (int index = 0, count = GetCount(); index < count; ++index) {
    CRect item;
    GetItemRect(index, item);
    if (item.PtInRect(point)) return index;
  }
  return kNoItem;
}

int CSListBox::GetItemTextRect(int index, RECT* rect) const {
  const int result = GetItemRect(index, rect);
  if (result == LB_ERR || GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) return result;

  if (const CString text = GetText(index); !text.IsEmpty()) {
    const CClientDC dc(this);
    const ScopedSelection font(dc, GetFont());
    rect->right = std::max(rect->right, rect->left + dc.GetTextExtent(text).cx + kTextMargin);
  }
  return result;
}

BOOL CSListBox::GetTipRect(int index, RECT* rect) const {
  if (index == kNoItem) return FALSE;
  CRect item;
  CRect tip;
  GetItemRect(index, item);
  GetItemTextRect(index, tip);
  if (tip == item) return FALSE;

  tip.OffsetRect(-ScrolledPixels(), 0);
  ClientToScreen(tip);
  *rect = KeptBetweenSides(tip, WorkAreaUnderCursor());
  return TRUE;
}

int CSListBox::ScrolledPixels() const {
  int minimum = 0;
  int maximum = 0;
  GetScrollRange(m_hWnd, SB_HORZ, &minimum, &maximum);
  if (minimum >= maximum) return 0;
  return (GetScrollPos(m_hWnd, SB_HORZ) - minimum) * GetHorizontalExtent() / (maximum - minimum);
}

INT_PTR CSListBox::OnToolHitTest(CPoint point, TOOLINFOW* tool) const {
  const int index = ItemFromPoint(point);
  CRect tip;
  if (!GetTipRect(index, tip)) return kNoItem;

  ScreenToClient(tip);
  tool->uFlags = TTF_TRANSPARENT | kToolIsNotButton;
  tool->hwnd = m_hWnd;
  tool->uId = index;
  tool->rect = tip;
  tool->lpszText = LPSTR_TEXTCALLBACKW;
  return index;
}

BOOL CSListBox::PreTranslateMessage(MSG* message) {
  if (!m_toolTip.m_hWnd) {
    // An ampersand in an item is no mnemonic.
    m_toolTip.Create(this, TTS_NOPREFIX);
    m_toolTip.SetFont(GetFont());
  }
  m_toolTip.RelayEvent(this, message);
  return CListBox::PreTranslateMessage(message);
}

BOOL CSListBox::OnNeedText(UINT index, NMHDR* header, LRESULT*) {
  if (CRect tip; GetTipRect(static_cast<int>(index), tip)) m_toolTip.PlaceAt(tip.TopLeft() + kTipOffset);

  m_tipText = GetText(static_cast<int>(index));
  if (header->code == TTN_NEEDTEXTW) {
    reinterpret_cast<NMTTDISPINFOW*>(header)->lpszText = m_tipText.GetBuffer();
  } else {
    m_narrowTipText = ToAnsi(m_tipText);
    reinterpret_cast<NMTTDISPINFOA*>(header)->lpszText = m_narrowTipText.data();
  }
  return TRUE;
}
