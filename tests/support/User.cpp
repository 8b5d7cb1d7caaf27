// What a user does and sees. How the story and the message loop take turns is in UserLoop.cpp.
#include "support/User.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "support/Display.h"
#include "support/Layout.h"
#include "support/Windows.h"

namespace test {
namespace {

// RunStory catches this, reports it as a test failure and closes what is still open.
[[noreturn]] void Refuse(int id, const std::string& why) {
  throw std::runtime_error("control " + std::to_string(id) + " " + why);
}

bool IsCombo(HWND control) { return WindowClass(control) == WC_COMBOBOXW; }

// A control that is changed by a message does not tell its parent, as it would after a user's
// choice, so the notification is sent by hand. An earlier notification may already have closed the
// dialog, hence the test for a live window.
void NotifyParent(HWND control, WORD code) {
  if (!IsWindow(control)) return;
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

// Sets the high bit of the key in the thread's own key table, where GetKeyState looks; posted
// messages alone would leave the key up there. Key 0 stands for no modifier and changes nothing.
void HoldKey(UINT key, bool down) {
  constexpr BYTE kDown = 0x80;
  BYTE keys[256];
  if (key == 0 || !GetKeyboardState(keys)) return;
  keys[key] = down ? kDown : 0;
  SetKeyboardState(keys);
}

// Even a move to the same place is input, which has to be waited for.
bool IsCursorAt(POINT point) {
  POINT cursor{};
  return GetCursorPos(&cursor) && cursor.x == point.x && cursor.y == point.y;
}

std::wstring TabCaption(HWND strip, int index) {
  wchar_t text[128] = L"";
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = std::size(text);
  TabCtrl_GetItem(strip, index, &item);
  return text;
}

std::vector<std::wstring> Captions(HWND strip) {
  std::vector<std::wstring> captions;
  for (int index = 0; index < TabCtrl_GetItemCount(strip); ++index) captions.push_back(TabCaption(strip, index));
  return captions;
}

// Gives the first match when a text occurs twice.
int IndexOf(const std::vector<std::wstring>& texts, std::wstring_view text) {
  const auto found = std::ranges::find(texts, text);
  if (found == texts.end()) throw std::runtime_error("\"" + Narrow(text) + "\" is not offered");
  return static_cast<int>(found - texts.begin());
}

}  // namespace

void User::Click(int id) {
  Focus(id);
  if (IsMessageBox(Front()) && id != IDOK && id != IDCANCEL) Refuse(id, "is behind a message box");
  // Looked up after the focus has moved, because handlers of the focus change may have hidden or
  // disabled the control.
  Click(Usable(id));
}

void User::Click(HWND button) {
  Do([button] { SendMessageW(button, BM_CLICK, 0, 0); });
}

void User::Tick(int id, bool ticked) {
  if (IsTicked(id) != ticked) Click(id);
}

void User::Type(int id, std::wstring_view text) {
  Focus(id);
  // The text goes to the window that has the focus by now, which for a combo box is the edit
  // inside it. Selecting everything lets the first character replace the old text; an empty text
  // sends no character and needs WM_CLEAR to remove it.
  Do([edit = GetFocus(), text] {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    if (text.empty()) SendMessageW(edit, WM_CLEAR, 0, 0);
    for (wchar_t character : text) SendMessageW(edit, WM_CHAR, character, 1);
  });
}

void User::Pick(int id, int index) {
  Focus(id);
  Pick(Usable(id), index);
}

void User::Pick(HWND list, int index) {
  const bool combo = IsCombo(list);
  // An empty list refuses every index, 0 included.
  if (index < 0 || index >= SendMessageW(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0))
    Refuse(GetDlgCtrlID(list), "has no such entry");
  Do([=] {
    if (combo) {
      SendMessageW(list, CB_SETCURSEL, index, 0);
      // A combo box reports the accepted choice before the changed selection, so the same order is
      // kept here.
      NotifyParent(list, CBN_SELENDOK);
    } else if (SendMessageW(list, LB_SETSEL, FALSE, -1) != LB_ERR) {
      // LB_SETSEL fails on a list with single selection, which tells the two kinds apart. On the
      // other kind the call with -1 has just cleared the old selection, so this entry alone ends
      // up selected.
      SendMessageW(list, LB_SETSEL, TRUE, index);
    } else {
      SendMessageW(list, LB_SETCURSEL, index, 0);
    }
    NotifyParent(list, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
  });
}

void User::Pick(int id, std::wstring_view text) { Pick(id, IndexOf(Items(id), text)); }

void User::Slide(int id, int position) {
  Focus(id);
  Slide(Usable(id), position);
}

void User::Slide(HWND slider, int position) {
  Do([=] {
    const UINT scroll = GetWindowLongW(slider, GWL_STYLE) & TBS_VERT ? WM_VSCROLL : WM_HSCROLL;
    SendMessageW(slider, TBM_SETPOS, TRUE, position);
    // Read back because the slider keeps to its range: asked for 130 with a range of 0 to 100 it
    // stands at 100, and the parent has to hear 100.
    const LRESULT reached = SendMessageW(slider, TBM_GETPOS, 0, 0);
    SendMessageW(GetParent(slider), scroll, MAKEWPARAM(TB_THUMBTRACK, reached), reinterpret_cast<LPARAM>(slider));
    SendMessageW(GetParent(slider), scroll, TB_ENDTRACK, reinterpret_cast<LPARAM>(slider));
  });
}

void User::ChooseTab(std::wstring_view caption) {
  RECT tab{};
  TabCtrl_GetItemRect(TabStrip(), IndexOf(Tabs(), caption), &tab);
  // A click in the middle of the tab makes the strip notify its dialog, which TCM_SETCURSEL would
  // not do. A tab from 10 to 50 is clicked at 30.
  ClickAt(TabStrip(), {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
}

void User::Press(UINT key, UINT modifier) {
  // Evaluated anew for each message, since the key going down may move the focus or close the
  // window. When no window is left, the key up is not posted. Posting instead of sending lets the
  // dialog's message loop handle Tab, Enter and Escape.
  const auto target = [this] { return GetFocus() ? GetFocus() : Front(); };
  HoldKey(modifier, true);
  Do([&] { PostMessageW(target(), WM_KEYDOWN, key, 1); });
  if (target()) Do([&] { PostMessageW(target(), WM_KEYUP, key, MAKELPARAM(1, KF_UP | KF_REPEAT)); });
  HoldKey(modifier, false);
}

void User::Focus(int id) {
  const HWND control = Usable(id);
  if (GetFocus() != control) Do([control] { SetFocus(control); });
}

void User::Mouse(HWND window, UINT message, POINT point, WPARAM keys) {
  // A press may close the window or open a modal dialog that disables it; the remaining steps of a
  // click or drag are then dropped.
  if (!IsWindow(window) || !IsWindowEnabled(GetAncestor(window, GA_ROOT))) return;
  POINT cursor = point;
  ClientToScreen(window, &cursor);
  // While a window has captured the mouse, moves and releases go to it wherever the cursor is, so
  // the point is converted to its client area.
  if (GetCapture() && message != WM_LBUTTONDOWN) {
    MapWindowPoints(window, GetCapture(), &point, 1);
    window = GetCapture();
  }
  // Moved first, because some controls ask where the cursor was when their message was posted.
  if (!IsCursorAt(cursor)) Do([cursor] { SetCursorPos(cursor.x, cursor.y); });
  HoldKey(VK_LBUTTON, keys & MK_LBUTTON);
  Do([=] {
    if (!IsCursorAt(cursor))
      SetCursorPos(cursor.x, cursor.y);  // again, in case the display reported an earlier move late
    PostMessageW(window, message, keys, MAKELPARAM(point.x, point.y));
  });
}

void User::ClickAt(HWND window, POINT point, UINT modifier) {
  const WPARAM keys = modifier == VK_SHIFT ? MK_SHIFT : modifier == VK_CONTROL ? MK_CONTROL : 0;
  HoldKey(modifier, true);
  Mouse(window, WM_LBUTTONDOWN, point, keys | MK_LBUTTON);
  Mouse(window, WM_LBUTTONUP, point, keys);
  // Mouse returns before it updates the key table if the press has closed or disabled the window,
  // and the button would then stay down for later actions.
  HoldKey(VK_LBUTTON, false);
  HoldKey(modifier, false);
}

void User::DoubleClickAt(HWND window, POINT point) {
  ClickAt(window, point);
  // Windows makes a double click only from real input, so the second press is posted as
  // WM_LBUTTONDBLCLK after a complete first click.
  Mouse(window, WM_LBUTTONDBLCLK, point, MK_LBUTTON);
  Mouse(window, WM_LBUTTONUP, point, 0);
  HoldKey(VK_LBUTTON, false);
}

void User::Drag(HWND window, POINT from, POINT to) {
  Mouse(window, WM_LBUTTONDOWN, from, MK_LBUTTON);
  // The stop halfway gives the window two moves, as a real drag gives many: from (10, 10) to (50,
  // 30) it passes (30, 20).
  Mouse(window, WM_MOUSEMOVE, {(from.x + to.x) / 2, (from.y + to.y) / 2}, MK_LBUTTON);
  Mouse(window, WM_MOUSEMOVE, to, MK_LBUTTON);
  Mouse(window, WM_LBUTTONUP, to, 0);
  HoldKey(VK_LBUTTON, false);
}

void User::RightDrag(HWND window, POINT from, POINT to) {
  Mouse(window, WM_RBUTTONDOWN, from, MK_RBUTTON);
  Mouse(window, WM_MOUSEMOVE, to, MK_RBUTTON);
  Mouse(window, WM_RBUTTONUP, to, 0);
}

std::wstring User::Answer(int button) {
  const HWND box = Front();
  if (!IsMessageBox(box)) throw std::runtime_error("no message box is shown");
  // Read first, because the box is gone once the button is pressed.
  const std::wstring text = MessageBoxText(box);
  Do([=] { SendMessageW(box, WM_COMMAND, button, 0); });
  return text;
}

// Prefers a visible control, since several pages may use the same id, and falls back on the last
// hidden one. The inner windows of a combo box are passed over, as their ids could be mistaken for
// those of the dialog.
HWND User::Find(int id) const {
  HWND found = nullptr;
  for (HWND control : Descendants(Front())) {
    if (GetDlgCtrlID(control) != id || IsCombo(GetParent(control))) continue;
    if (IsWindowVisible(control)) return control;
    found = control;
  }
  return found;
}

// Never returns null: a missing control ends in an exception, which quotes the message box if one
// is in front.
HWND User::Control(int id) const {
  if (const HWND control = Find(id)) return control;
  if (IsMessageBox(Front())) Refuse(id, "is behind the message box \"" + Narrow(MessageBoxText(Front())) + "\"");
  Refuse(id, "is missing");
}

HWND User::Usable(int id) const {
  const HWND control = Control(id);
  if (!IsWindowVisible(control)) Refuse(id, "is hidden");
  if (!IsWindowEnabled(control)) Refuse(id, "is disabled");
  return control;
}

HWND User::TabStrip() const {
  for (HWND control : Descendants(Front())) {
    if (WindowClass(control) == WC_TABCONTROLW && IsWindowVisible(control)) return control;
  }
  throw std::runtime_error("there is no tab strip");
}

std::wstring User::Caption() const { return WindowText(Front()); }
std::wstring User::Text(int id) const { return WindowText(Control(id)); }
// Find gives null for a missing control, which counts as not shown, while the queries that go
// through Control throw.
bool User::IsShown(int id) const { return IsWindowVisible(Find(id)); }
bool User::IsEnabled(int id) const { return IsWindowEnabled(Control(id)); }
bool User::IsTicked(int id) const { return SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
int User::Position(int sliderId) const { return static_cast<int>(SendMessageW(Control(sliderId), TBM_GETPOS, 0, 0)); }

std::vector<std::wstring> User::Items(int id) const {
  const HWND list = Control(id);
  if (WindowClass(list) == WC_TABCONTROLW) return Captions(list);
  const bool combo = IsCombo(list);
  std::vector<std::wstring> items(SendMessageW(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
  for (WPARAM index = 0; std::wstring & item : items) {
    // The length leaves out the terminating zero, which the next message writes into the string's
    // own terminator. The index moves on only there, after both messages have used it.
    item.resize(SendMessageW(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0));
    SendMessageW(list, combo ? CB_GETLBTEXT : LB_GETTEXT, index++, reinterpret_cast<LPARAM>(item.data()));
  }
  return items;
}

int User::Selection(int id) const {
  const HWND list = Control(id);
  if (WindowClass(list) == WC_TABCONTROLW) return TabCtrl_GetCurSel(list);
  return static_cast<int>(SendMessageW(list, IsCombo(list) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

std::wstring User::SelectedText(int id) const { return Selection(id) < 0 ? L"" : Items(id)[Selection(id)]; }

std::vector<std::wstring> User::Tabs() const { return Captions(TabStrip()); }

std::wstring User::CurrentTab() const { return TabCaption(TabStrip(), TabCtrl_GetCurSel(TabStrip())); }

std::optional<std::wstring> User::ToolTip(int id) {
  // A dialog has no tooltips until the mouse comes.
  Do([control = Control(id)] { PostMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(-1, -1)); });
  const HWND control = Control(id);
  // A visible control is looked for as a tool by its handle, a hidden one by its id, as an area of
  // the parent.
  const bool byHandle = IsWindowVisible(control);
  for (HWND window : ThreadWindows()) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = GetParent(control);
    tool.uId = byHandle ? reinterpret_cast<UINT_PTR>(control) : id;
    if (WindowClass(window) != TOOLTIPS_CLASSW) continue;
    if (!SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) continue;

    // Asks the parent for the text as the tooltip would just before showing it, so nothing has to
    // hover or wait. A parent that does not answer leaves the empty buffer.
    NMTTDISPINFOW request{};
    request.hdr = {window, tool.uId, TTN_NEEDTEXTW};
    request.uFlags = byHandle ? TTF_IDISHWND : 0;
    request.lpszText = request.szText;
    SendMessageW(tool.hwnd, WM_NOTIFY, tool.uId, reinterpret_cast<LPARAM>(&request));
    return request.lpszText;
  }
  return std::nullopt;
}

Picture User::Look(int id) const { return Picture::Of(Control(id)); }

void User::Inspect(std::string_view name) {
  // A dialog makes its tooltips, which name the cells it paints, when the mouse first comes; far away, it marks
  // nothing.
  constexpr short kFarAway = -30000;
  Do([front = Front()] {
    std::vector<HWND> windows = Descendants(front);
    windows.push_back(front);
    for (HWND window : windows) {
      if (window == front || (IsWindowVisible(window) && WindowClass(window) == L"#32770"))
        PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(kFarAway, kFarAway));
    }
  });
  if (const char* folder = std::getenv("TOLVA_SHOTS")) {
    Picture::Of(Front()).Save(std::filesystem::path(folder) / (std::string(name) + ".bmp"));
  }
  // Each fault is a failure of its own and the story goes on after it.
  for (const std::string& fault : LayoutFaults(Front())) ADD_FAILURE() << kLayoutFault << name << ": " << fault;
}

}  // namespace test
