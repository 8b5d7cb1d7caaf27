#pragma once

#include "mfc/Controls.h"

/// A horizontal spin button that has no edit to take the keys for it: it shows the focus itself, and an arrow key
/// tells the parent what a click on that half would.
class CKeyboardSpin final : public CSpinButtonCtrl {
 public:
  /// Its only two positions, so that the position says which half was pressed.
  static constexpr int kLeft = 0;
  static constexpr int kRight = 1;

 private:
  const MessageMap& GetMessageMap() const override;
  void PreSubclassWindow() override { SetRange(kLeft, kRight); }

  void Report(UINT code) const;

  UINT OnGetDlgCode() { return DLGC_WANTARROWS; }
  void OnKeyDown(UINT key, UINT, UINT);
  void OnFocusChange(CWnd*);
  void OnPaint();
};
