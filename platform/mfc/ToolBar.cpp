/*
 * Creates a toolbar control, fills it and works its buttons from the keyboard. CreateEx comes
 * first, as the other methods send messages to its window. The control's hot item is the only
 * record of the keyboard's position: the arrow keys move it, and the space bar sends its command
 * to the parent.
 */
#include "mfc/ToolBar.h"

namespace {

constexpr int kImageWidth = 16;
constexpr COLORREF kTransparent = RGB(0xC0, 0xC0, 0xC0);

}  // namespace

BOOL CToolBar::CreateEx(CWnd* parent, DWORD controlStyle, DWORD style, UINT id) {
  constexpr DWORD kStayPut = CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
  if (!CreateChild(TOOLBARCLASSNAMEW, nullptr, style | controlStyle | kStayPut, CRect(), parent, id)) return FALSE;
  // Tells the control which layout of TBBUTTON to expect, and must precede the first button.
  SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
  return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT id) {
  const BOOL loaded = m_images.Create(id, kImageWidth, 0, kTransparent);
  SendPointer(TB_SETIMAGELIST, 0, m_images.GetSafeHandle());
  return loaded;
}

void CToolBar::SetButtons(std::span<const Button> buttons) {
  int nextImage = 0;
  for (const Button& button : buttons) {
    TBBUTTON added{};
    // A button, a separator and a button get 0, 0 and 1: the separator uses up no picture.
    added.iBitmap = button.style & BTNS_SEP ? 0 : nextImage++;
    added.idCommand = static_cast<int>(button.command);
    added.fsState = TBSTATE_ENABLED;
    added.fsStyle = button.style;
    added.iString = -1;
    SendPointer(TB_ADDBUTTONSW, 1, &added);
  }
}

CSize CToolBar::CalcFixedLayout() const {
  CSize size;
  SendPointer(TB_GETMAXSIZE, 0, &size);
  return size;
}

// Not every version of the control keeps the arrow keys from its dialog, or ticks a check button for the space bar.
const MessageMap& CToolBar::GetMessageMap() const {
  static const MessageMap map{CControl::GetMessageMap(),
                              {on::GetDlgCode(&CToolBar::OnGetDlgCode), on::KeyDown(&CToolBar::OnKeyDown)}};
  return map;
}

void CToolBar::OnKeyDown(UINT key, UINT, UINT) {
  switch (key) {
    case VK_LEFT: MoveHotButton(-1); break;
    case VK_RIGHT: MoveHotButton(1); break;
    case VK_SPACE: PressHotButton(); break;
    default: Default();
  }
}

TBBUTTON CToolBar::ButtonAt(int index) const {
  TBBUTTON button{};
  SendPointer(TB_GETBUTTON, index, &button);
  return button;
}

void CToolBar::MoveHotButton(int step) {
  // With no hot item the index is -1, so a step right gives 0. Past either end ButtonAt gives a
  // zeroed record, which is no separator, and the loop stops.
  int index = SendInt(TB_GETHOTITEM) + step;
  while (ButtonAt(index).fsStyle & BTNS_SEP) index += step;
  if (index >= 0 && index < SendInt(TB_BUTTONCOUNT)) SendMessage(TB_SETHOTITEM, index);
}

void CToolBar::PressHotButton() {
  const TBBUTTON button = ButtonAt(SendInt(TB_GETHOTITEM));
  if (!(button.fsState & TBSTATE_ENABLED)) return;
  if (button.fsStyle & BTNS_CHECK) {
    // A button of a group can only be switched on; a lone check button toggles. This precedes the
    // command, so that its handler reads the new state.
    CheckButton(button.idCommand, (button.fsStyle & BTNS_GROUP) || !IsButtonChecked(button.idCommand));
  }
  GetParent()->SendPointer(WM_COMMAND, MAKEWPARAM(button.idCommand, BN_CLICKED), m_hWnd);
}
