/*
 * Draws and runs a vertical tab strip as an owner-painted static control. AddTab measures each
 * caption and appends a rectangle above the last, moving m_nextBottom upwards; once that passes
 * the top of the client area, Squeeze lays the tabs out again with overlaps. Clicks and arrow keys
 * both end in Choose, which asks the parent, changes m_current and reports it, whereas SetCurSelID
 * changes m_current silently. Painting reads only the stored rectangles and m_current, so code
 * that changes either must also invalidate the window.
 */
#include "framework/VerticalTab.h"

#include <algorithm>
#include <cwchar>

#include "framework/Desktop.h"
#include "mfc/DC.h"
#include "mfc/Exception.h"
#include "mfc/ScaleForDpi.h"

namespace {

// GDI can turn only scalable fonts, so this TrueType face replaces whatever face the description
// names.
constexpr wchar_t kFace[] = L"Arial";
constexpr int kReadingUpwards = 900;  // Tenths of a degree.
constexpr int kFallbackFontDialogUnits = 8;

// In pixels.
constexpr int kCaptionPadding = 14;
constexpr int kTabGap = 1;
constexpr int kUnselectedIndent = 3;
constexpr int kCornerRadius = 5;
constexpr int kFocusInset = 4;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

/// White, unless the dialog is so pale that white would not show where a tab ends and which one is current.
COLORREF LitEdgeColor() {
  // Green alone is tested as a measure of brightness: a face with green 212 gets white, one with
  // 240 the shadow color, and exactly 0xE0 still gets white.
  constexpr BYTE kPalestFace = 0xE0;
  return GetGValue(GetSysColor(COLOR_BTNFACE)) > kPalestFace ? GetSysColor(COLOR_BTNSHADOW) : kWhite;
}

CFont UpwardFont(LOGFONTW description) {
  description.lfEscapement = kReadingUpwards;
  std::wcscpy(description.lfFaceName, kFace);
  return CFont(description);
}

void DrawLine(CDC& dc, COLORREF color, CPoint from, CPoint to) {
  const CPen pen(PS_SOLID, 1, color);
  const ScopedSelection selection(dc, pen);
  dc.MoveTo(from);
  dc.LineTo(to);
}

void DrawArc(CDC& dc, COLORREF color, const CRect& box, CPoint from, CPoint to) {
  const CPen pen(PS_SOLID, 1, color);
  const ScopedSelection selection(dc, pen);
  dc.Arc(box, from, to);
}

/// A raised outline, rounded on the left and open on the right.
void DrawOutline(CDC& dc, const CRect& tab) {
  const COLORREF lit = LitEdgeColor();
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const int straightLeft = tab.left + kCornerRadius;
  // An arc is a quarter of an ellipse, so its box is twice the radius: 10 by 10 pixels for a
  // radius of 5.
  const CSize cornerSize(2 * kCornerRadius, 2 * kCornerRadius);
  const CRect topCorner(tab.TopLeft(), cornerSize);
  const CRect bottomCorner(CPoint(tab.left, tab.bottom - cornerSize.cy), cornerSize);
  const CPoint topOfSide(tab.left, tab.top + kCornerRadius - 1);
  const CPoint bottomOfSide(tab.left, tab.bottom - kCornerRadius);
  // The corner of the box, not a point on the curve. Arc uses its end points only as directions
  // from the center, so this one cuts the bottom corner halfway, where the lit edge turns into
  // shadow.
  const CPoint midBottomCorner(tab.left, tab.bottom);

  DrawLine(dc, lit, {straightLeft, tab.top}, {tab.right, tab.top});
  // Arc runs counterclockwise by default, so each corner goes from top to side or from side to
  // bottom; swapping the points would draw the other three quarters.
  DrawArc(dc, lit, topCorner, {straightLeft, tab.top}, topOfSide);
  DrawLine(dc, lit, topOfSide, bottomOfSide);
  DrawArc(dc, lit, bottomCorner, bottomOfSide, midBottomCorner);
  DrawArc(dc, shadow, bottomCorner, midBottomCorner, {straightLeft, tab.bottom});
  DrawLine(dc, shadow, {straightLeft, tab.bottom - 1}, {tab.right, tab.bottom - 1});
  DrawLine(dc, kBlack, {straightLeft, tab.bottom}, {tab.right, tab.bottom});
}

}  // namespace

