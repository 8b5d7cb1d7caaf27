#include "controls/ControlColorPopup.h"

#include "controls/ColorWellButton.h"
#include "framework/Desktop.h"

CControlColorPopup::CControlColorPopup(CColorWellButton* well, const CRect& wellRect)
    : CColorPopup(well, PaletteKind::Well), m_well(well), m_wellRect(wellRect) {}

const MessageMap& CControlColorPopup::GetMessageMap() const {
  static const MessageMap map{CColorPopup::GetMessageMap(),
                              {on::Message(WM_ACTIVATE, &CControlColorPopup::OnActivate)}};
  return map;
}

BOOL CControlColorPopup::OnInitDialog() {
  CColorPopup::OnInitDialog();

  // The template's margins grow with its font, and the cells with the resolution: below the colours the palette keeps
  // the margin that its template leaves above them.
  const CRect window = GetWindowRect();
  const int frame = window.Height() - GetClientRect().Height();
  const CSize size(window.Width(), GetSwatchesBottom() + GetCellRect(0).top + frame);
  const CRect desktop = MonitorAround(m_wellRect);
  const bool fitsBelow = m_wellRect.bottom + size.cy <= desktop.bottom;
  const CPoint corner(m_wellRect.left, fitsBelow ? m_wellRect.bottom : m_wellRect.top - size.cy);
  MoveWindow(KeptBetweenSides({corner, size}, desktop));
  return FALSE;
}

BOOL CControlColorPopup::PreTranslateMessage(MSG* message) {
  const int step = message->message == WM_KEYDOWN ? ArrowStep(message->wParam, kColorColumns) : 0;
  if (step == 0) return CColorPopup::PreTranslateMessage(message);

  int cell = GetCurrentCell() == kNoCell ? 0 : GetCurrentCell() + step;
  // This palette has no row of document colours.
  if (IsDocumentCell(cell)) cell += step > 0 ? kDocumentColorCount : -kDocumentColorCount;
  if (cell >= 0 && cell < kColorCellCount) SetCurrentCell(cell);
  m_markedByKey = true;
  return TRUE;
}

void CControlColorPopup::OnOK() {
  COLORREF color = 0;
  BOOL transparent = FALSE;
  if (m_markedByKey && GetCurrentColor(color, transparent)) OnColorChosen(color, transparent);
  ClosePopup();
}

void CControlColorPopup::OnColorChosen(COLORREF color, BOOL) { m_well->SetColourNotify(color); }

void CControlColorPopup::OnColorReleased(COLORREF color) { m_well->SetColourNotify(color); }

void CControlColorPopup::ClosePopup() {
  ReleaseCapture();
  m_well->ClosePopup();
}

// Once another window is active, the palette would no longer hear of a click outside it.
LRESULT CControlColorPopup::OnActivate(WPARAM state, LPARAM) {
  if (LOWORD(state) == WA_INACTIVE && !IsEditingColor()) PostMessage(WM_COMMAND, IDCANCEL);
  return Default();
}
