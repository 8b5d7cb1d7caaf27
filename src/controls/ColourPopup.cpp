#include "controls/ColourPopup.h"

#include <algorithm>
#include <utility>

#include "controls/Frames.h"
#include "framework/Desktop.h"
#include "mfc/CommonDialogs.h"
#include "mfc/ScaleForDpi.h"
#include "resources/controls/ColorIds.h"

namespace {

using Cell = CColourPopup::Cell;

constexpr int kBoxSize = 18;
/// What a box needs besides its margins to show a framed swatch.
constexpr int kSmallestSwatch = 7;
constexpr int kSeparatorHeight = 2;
constexpr int kLastRow = kStandardColorRows - 1;
constexpr int kLastColumn = kColorColumns - 1;
constexpr UINT kCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

Cell CellOf(int index) { return {index / kColorColumns, index % kColorColumns}; }

int IndexOf(Cell cell) { return cell.row * kColorColumns + cell.column; }

/// Where an arrow key leads; nothing for any other key. The arrows never reach the Transparent cell.
std::optional<Cell> Neighbour(Cell from, UINT key) {
  const auto [row, column] = from;
  switch (key) {
    case VK_LEFT:
      return from.IsInGrid() ? Cell{row, (column + kLastColumn) % kColorColumns} : Cell{kLastRow, kLastColumn};
    case VK_RIGHT: return from.IsInGrid() ? Cell{row, (column + 1) % kColorColumns} : Cell{0, 0};
    case VK_UP:
      if (!from.IsInGrid()) return Cell{kLastRow, 0};
      return row == 0 ? CColourPopup::kMoreCell : Cell{row - 1, column};
    case VK_DOWN:
      if (!from.IsInGrid()) return Cell{0, 0};
      return row == kLastRow ? CColourPopup::kMoreCell : Cell{row + 1, column};
    default: return std::nullopt;
  }
}

}  // namespace

CColourPopup::CColourPopup()
    : m_colours(LoadStandardColors()),
      m_margin(ScaleForDpi(GetSystemMetrics(SM_CXEDGE))),
      m_moreText(CString::FromResource(IDS_PICKER_MORE)),
      m_transparentText(CString::FromResource(IDS_PICKER_TRANSPARENT)),
      m_font(GetNonClientMetrics().lfMessageFont) {
  const int box = std::max(ScaleForDpi(kBoxSize), 2 * m_margin + kSmallestSwatch);
  m_grid = {{m_margin, m_margin}, {box, box}, kColorColumns, kStandardColorRows};

  std::array<PALETTEENTRY, kStandardColorCount> entries;
  std::ranges::transform(m_colours, entries.begin(), [](COLORREF colour) {
    return PALETTEENTRY{GetRValue(colour), GetGValue(colour), GetBValue(colour), 0};
  });
  m_palette.CreatePalette(entries);
}

CColourPopup::CColourPopup(CPoint screenPoint, PickerColorStruct initial, CWnd* picker, const Options& options)
    : CColourPopup() {
  m_options = options;
  Create(screenPoint, initial, picker, options.moreText);
}

const MessageMap& CColourPopup::GetMessageMap() const {
  static const MessageMap map{CWnd::GetMessageMap(),
                              {
                                  on::Paint(&CColourPopup::OnPaint),
                                  on::MouseMove(&CColourPopup::OnMouseMove),
                                  on::LButtonDown(&CColourPopup::OnLButtonDown),
                                  on::LButtonUp(&CColourPopup::OnLButtonUp),
                                  on::KeyDown(&CColourPopup::OnKeyDown),
                                  on::Message(WM_ACTIVATE, &CColourPopup::OnActivate),
                                  on::Close(&CColourPopup::OnClose),
                                  on::QueryNewPalette(&CColourPopup::OnQueryNewPalette),
                                  on::PaletteChanged(&CColourPopup::OnPaletteChanged),
                              }};
  return map;
}

