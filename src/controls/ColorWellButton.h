#pragma once

#include <memory>

#include "controls/ColorMessages.h"
#include "mfc/BitmapButton.h"

class CControlColorPopup;

/// A small button that shows a colour and drops down a palette. Its parent gets WM_COLORWELL_OPENING, then
/// WM_PICKER_SELCHANGE if the user chose a colour, then WM_COLORWELL_CLOSED.
class CColorWellButton : public CBitmapButton {
 public:
  CColorWellButton();
  ~CColorWellButton() override;

  /// Attaches to an owner-drawn button whose caption names its bitmaps. Besides the faces there must be a mask
  /// (suffix M), white where the colour shows and twice as high as they are.
  BOOL AutoLoad(UINT id, CWnd* parent);

  COLORREF GetColour() const { return m_colour; }
  void SetColour(COLORREF colour);
  void SetColourNotify(COLORREF colour);

  void OpenPopup();
  void ClosePopup();

 protected:
  const MessageMap& GetMessageMap() const override;
  void DrawItem(DRAWITEMSTRUCT* item) override;

 private:
  bool IsOpen() const;
  void TellParent(UINT message, LPARAM lParam = 0) const;

  void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
  void OnLButtonUp(UINT flags, CPoint point);

  COLORREF m_colour = RGB(0, 255, 0);
  UINT m_id = 0;
  CBitmap m_mask;
  /// A palette asks to be closed from its own handlers, so the object outlives its window until the next opening.
  std::unique_ptr<CControlColorPopup> m_popup;
};
