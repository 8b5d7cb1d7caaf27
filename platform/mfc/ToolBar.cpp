#include "mfc/ToolBar.h"

namespace {

constexpr int kImageWidth = 16;
constexpr COLORREF kTransparent = RGB(0xC0, 0xC0, 0xC0);

}  // namespace

BOOL CToolBar::CreateEx(CWnd* parent, DWORD controlStyle, DWORD style, UINT id) {
  constexpr DWORD kStayPut = CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
  if (!CreateChild(TOOLBARCLASSNAMEW, nullptr, style | controlStyle | kStayPut, CRect(), parent, id)) return FALSE;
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
