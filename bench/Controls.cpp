#include "bench/Controls.h"

#include <commctrl.h>

#include <array>
#include <cwchar>
#include <string>

namespace bench {
namespace {

using Change = std::function<void()>;

constexpr int kLongestText = 256;

bool IsOfClass(HWND window, const wchar_t* name) {
  std::array<wchar_t, kLongestText> actual{};
  GetClassNameW(window, actual.data(), kLongestText);
  return _wcsicmp(actual.data(), name) == 0;
}

void NotifyParent(HWND control, WORD code) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

Change Click(HWND button) {
  const LONG type = GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK;
  const bool isCheck = type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE;
  const bool isOtherRadio = type == BS_AUTORADIOBUTTON && SendMessageW(button, BM_GETCHECK, 0, 0) == BST_UNCHECKED;
  if (!isCheck && !isOtherRadio) return nullptr;

  // A button acts when it is let go.
  SendMessageW(button, WM_KEYDOWN, VK_SPACE, 0);
  return [button] { SendMessageW(button, WM_KEYUP, VK_SPACE, 0); };
}

struct ListMessages {
  UINT getCount;
  UINT getSelection;
  UINT setSelection;
  WORD notification;
};

Change PickNext(HWND list, const ListMessages& messages) {
  const LRESULT count = SendMessageW(list, messages.getCount, 0, 0);
  if (count <= 1) return nullptr;
  SendMessageW(list, messages.setSelection, (SendMessageW(list, messages.getSelection, 0, 0) + 1) % count, 0);
  return [list, code = messages.notification] { NotifyParent(list, code); };
}

Change Slide(HWND slider, bool up) {
  const auto lowest = static_cast<int>(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0));
  const auto highest = static_cast<int>(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0));
  const int third = (highest - lowest) / 3;
  const int position = up ? highest - third : lowest + third;
  SendMessageW(slider, TBM_SETPOS, TRUE, position);
  return [slider, position] {
    const UINT scroll = GetWindowLongW(slider, GWL_STYLE) & TBS_VERT ? WM_VSCROLL : WM_HSCROLL;
    for (const WPARAM code : {MAKEWPARAM(TB_THUMBTRACK, position), WPARAM{TB_ENDTRACK}}) {
      SendMessageW(GetParent(slider), scroll, code, reinterpret_cast<LPARAM>(slider));
    }
  };
}

Change Type(HWND edit, bool up) {
  if (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) return nullptr;
  std::array<wchar_t, kLongestText> old{};
  GetWindowTextW(edit, old.data(), kLongestText);
  wchar_t* end = nullptr;
  const long number = std::wcstol(old.data(), &end, 10);
  const bool isNumber = end != old.data();
  const std::wstring text = isNumber ? std::to_wstring(number + (up ? 1 : -1)) : up ? L"Up" : L"Down";

  SendMessageW(edit, EM_SETSEL, 0, -1);
  return [edit, text] { SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str())); };
}

}  // namespace

std::vector<HWND> ControlsOf(HWND dialog) {
  std::vector<HWND> controls;
  const auto collect = [](HWND control, LPARAM list) -> BOOL {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(control);
    return TRUE;
  };
  EnumChildWindows(dialog, collect, reinterpret_cast<LPARAM>(&controls));
  return controls;
}

bool IsUsable(HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); }

bool IsDialog(HWND window) { return IsOfClass(window, L"#32770"); }

Change ChangeOf(HWND control, int round) {
  const bool up = round % 2 == 0;
  if (IsOfClass(control, WC_BUTTONW)) return Click(control);
  if (IsOfClass(control, WC_COMBOBOXW)) {
    return PickNext(control, {CB_GETCOUNT, CB_GETCURSEL, CB_SETCURSEL, CBN_SELCHANGE});
  }
  if (IsOfClass(control, WC_LISTBOXW)) {
    return PickNext(control, {LB_GETCOUNT, LB_GETCURSEL, LB_SETCURSEL, LBN_SELCHANGE});
  }
  if (IsOfClass(control, TRACKBAR_CLASSW)) return Slide(control, up);
  if (IsOfClass(control, WC_EDITW)) return Type(control, up);
  return nullptr;
}

}  // namespace bench
