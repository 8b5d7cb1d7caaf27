#include "mfc/ToolTipCtrl.h"

namespace {

TOOLINFOW IdentifyTool(const CWnd* window, UINT_PTR id) {
  TOOLINFOW tool = CToolTipCtrl::EmptyTool();
  if (id == 0) {
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = GetParent(HandleOf(window));
    tool.uId = reinterpret_cast<UINT_PTR>(HandleOf(window));
  } else {
    tool.hwnd = HandleOf(window);
    tool.uId = id;
  }
  return tool;
}

// Under Wine a tooltip draws some texts wider than it has measured them, and would cut their end.
LRESULT CALLBACK WidenTip(HWND tip, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
  constexpr int kSparePixels = 6;
  if (message == WM_WINDOWPOSCHANGING) {
    auto& position = *reinterpret_cast<WINDOWPOS*>(lParam);
    if (!(position.flags & SWP_NOSIZE)) position.cx += kSparePixels;
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(tip, WidenTip, id);
  }
  return DefSubclassProc(tip, message, wParam, lParam);
}

}  // namespace

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | style, CRect(), parent) &&
         SetWindowSubclass(m_hWnd, WidenTip, 0, 0);
}

BOOL CToolTipCtrl::AddTool(const CWnd* window, const wchar_t* text, const RECT* rect, UINT_PTR id) {
  TOOLINFOW tool = IdentifyTool(window, id);
  // The control copies the text and never writes to it.
  tool.lpszText = const_cast<wchar_t*>(text);
  if (rect) tool.rect = *rect;
  return SendPointer(TTM_ADDTOOLW, 0, &tool) != 0;
}

TOOLINFOW CToolTipCtrl::EmptyTool() {
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  return tool;
}
