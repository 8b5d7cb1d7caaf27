#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "mfc/Dialog.h"
#include "mfc/DialogTemplate.h"
#include "support/User.h"

namespace test {

// An empty modal dialog for trying out a control. It writes down what its controls tell it.
class ControlHost final : public CDialog {
 public:
  // Makes a control with a tab stop as a template would, and subclasses it. `place` is in pixels.
  void Add(CWnd& control, int id, const wchar_t* windowClass, DWORD style, const CRect& place) {
    CreateWindowW(windowClass, L"", style | WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.left, place.top, place.Width(),
                  place.Height(), m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    control.SubclassDlgItem(id, this);
    control.SetFont(GetFont());
  }

  // Opens the dialog, lets `addControls` fill it, and plays the story in it.
  int Play(std::function<void()> addControls, const Story& story) {
    const struct {
      DLGTEMPLATE header{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, 280, 200};
      WORD noMenuClassOrCaption[3]{};
    } blank;
    CDialogTemplate withFont(&blank.header);
    withFont.SetFont(L"MS Shell Dlg", 8);
    InitModalIndirect(withFont.Get());
    m_addControls = std::move(addControls);
    return Drive([this] { return static_cast<int>(DoModal()); }, story);
  }

  // How often a WM_COMMAND or WM_NOTIFY code has come since it was last asked for.
  int Heard(UINT code) { return static_cast<int>(std::erase(m_codes, code)); }

 private:
  BOOL OnInitDialog() override {
    m_addControls();
    return TRUE;
  }

  const MessageMap& GetMessageMap() const override {
    static const MessageMap map{CDialog::GetMessageMap(), {on::Message(WM_NOTIFY, &ControlHost::OnNotify)}};
    return map;
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND) m_codes.push_back(HIWORD(wParam));
    return CDialog::WindowProc(message, wParam, lParam);
  }

  LRESULT OnNotify(WPARAM, LPARAM header) {
    m_codes.push_back(reinterpret_cast<NMHDR*>(header)->code);
    return 0;
  }

  std::function<void()> m_addControls;
  std::vector<UINT> m_codes;
};

}  // namespace test
