#pragma once

#include "controls/ColorPopup.h"

class CColorWellButton;

/// The palette that drops down from a colour well and reports the choice to it. The arrow keys mark a colour, and
/// Enter chooses it.
class CControlColorPopup final : public CColorPopup {
 public:
  /// `wellRect` is in screen coordinates.
  CControlColorPopup(CColorWellButton* well, const CRect& wellRect);

 private:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* message) override;
  void OnOK() override;
  void OnCancel() override { ClosePopup(); }
  void OnColorChosen(COLORREF color, BOOL transparent) override;
  void OnColorReleased(COLORREF color) override;
  void ClosePopup() override;

  LRESULT OnActivate(WPARAM state, LPARAM);

  CColorWellButton* m_well;
  CRect m_wellRect;
  bool m_markedByKey = false;
};
