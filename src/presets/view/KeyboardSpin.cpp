#include "presets/view/KeyboardSpin.h"

#include "mfc/DC.h"

namespace {

constexpr int kFocusInset = 2;

}  // namespace

const MessageMap& CKeyboardSpin::GetMessageMap() const {
  static const MessageMap map{CSpinButtonCtrl::GetMessageMap(),
                              {
                                  on::GetDlgCode(&CKeyboardSpin::OnGetDlgCode),
                                  on::KeyDown(&CKeyboardSpin::OnKeyDown),
                                  on::SetFocus(&CKeyboardSpin::OnFocusChange),
                                  on::KillFocus(&CKeyboardSpin::OnFocusChange),
                                  on::Paint(&CKeyboardSpin::OnPaint),
                              }};
  return map;
}

void CKeyboardSpin::Report(UINT code) const {
  ::SendMessageW(::GetParent(m_hWnd), WM_HSCROLL, MAKEWPARAM(code, GetPos()), reinterpret_cast<LPARAM>(m_hWnd));
}

void CKeyboardSpin::OnKeyDown(UINT key, UINT, UINT) {
  const bool right = key == VK_RIGHT || key == VK_UP;
  if (!right && key != VK_LEFT && key != VK_DOWN) return;
  SetPos(right ? kRight : kLeft);
  Report(SB_THUMBPOSITION);
  Report(SB_ENDSCROLL);
}

void CKeyboardSpin::OnFocusChange(CWnd*) {
  Default();
  Invalidate();
}

// The focus rectangle is an inversion, so all that lies under it is painted first.
void CKeyboardSpin::OnPaint() {
  Invalidate(FALSE);
  Default();
  if (HasFocus()) CClientDC(this).DrawFocusRect(GetClientRect().Deflated(kFocusInset, kFocusInset));
}