CVerticalTab::CVerticalTab() : m_font(UpwardFont(GetNonClientMetrics().lfMenuFont)) {}

const MessageMap& CVerticalTab::GetMessageMap() const {
  static const MessageMap map{CStatic::GetMessageMap(),
                              {
                                  on::Paint(&CVerticalTab::OnPaint),
                                  on::LButtonDown(&CVerticalTab::OnLButtonDown),
                                  on::KeyDown(&CVerticalTab::OnKeyDown),
                                  on::SetFocus(&CVerticalTab::OnFocusChange),
                                  on::KillFocus(&CVerticalTab::OnFocusChange),
                                  on::GetDlgCode(&CVerticalTab::OnGetDlgCode),
                              }};
  return map;
}

BOOL CVerticalTab::PreCreateWindow(CREATESTRUCTW& creation) {
  m_showOnFirstTab = creation.style & WS_VISIBLE;
  // The strip stays hidden while it has no tabs. The wish to be visible is kept in
  // m_showOnFirstTab, and the first AddTab carries it out.
  creation.style = (creation.style & ~WS_VISIBLE) | SS_NOTIFY;
  return CStatic::PreCreateWindow(creation);
}

// Without SS_NOTIFY a static control lets clicks through to its parent.
void CVerticalTab::PreSubclassWindow() { ModifyStyle(0, SS_NOTIFY); }

void CVerticalTab::AddTab(int id, UINT captionId) {
  // Made here and not in the constructor, because the fallback is sized in dialog units and needs
  // the parent window.
  if (!m_font) CreateFallbackFont();
  const CRect client = GetClientRect();
  // The extra gap puts the first tab's bottom one pixel below the client area.
  if (m_tabs.empty()) m_nextBottom = client.Height() + kTabGap;
  if (std::exchange(m_showOnFirstTab, false)) ShowWindow(SW_SHOW);

  const CString caption = CString::FromResource(captionId);
  const CClientDC dc(this);
  const ScopedSelection font(dc, m_font);
  const CSize extent = dc.GetTextExtent(caption);
  const CRect rect(client.left, m_nextBottom - extent.cx - ScaleForDpi(kCaptionPadding), client.Width(), m_nextBottom);
  m_tabs.push_back({id, caption, rect, extent});

  m_nextBottom = rect.top - kTabGap;
  // m_nextBottom keeps counting as if nothing had been squeezed, so after each further tab Squeeze
  // still knows the full overflow.
  if (m_nextBottom < client.top) Squeeze();
  Invalidate();
}

void CVerticalTab::CreateFallbackFont() {
  // Mapping 100 units and scaling down afterwards loses less to rounding than mapping 8 directly:
  // 163 pixels give 163 * 8 / 100 = 13.
  constexpr int kSampleUnits = 100;
  CRect sample(0, 0, 0, kSampleUnits);
  MapDialogRect(::GetParent(m_hWnd), sample);

  LOGFONTW description{};
  description.lfHeight = sample.Height() * kFallbackFontDialogUnits / kSampleUnits;
  description.lfWeight = FW_NORMAL;
  description.lfPitchAndFamily = FF_SWISS;
  m_font = UpwardFont(description);
}

/// Lets the tabs overlap evenly, so that the first stays at the bottom and the last ends at the top.
void CVerticalTab::Squeeze() {
  const CRect client = GetClientRect();
  const int last = GetTabCount() - 1;
  // A single tab has no neighbor to overlap and would make the division below divide by zero, so
  // it takes the whole strip.
  if (last == 0) {
    m_tabs.front().rect = client;
    return;
  }

  m_tabs.back().rect.MoveToXY(client.left, client.top);
  // The overflow is shared among the gaps between tabs. With a client height of 100 and three tabs
  // of 40, m_nextBottom ends at -22, so overlap is 11; the middle tab moves to 60 + 11 - 40 = 31
  // and the last one to 0.
  const int overlap = (client.top - m_nextBottom) / last;
  int top = client.bottom - m_tabs.front().rect.Height();
  for (int index = 1; index < last; ++index) {
    CRect& rect = m_tabs[index].rect;
    top += overlap - rect.Height();
    rect.MoveToXY(client.left, top);
  }
}

