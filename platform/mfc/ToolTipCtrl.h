#pragma once

#include "mfc/Controls.h"

/// A tooltip window. Its owner passes it the mouse messages with `RelayEvent`.
///
/// A tool is a whole window (id 0) or a rectangle in a window's client area (any other id).
class CToolTipCtrl : public CControl {
 public:
  using CControl::CControl;

  BOOL Create(CWnd* parent, DWORD style = 0);

  /// With LPSTR_TEXTCALLBACKW the text is asked for by TTN_NEEDTEXT: of the window's parent when the tool is a whole
  /// window, else of the window itself.
  BOOL AddTool(const CWnd* window, const wchar_t* text = LPSTR_TEXTCALLBACKW, const RECT* rect = nullptr,
               UINT_PTR id = 0);
  int GetToolCount() const { return SendInt(TTM_GETTOOLCOUNT); }

  void Activate(BOOL active) { SendMessage(TTM_ACTIVATE, active); }
  /// Hides the tip that shows.
  void Pop() { SendMessage(TTM_POP); }
  void SetMaxTipWidth(int pixels) { SendMessage(TTM_SETMAXTIPWIDTH, 0, pixels); }
  void RelayEvent(const MSG* message) { SendPointer(TTM_RELAYEVENT, 0, message); }

  /// A zeroed record with a size that every version of the common controls accepts.
  static TOOLINFOW EmptyTool();
};