BOOL CColourPopup::Create(CPoint screenPoint, PickerColorStruct initial, CWnd* picker, const wchar_t* moreText) {
  m_picker = picker;
  m_initial = m_current = initial;
  if (moreText) m_moreText = moreText;

  const CString windowClass = AfxRegisterWndClass(CS_CLASSDC | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, nullptr,
                                                  static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  // The popup takes the activation, but the dialog's caption is to stay lit, without a flicker.
  CWnd& dialog = *picker->GetTopLevelParent();
  dialog.SetRedraw(FALSE);
  const BOOL created = CreateEx(0, windowClass, L"", WS_POPUP | WS_VISIBLE, CRect(screenPoint, CSize()), picker);
  if (created) dialog.SendMessage(WM_NCACTIVATE, TRUE);
  dialog.SetRedraw(TRUE);
  if (!created) return FALSE;

  SetWindowSize();
  CreateToolTips();
  if (m_options.selectInitialColour) m_chosenCell = FindCell(initial);
  SetCapture();
  return TRUE;
}

void CColourPopup::SetWindowSize() {
  CClientDC dc(this);
  const ScopedSelection font(dc, m_font);
  const CSize moreText = dc.GetTextExtent(m_moreText);
  const CSize transparentText = m_options.allowTransparent ? dc.GetTextExtent(m_transparentText) : CSize();
  const CSize grid = m_grid.Bounds().Size();
  const int right = m_margin + std::max({grid.cx, moreText.cx, transparentText.cx});

  int transparentHeight = 0;
  int moreHeight = moreText.cy + 4 * m_margin + kSeparatorHeight;
  if (m_options.allowTransparent) {
    transparentHeight = transparentText.cy + 2 * m_margin;
    moreHeight += m_margin;
  }
  m_transparentRect = {m_margin, m_margin, right, m_margin + transparentHeight};
  m_grid.origin.y = m_transparentRect.bottom;
  const int moreTop = transparentHeight + grid.cy;
  m_moreRect = {m_margin, moreTop, right, moreTop + moreHeight};

  const CSize size(right + m_margin, m_moreRect.bottom + 2 * m_margin);
  MoveWindow(KeptOnScreen({GetWindowRect().TopLeft(), size}));
}

CRect CColourPopup::KeptOnScreen(CRect window) const {
  const CRect workArea = WorkAreaUnderCursor();
  window = KeptBetweenSides(window, workArea);
  if (window.bottom > workArea.bottom) window.OffsetRect(0, -window.Height() - m_picker->GetWindowRect().Height());
  return window;
}

void CColourPopup::CreateToolTips() {
  if (!m_toolTip.Create(this)) return;
  for (int index = 0; index < m_grid.Count(); ++index) {
    const COLORREF colour = m_colours[index];
    const CString name = CString::Formatted(L"%d, %d, %d", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    m_toolTip.AddTool(this, name, m_grid.CellRect(index), index + 1);
  }
}

Cell CColourPopup::FindCell(PickerColorStruct colour) const {
  if (colour.transparent) return kTransparentCell;
  const auto found = std::ranges::find(m_colours, colour.colour);
  return found == m_colours.end() ? kMoreCell : CellOf(static_cast<int>(found - m_colours.begin()));
}

CRect CColourPopup::GetCellRect(Cell cell) const {
  if (cell == kMoreCell) return m_moreRect;
  if (cell == kTransparentCell) return m_transparentRect;
  return cell.IsInGrid() ? m_grid.CellRect(IndexOf(cell)) : CRect();
}

Cell CColourPopup::CellAt(CPoint point) const {
  if (m_transparentRect.PtInRect(point)) return kTransparentCell;
  if (const std::optional<int> index = m_grid.CellAt(point)) return CellOf(*index);
  return m_moreRect.PtInRect(point) ? kMoreCell : kNoCell;
}

void CColourPopup::ChangeSelection(Cell cell) {
  InvalidateRect(GetCellRect(std::exchange(m_currentCell, cell)), FALSE);
  InvalidateRect(GetCellRect(cell), FALSE);

  m_current.transparent = cell == kTransparentCell;
  if (cell.IsInGrid()) m_current.colour = m_colours[IndexOf(cell)];
  const PickerColorStruct underCursor = cell == kMoreCell ? PickerColorStruct{m_initial.colour, FALSE} : m_current;
  m_picker->SendMessage(WM_PICKER_SELCHANGE, underCursor.AsParam());
}

void CColourPopup::EndSelection(UINT message) {
  ReleaseCapture();
  DestroyWindow();

  PickerColorStruct result = m_initial;
  if (message == WM_PICKER_SELENDOK) result = m_currentCell == kMoreCell ? AskForColour() : m_current;
  m_picker->SendMessage(message, result.AsParam());
}

PickerColorStruct CColourPopup::AskForColour() const {
  CColorDialog dialog(m_initial.colour, CC_FULLOPEN | CC_ANYCOLOR, m_picker);
  return dialog.DoModal() == IDOK ? PickerColorStruct{dialog.GetColor(), FALSE} : m_initial;
}

void CColourPopup::OnPaint() {
  CPaintDC dc(this);
  // The window class has one DC for all its windows.
  const ScopedDCState state(dc);
  if (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) {
    dc.SelectPalette(m_palette, FALSE);
    dc.RealizePalette();
  }
  dc.SelectObject(m_font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));

  dc.FillSolidRect(GetClientRect(), GetSysColor(COLOR_3DFACE));
  for (int index = 0; index < m_grid.Count(); ++index) {
    if (RectVisible(dc, m_grid.CellRect(index))) DrawGridCell(dc, CellOf(index));
  }
  DrawMoreCell(dc);
  if (m_options.allowTransparent) DrawTransparentCell(dc);
  dc.DrawEdge(GetClientRect(), EDGE_RAISED, BF_RECT);
}

void CColourPopup::DrawGridCell(CDC& dc, Cell cell) const {
  const CRect box = GetCellRect(cell);
  if (cell == m_currentCell) {
    dc.DrawEdge(box, BDR_RAISEDINNER, BF_RECT);
  } else if (cell == m_chosenCell) {
    dc.FillSolidRect(box, GetSysColor(COLOR_3DHILIGHT));
    dc.DrawEdge(box, BDR_SUNKENINNER, BF_RECT);
  }

  const COLORREF colour = m_colours[IndexOf(cell)];
  const CRect swatch = box.Deflated(m_margin + 1, m_margin + 1);
  dc.FillRect(swatch, CBrush(PALETTERGB(GetRValue(colour), GetGValue(colour), GetBValue(colour))));
  DrawFlatFrame(dc, swatch, GetSysColor(COLOR_3DSHADOW));
}

void CColourPopup::DrawMoreCell(CDC& dc) const {
  const CRect separator = m_moreRect.Deflated(2 * m_margin, 0).Moved(0, m_margin + 1);
  dc.FillSolidRect(separator.left, separator.top, separator.Width(), 1, GetSysColor(COLOR_3DSHADOW));
  dc.FillSolidRect(separator.left, separator.top + 1, separator.Width(), 1, GetSysColor(COLOR_3DHILIGHT));

  CRect button = m_moreRect;
  button.top += 2 * m_margin + kSeparatorHeight;
  if (m_currentCell == kMoreCell) dc.DrawEdge(button, BDR_RAISEDINNER, BF_RECT);
  dc.DrawText(m_moreText, button, kCentredLine);
}

void CColourPopup::DrawTransparentCell(CDC& dc) const {
  CRect button = m_transparentRect;
  button.bottom -= m_margin;
  if (m_currentCell == kTransparentCell) {
    dc.DrawEdge(button, BDR_RAISEDINNER, BF_RECT);
  } else if (m_chosenCell == kTransparentCell) {
    dc.DrawEdge(button, EDGE_SUNKEN, BF_RECT);
  }
  dc.DrawText(m_transparentText, CRect(m_transparentRect), kCentredLine);
}

BOOL CColourPopup::PreTranslateMessage(MSG* message) {
  // The tools are fixed, so the plain relay will do.
  m_toolTip.CToolTipCtrl::RelayEvent(message);
  if (message->message != WM_KEYDOWN || message->wParam != VK_ESCAPE) return CWnd::PreTranslateMessage(message);
  EndSelection(WM_PICKER_SELENDCANCEL);
  return TRUE;
}

void CColourPopup::OnMouseMove(UINT, CPoint point) {
  const Cell cell = CellAt(point);
  if (cell != kNoCell && cell != m_currentCell) ChangeSelection(cell);
}

void CColourPopup::OnLButtonDown(UINT flags, CPoint point) {
  // After an opening by key there is no release to wait for, and this click must count.
  m_options.ignoreFirstButtonUp = false;
  OnMouseMove(flags, point);
}

void CColourPopup::OnLButtonUp(UINT, CPoint point) {
  if (std::exchange(m_options.ignoreFirstButtonUp, false)) return;
  EndSelection(GetClientRect().PtInRect(point) ? WM_PICKER_SELENDOK : WM_PICKER_SELENDCANCEL);
}

void CColourPopup::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_RETURN) {
    EndSelection(WM_PICKER_SELENDOK);
  } else if (key == VK_ESCAPE) {
    EndSelection(WM_PICKER_SELENDCANCEL);
  } else if (const std::optional<Cell> next = Neighbour(m_currentCell, key)) {
    ChangeSelection(*next);
  } else {
    Default();
  }
}

// Once another window is active, the popup would no longer hear of a click outside it.
LRESULT CColourPopup::OnActivate(WPARAM state, LPARAM) {
  if (LOWORD(state) == WA_INACTIVE) PostMessage(WM_CLOSE);
  return Default();
}

void CColourPopup::OnClose() { EndSelection(WM_PICKER_SELENDCANCEL); }

BOOL CColourPopup::OnQueryNewPalette() {
  Invalidate();
  return Default() != 0;
}

void CColourPopup::OnPaletteChanged(CWnd* cause) {
  if (cause != this) Invalidate();
}
