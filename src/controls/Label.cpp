/*
 * Draws a static control in colours and a font of its own by answering the reflected colour
 * message. Each font setter changes one field of the stored description and builds the font again
 * from it. Flashing runs on one timer that flips m_oddPhase, and each phase shows or hides the
 * text, or swaps the background brush. Since flashing text is blank half of the time,
 * m_flashedText holds the real text meanwhile.
 */
#include "controls/Label.h"

#include <shellapi.h>

#include "mfc/DC.h"

namespace {

constexpr UINT_PTR kFlashTimer = 1;
constexpr UINT kFlashMilliseconds = 500;

}  // namespace

CLabel::CLabel() {
  // Starting from the stock font's description lets a setter change one property and keep the
  // others.
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof m_fontDescription, &m_fontDescription);
  m_font.CreateFontIndirect(&m_fontDescription);
}

const MessageMap& CLabel::GetMessageMap() const {
  static const MessageMap map{CStatic::GetMessageMap(),
                              {
                                  on::ReflectedCtlColor(&CLabel::OnCtlColor),
                                  on::Timer(&CLabel::OnTimer),
                                  on::LButtonDown(&CLabel::OnLButtonDown),
                                  on::SetCursor(&CLabel::OnSetCursor),
                              }};
  return map;
}

CLabel& CLabel::SetText(const CString& text) {
  SetWindowText(text);
  // Without this copy, the next tick of flashing text would bring back the old text.
  m_flashedText = text;
  return *this;
}

CLabel& CLabel::SetTextColor(COLORREF color) {
  m_textColor = color;
  RedrawWindow();
  return *this;
}

CLabel& CLabel::SetBkColor(COLORREF color) {
  m_background.CreateSolidBrush(color);
  Invalidate();
  return *this;
}

CLabel& CLabel::SetBorder(BOOL border) {
  ModifyStyle(WS_BORDER, border ? WS_BORDER : 0, SWP_FRAMECHANGED);
  return *this;
}

CLabel& CLabel::SetSunken(BOOL sunken) {
  ModifyStyleEx(WS_EX_STATICEDGE, sunken ? WS_EX_STATICEDGE : 0, SWP_FRAMECHANGED);
  return *this;
}

CLabel& CLabel::SetFontName(const CString& face) {
  lstrcpynW(m_fontDescription.lfFaceName, face, LF_FACESIZE);
  return RebuildFont();
}

CLabel& CLabel::SetFontSize(int size) {
  // A negative height asks Windows for the height of the characters rather than of the line: 12 is
  // stored as -12.
  m_fontDescription.lfHeight = -size;
  return RebuildFont();
}

CLabel& CLabel::SetFontBold(BOOL bold) {
  m_fontDescription.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  return RebuildFont();
}

CLabel& CLabel::SetFontItalic(BYTE italic) {
  m_fontDescription.lfItalic = italic;
  return RebuildFont();
}

CLabel& CLabel::SetFontUnderline(BYTE underline) {
  m_fontDescription.lfUnderline = underline;
  return RebuildFont();
}

CLabel& CLabel::RebuildFont() {
  m_font.CreateFontIndirect(&m_fontDescription);
  RedrawWindow();
  return *this;
}

CLabel& CLabel::SetLink(BOOL link) {
  m_isLink = link;
  // Without this style, clicks go through a static control.
  ModifyStyle(SS_NOTIFY, link ? SS_NOTIFY : 0);
  return *this;
}

CLabel& CLabel::SetLinkCursor(HCURSOR cursor) {
  m_linkCursor = cursor;
  return *this;
}

CLabel& CLabel::FlashText(BOOL flash) { return SetFlash(flash ? Flash::Text : Flash::None); }

CLabel& CLabel::FlashBackground(BOOL flash) { return SetFlash(flash ? Flash::Background : Flash::None); }

// The order matters. If text flashing is stopped in its blank phase, the text must be put back
// before GetWindowText reads it again, or the empty text would be remembered as the label's own.
CLabel& CLabel::SetFlash(Flash flash) {
  KillTimer(kFlashTimer);
  if (m_flash == Flash::Text) SetWindowText(m_flashedText);

  m_flash = flash;
  m_oddPhase = false;
  m_flashedText = GetWindowText();
  if (flash != Flash::None) SetTimer(kFlashTimer, kFlashMilliseconds);
  Invalidate();
  return *this;
}

HBRUSH CLabel::OnCtlColor(CDC* dc, UINT kind) {
  if (kind == CTLCOLOR_STATIC) {
    dc->SelectObject(m_font);
    dc->SetTextColor(m_textColor);
    dc->SetBkMode(TRANSPARENT);
  }
  // The brush fills the background, and the text is drawn transparently over it. Background
  // flashing starts with the flash brush, as SetFlash resets the phase.
  return m_flash == Flash::Background && !m_oddPhase ? m_flashBackground : m_background;
}

void CLabel::OnTimer(UINT_PTR) {
  m_oddPhase = !m_oddPhase;
  if (m_flash == Flash::Text) SetWindowText(m_oddPhase ? CString() : m_flashedText);
  if (m_flash == Flash::Background) RedrawWindow();
  Default();
}

void CLabel::OnLButtonDown(UINT, CPoint) {
  // A click may fall in the blank phase, when the window text is empty.
  const CString target = m_flash == Flash::Text ? m_flashedText : GetWindowText();
  if (m_isLink) ShellExecuteW(nullptr, L"open", target, nullptr, nullptr, SW_SHOWNORMAL);
  Default();
}

BOOL CLabel::OnSetCursor(CWnd*, UINT, UINT) {
  if (!m_linkCursor) return Default() != 0;
  SetCursor(m_linkCursor);
  // TRUE stops further handling, which would put another cursor in place of this one.
  return TRUE;
}
