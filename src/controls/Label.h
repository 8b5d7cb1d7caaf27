#pragma once

#include "mfc/Controls.h"
#include "mfc/GdiObject.h"

/// A static text with colours and a font of its own, which can flash and can act as a link. The setters chain.
class CLabel : public CStatic {
 public:
  CLabel();

  CLabel& SetText(const CString& text);
  CLabel& SetTextColor(COLORREF color);
  CLabel& SetBkColor(COLORREF color);
  CLabel& SetBorder(BOOL border);
  CLabel& SetSunken(BOOL sunken);

  /// A name is cut to the 31 characters that Windows takes.
  CLabel& SetFontName(const CString& face);
  /// The height of the characters, in pixels.
  CLabel& SetFontSize(int size);
  CLabel& SetFontBold(BOOL bold);
  CLabel& SetFontItalic(BYTE italic);
  CLabel& SetFontUnderline(BYTE underline);

  /// A click on a link has the shell open the label's text.
  CLabel& SetLink(BOOL link);
  CLabel& SetLinkCursor(HCURSOR cursor);

  /// Either ends the flashing that is going on.
  CLabel& FlashText(BOOL flash);
  CLabel& FlashBackground(BOOL flash);

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  enum class Flash { None = 0, Text = 1, Background = 2 };

  CLabel& RebuildFont();
  CLabel& SetFlash(Flash flash);

  HBRUSH OnCtlColor(CDC* dc, UINT kind);
  void OnTimer(UINT_PTR id);
  void OnLButtonDown(UINT flags, CPoint point);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);

  COLORREF m_textColor = GetSysColor(COLOR_WINDOWFRAME);
  CBrush m_background{GetSysColor(COLOR_3DFACE)};
  CBrush m_flashBackground{GetSysColor(COLOR_3DFACE)};
  LOGFONTW m_fontDescription{};
  CFont m_font;
  Flash m_flash = Flash::None;
  bool m_oddPhase = false;
  CString m_flashedText;
  bool m_isLink = true;
  HCURSOR m_linkCursor = nullptr;
};
