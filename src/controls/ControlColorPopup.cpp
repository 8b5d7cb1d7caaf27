#include "controls/ControlColorPopup.h"

#include "controls/ColorWellButton.h"
#include "framework/Desktop.h"

namespace {

/// The frame, the margins and the gap between the standard and the custom colours.
constexpr int kHeightBesidesSwatches = 28;

}  // namespace

CControlColorPopup::CControlColorPopup(CColorWellButton* well, const CRect& wellRect)
    : CColorPopup(well, PaletteKind::Well), m_well(well), m_wellRect(wellRect) {}

const MessageMap& CControlColorPopup::GetMessageMap() const {
  static const MessageMap map{CColorPopup::GetMessageMap(),
                              {on::Message(WM_ACTIVATE, &CControlColorPopup::OnActivate)}};
  return map;
}

BOOL CControlColorPopup::OnInitDialog() {
  CColorPopup::OnInitDialog();

  const CRect desktop = MonitorAround(m_wellRect);
  const CSize size(GetWindowRect().Width(), GetSwatchesHeight() + kHeightBesidesSwatches);
  const bool fitsBelow = m_wellRect.bottom + size.cy <= desktop.bottom;
  const CPoint corner(m_wellRect.left, fitsBelow ? m_wellRect.bottom : m_wellRect.top - size.cy);
  MoveWindow(KeptBetweenSides({corner, size}, desktop));
  return FALSE;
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