void CVerticalTab::SetCurSelID(int id) {
  // Takes an id, while m_current is an index; of tabs with the same id the lowest one wins.
  const auto found = std::ranges::find(m_tabs, id, &Tab::id);
  m_current = found == m_tabs.end() ? -1 : static_cast<int>(found - m_tabs.begin());
  Invalidate();
}

const CVerticalTab::Tab& CVerticalTab::TabAt(int index) const {
  if (index < 0 || index >= GetTabCount()) AfxThrowInvalidArgException();
  return m_tabs[index];
}

// The parent is asked first, as a tab control asks it, so that the page of the present tab may keep the user.
void CVerticalTab::Choose(int index) {
  // The parent is asked only about a real change to an existing tab, because the tests before
  // SendNotifyToParent cut the condition short.
  if (index < 0 || index >= GetTabCount() || index == m_current || SendNotifyToParent(TCN_SELCHANGING) != 0) return;
  // Set before TCN_SELCHANGE goes out, so that a handler calling GetCurSel sees the new tab.
  m_current = index;
  Invalidate();
  SendNotifyToParent(TCN_SELCHANGE);
}

void CVerticalTab::OnLButtonDown(UINT, CPoint point) {
  // A box that refuses its entry keeps the focus, and the user with it.
  SetFocus();
  if (!HasFocus()) return;
  const auto hit = std::ranges::find_if(m_tabs, [point](const Tab& tab) { return tab.rect.PtInRect(point); });
  // A click beside the tabs gives the end position, which equals the tab count, and Choose ignores
  // it.
  Choose(static_cast<int>(hit - m_tabs.begin()));
}

void CVerticalTab::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_UP) {
    // Indexes grow upwards, so Up means the next tab. There is no wrapping: Choose ignores a step
    // past either end.
    Choose(m_current + 1);
  } else if (key == VK_DOWN) {
    Choose(m_current - 1);
  } else {
    Default();
  }
}

void CVerticalTab::OnFocusChange(CWnd*) {
  // Focus shows only as the rectangle DrawTab puts on the current tab, so gaining or losing it
  // needs a repaint.
  Default();
  Invalidate();
}

// Otherwise the dialog would use the arrow keys to move between controls, and OnKeyDown would not
// see them.
UINT CVerticalTab::OnGetDlgCode() { return DLGC_WANTARROWS; }

void CVerticalTab::OnPaint() {
  CPaintDC dc(this);
  const ScopedSelection font(dc, m_font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));

  // Only the tabs are painted: above them, the edge of the page shows through.
  for (int index = GetTabCount() - 1; index >= 0; --index) {
    if (index != m_current) DrawTab(dc, index);
  }
  if (m_current >= 0 && m_current < GetTabCount()) DrawTab(dc, m_current);
}

void CVerticalTab::DrawTab(CDC& dc, int index) const {
  const Tab& tab = m_tabs[index];
  const bool current = index == m_current;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  CRect rect = tab.rect;
  // Filled before the indent is applied, so that the strip left of an unselected tab is cleared
  // too.
  dc.FillSolidRect(rect, face);
  if (!current) rect.left += kUnselectedIndent;

  DrawOutline(dc, rect);
  // Rotated text starts at its lower end and runs up. With a height of 94 and a caption 80 long,
  // it starts at top + 87 and ends at top + 7, leaving 7 pixels at both ends.
  dc.TextOut(rect.left + (rect.Width() - tab.extent.cy) / 2, rect.top + (rect.Height() + tab.extent.cx) / 2,
             tab.caption);
  // The current tab runs into the page; the others end at the page's lit edge.
  DrawLine(dc, current ? face : LitEdgeColor(), {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom});
  if (current && HasFocus()) dc.DrawFocusRect(rect.Deflated(kFocusInset, kFocusInset));
}
