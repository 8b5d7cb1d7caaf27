#pragma once

#include <span>

#include "mfc/Controls.h"
#include "mfc/ImageList.h"

/// A row of picture buttons that stays where it is put. The parent gets each button's command and,
/// with TBSTYLE_TOOLTIPS, a TTN_NEEDTEXT under the command's id. The arrow keys and the space bar work the buttons.
class CToolBar : public CControl {
 public:
  struct Button {
    UINT command;
    /// BTNS_BUTTON, BTNS_CHECK, BTNS_CHECKGROUP or BTNS_SEP.
    BYTE style;
  };

  BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT, DWORD style = WS_VISIBLE, UINT id = AFX_IDW_TOOLBAR);
  /// A strip of pictures 16 pixels wide, in which light grey (C0C0C0) is transparent.
  BOOL LoadBitmap(UINT id);
  /// The buttons take the pictures in order; separators take none.
  void SetButtons(std::span<const Button> buttons);
  /// The size that shows all the buttons.
  CSize CalcFixedLayout() const;

  bool IsButtonChecked(UINT command) const { return SendInt(TB_ISBUTTONCHECKED, command) > 0; }
  void CheckButton(UINT command, BOOL checked = TRUE) { SendMessage(TB_CHECKBUTTON, command, checked != FALSE); }

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  TBBUTTON ButtonAt(int index) const;
  void MoveHotButton(int step);
  void PressHotButton();
  UINT OnGetDlgCode() { return DLGC_WANTARROWS; }
  void OnKeyDown(UINT key, UINT, UINT);

  CImageList m_images;
};
