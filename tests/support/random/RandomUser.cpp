/*
 * Turns throws of the dice into clicks, keys and typed text for the window in front. Act looks
 * first for a message box, then for one of Windows' own dialogs, then may press a key, then serves
 * an open popup, and otherwise chooses a control and hands it to Work, which picks a gesture that
 * suits its class. ReturnToDialog, Apply and Close steer back to the host's dialog and end it.
 * Gestures that land on the Apply button set m_mayHaveApplied, which is not reset, so one
 * RandomUser serves one run of a dialog.
 */
#include "support/random/RandomUser.h"

#include <colordlg.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "mfc/StandardIds.h"
#include "resources/common/CommonIds.h"
#include "support/Windows.h"
#include "support/random/Rounds.h"

namespace test {
namespace {

constexpr int kMostWindowsInFront = 100;  // a browser may complain of one file after another
constexpr int kHugeLength = 5000;
constexpr size_t kLongestTyped = 8;  // longer texts are pasted
constexpr size_t kLongestTraced = 40;
// Pixels added on each side of a popup: one of 100 by 50 is aimed at as if it were 140 by 90.
constexpr int kStrayMargin = 20;

// clang-format off
const std::wstring kHostileTexts[] = {
    L"", L" ", L"0", L"-0", L"-1", L"-", L".", L"1e", L"0.5", L"1,5", L"1.2.3", L"abc", L"nan", L"inf",
    L"1e999", L"-1e999", L"1e308", L"-1e308", L"1e-308", L"1e-999", L"0.0000001", L"1e15",
    L"32767", L"32768", L"-32769", L"65536", L"2147483647", L"-2147483648", L"99999999999999999999",
    L"1/1/1900", L"12/31/9999", L"02/30/2025", L"99/99/9999", L"01011601", L"23:59:59",
    L"%s%n%d", L"&&", L"\"", L"'", L"\\", L"[", L"[>1e999][Red]0;;;;", L"0.00E+00%%", L"#,,,.##?/?", L"yyyy-mmmm-dd h:mm",
    L"..\\..\\outside", L"CON", L"a:b*c?", L"name.", L"Default", L"Current",
    L"one\r\ntwo", L"\t", L"\u00C4\u4E2D\u05D0", L"\xD800",
    std::wstring(kHugeLength, L'9'), std::wstring(kHugeLength, L'W'), std::wstring(MAX_PATH - 5, L'0'),
};
// clang-format on

constexpr UINT kKeys[] = {VK_TAB, VK_SPACE, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN,   VK_HOME,
                          VK_END, VK_PRIOR, VK_NEXT, VK_BACK,  VK_F4, VK_DELETE, '7'};
// Kept apart from kKeys, so that PressKey can draw them at a rate of their own.
constexpr UINT kClosingKeys[] = {VK_RETURN, VK_ESCAPE};
// The repeated zeros leave 3 of 5 key presses and clicks without a modifier.
constexpr UINT kModifiers[] = {0, 0, 0, VK_SHIFT, VK_CONTROL};

LONG StyleOf(HWND window) { return GetWindowLongW(window, GWL_STYLE); }

// A child of a disabled parent takes no input though it counts as enabled itself, so the loop
// climbs to the top-level window, which the last line tests. A null handle is not visible and
// gives false, on which ClickIfOffered relies.
bool IsUsable(HWND window) {
  if (!IsWindowVisible(window)) return false;
  for (; StyleOf(window) & WS_CHILD; window = GetParent(window)) {
    if (!IsWindowEnabled(window)) return false;
  }
  return IsWindowEnabled(window);
}

// The part that its dialog does not cut off, in screen coordinates.
RECT VisibleArea(HWND control) {
  RECT area = WindowRect(control);
  const RECT dialog = WindowRect(GetAncestor(control, GA_ROOT));
  // Without an overlap the result is an empty rectangle, by which ChooseControl leaves the control
  // out.
  IntersectRect(&area, &area, &dialog);
  return area;
}

// A label or a group box. A static without text is a preview, a grid or a strip of tabs.
bool IsDecoration(HWND control) {
  const std::wstring type = WindowClass(control);
  // The button type is a number in the low bits, not a flag, so it is masked out before it is
  // compared.
  if (type == WC_BUTTONW) return (StyleOf(control) & BS_TYPEMASK) == BS_GROUPBOX;
  return type == WC_STATICW && !(StyleOf(control) & SS_NOTIFY) && GetDlgCtrlID(control) != IDC_PREVIEW;
}

// The window that a click at a point of the screen goes to.
HWND WindowAt(HWND top, POINT point) {
  // The children come from the front of the stacking order to the back, so the first that fits is
  // the one on top. One that calls itself transparent, as a group box does, lets the click through
  // to the siblings behind it. The search then goes on inside the child that was found.
  for (HWND child = GetWindow(top, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT area = WindowRect(child);
    if (IsUsable(child) && PtInRect(&area, point) &&
        SendMessageW(child, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) != HTTRANSPARENT) {
      return WindowAt(child, point);
    }
  }
  return top;
}

// What the class library says when an exception has left a handler.
bool ReportsInternalFailure(const std::wstring& text) {
  return std::ranges::any_of(std::array{AFX_IDP_INTERNAL_FAILURE, AFX_IDP_OUT_OF_MEMORY}, [&](UINT id) {
    const wchar_t* resource = nullptr;
    // With a size of 0, LoadStringW stores a pointer to the resource itself instead of copying it.
    // That text need not end in a zero, so it is compared by its length.
    const int length = LoadStringW(GetModuleHandleW(L"TolvaDialogs.dll"), id, reinterpret_cast<LPWSTR>(&resource), 0);
    return length > 0 && text == std::wstring_view(resource, length);
  });
}

std::string Shortened(std::wstring_view text) {
  std::string quoted = '"' + Narrow(text.substr(0, kLongestTraced)) + (text.size() > kLongestTraced ? "...\"" : "\"");
  // A line break in the text would spread one action over several lines of the trace.
  std::ranges::replace_if(
      quoted, [](char c) { return c == '\r' || c == '\n'; }, '|');
  return quoted;
}

// Describes the window before it is acted on, as the action may destroy it or change its text.
template <class... Details>
void TraceAction(const char* verb, HWND window, const Details&... details) {
  Trace("    action", verb, Narrow(WindowClass(window)), GetDlgCtrlID(window), Shortened(WindowText(window)),
        details...);
}

}  // namespace

void RandomUser::Act() {
  const HWND front = m_user.Front();
  if (IsMessageBox(front)) return AnswerMessageBox();
  if (IsCommonDialog(front)) return AnswerCommonDialog();
  if (m_dice.OneIn(8)) return PressKey();

  // An open popup gets every click, also those beside it.
  if (const HWND popup = GetCapture()) {
    RECT area = WindowRect(popup);
    InflateRect(&area, kStrayMargin, kStrayMargin);
    return UseMouse(popup, area);
  }
  // Remembered, so that AnswerCommonDialog knows which control to give up when one of Windows'
  // dialogs comes up.
  m_lastControl = m_dice.OneIn(25) ? nullptr : ChooseControl(front);
  m_lastControl ? Work(m_lastControl) : UseMouse(front, WindowRect(front));
}

// False also when a popup holds the capture, or when a dialog opened from the host's dialog is in
// front, since its owner is not the host.
bool RandomUser::IsDialogInFront() const {
  const HWND front = m_user.Front();
  return GetWindow(front, GW_OWNER) == m_host && !IsMessageBox(front) && !GetCapture();
}

// Gathers the controls that a user could see and use, and draws one. Null when none is left, on
// which Act uses the mouse somewhere on the window instead.
HWND RandomUser::ChooseControl(HWND front) {
  // Mostly left alone, or few dialogs would last.
  const bool mayClose = m_dice.OneIn(20) || !IsDialogInFront();
  std::vector<HWND> controls;
  for (HWND control : Descendants(front)) {
    const int id = GetDlgCtrlID(control);
    const RECT area = VisibleArea(control);
    if (!IsUsable(control) || IsRectEmpty(&area) || IsDecoration(control)) continue;
    // These have already led to one of Windows' own dialogs.
    if (std::ranges::count(m_spentControls, control)) continue;
    if (!mayClose && (id == IDOK || id == IDCANCEL || id == IDHELP)) continue;
    // A strip leads to whole pages.
    controls.insert(controls.end(), WindowClass(control) == WC_TABCONTROLW ? 2 : 1, control);
  }
  return controls.empty() ? nullptr : m_dice.Among(controls);
}

// Tabs and edits go to their own methods each time. The other known classes do so in 5 of 6 cases;
// the sixth, and a control of any other class, gets a plain mouse gesture.
void RandomUser::Work(HWND control) {
  const std::wstring type = WindowClass(control);
  if (type == WC_TABCONTROLW) return ChooseTab(control);
  if (type == WC_EDITW) return Type(control);
  if (!m_dice.OneIn(6)) {
    if (type == WC_BUTTONW) return Click(control);
    if (type == WC_COMBOBOXW || type == WC_LISTBOXW) return Pick(control);
    if (type == TRACKBAR_CLASSW) return Slide(control);
  }
  UseMouse(m_user.Front(), VisibleArea(control));
}

// Leaving an edit can bring up a message box, or disable the control that was aimed at.
bool RandomUser::TakeFocus(HWND control) {
  if (GetFocus() != control) m_user.Do([control] { SetFocus(control); });
  const HWND focus = GetFocus();
  // A combo box counts as focused when the edit inside it has the focus. Callers drop the gesture
  // when this is false.
  return IsUsable(control) && (focus == control || IsChild(control, focus));
}

void RandomUser::Click(HWND button) {
  TraceAction("click", button);
  // Set before the click and even if the focus is refused, since MayHaveApplied may err towards
  // true but not towards false.
  m_mayHaveApplied |= GetDlgCtrlID(button) == IDC_APPLY;
  if (TakeFocus(button)) m_user.Click(button);
}

void RandomUser::Type(HWND edit) {
  const std::wstring text = m_dice.OneIn(3) ? std::to_wstring(m_dice.Between(-20, 120)) : m_dice.Among(kHostileTexts);
  const bool overwrites = !m_dice.OneIn(6);
  TraceAction(overwrites ? "type over" : "type into", edit, Shortened(text));
  // A read-only edit still gets the focus, which may make the edit that was left check its text.
  if (!TakeFocus(edit) || StyleOf(edit) & ES_READONLY) return;
  m_user.Do([=] {
    // Selects the whole text, so that what follows replaces it; otherwise it goes in at the caret.
    if (overwrites) SendMessageW(edit, EM_SETSEL, 0, -1);
    // An empty text has no characters to send, so it takes this way too and clears what is
    // selected. \"-1e999\" has 6 characters and is typed, \"2147483647\" has 10 and goes in at
    // once.
    if (text.empty() || text.size() > kLongestTyped) {
      SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    } else {
      for (wchar_t character : text) SendMessageW(edit, WM_CHAR, character, 1);
    }
  });
}

void RandomUser::Pick(HWND list) {
  const auto count = [list] {
    return SendMessageW(list, WindowClass(list) == WC_COMBOBOXW ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  };
  // A colour picker holds one entry at most, and drops down a palette instead.
  if (count() <= 1) return UseMouse(m_user.Front(), VisibleArea(list));
  const int index = m_dice.Below(count());
  TraceAction("pick in", list, index);
  // Counted again, as moving the focus may have changed the list since the index was drawn.
  if (TakeFocus(list) && index < count()) m_user.Pick(list, index);
}

void RandomUser::Slide(HWND slider) {
  const auto low = static_cast<int>(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0));
  const auto high = static_cast<int>(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0));
  // Two of the four entries are the ends, so these come up at least half the time.
  const int position = m_dice.Among(std::array{low, high, m_dice.Between(low, high), m_dice.Between(low, high)});
  TraceAction("slide", slider, position);
  if (TakeFocus(slider)) m_user.Slide(slider, position);
}

void RandomUser::ChooseTab(HWND strip) {
  const int index = m_dice.Below(TabCtrl_GetItemCount(strip));
  TraceAction("choose in", strip, index);
  RECT tab{};
  TabCtrl_GetItemRect(strip, index, &tab);
  // The middle of the tab in the strip's own coordinates: one from 60 to 120 is clicked at 90.
  m_user.ClickAt(strip, {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
}

void RandomUser::PressKey() {
  // With the dialog in front a closing key comes once in 40 presses; over a popup or a further
  // dialog once in 3, so that those do not last.
  const bool closes = m_dice.OneIn(IsDialogInFront() ? 40 : 3);
  const UINT key = closes ? m_dice.Among(kClosingKeys) : m_dice.Among(kKeys);
  const UINT modifier = m_dice.Among(kModifiers);
  TraceAction("press in", GetFocus(), "key", key, "with", modifier);
  // Space or Enter may press the button that has the focus, so any key sent to Apply counts.
  m_mayHaveApplied |= GetDlgCtrlID(GetFocus()) == IDC_APPLY;
  m_user.Press(key, modifier);
}

void RandomUser::UseMouse(HWND window, const RECT& screenArea) {
  const auto anyPoint = [&] {
    // The right and bottom edges lie outside a rectangle, hence the - 1. If left and right are
    // both 10, Between(10, 9) has nothing to choose from and gives 10.
    return POINT{m_dice.Between(screenArea.left, screenArea.right - 1),
                 m_dice.Between(screenArea.top, screenArea.bottom - 1)};
  };
  POINT from = anyPoint();
  POINT to = anyPoint();
  // A window with the capture gets the mouse wherever it points. Otherwise the window under the
  // starting point is looked up, and this must come before the points are turned into its
  // coordinates.
  if (!GetCapture()) window = WindowAt(window, from);
  ScreenToClient(window, &from);
  ScreenToClient(window, &to);
  m_mayHaveApplied |= GetDlgCtrlID(window) == IDC_APPLY;

  // Five of the eight throws are plain clicks, and six over an edit, where the right-drag falls
  // through.
  switch (m_dice.Below(8)) {
    case 0: TraceAction("double-click", window, from.x, from.y); return m_user.DoubleClickAt(window, from);
    case 1: TraceAction("drag in", window, from.x, from.y, "to", to.x, to.y); return m_user.Drag(window, from, to);
    case 2:
      // An edit would open its menu, which is Windows' own.
      if (WindowClass(window) != WC_EDITW) {
        TraceAction("right-drag in", window, from.x, from.y, "to", to.x, to.y);
        return m_user.RightDrag(window, from, to);
      }
      [[fallthrough]];
    default:
      const UINT modifier = m_dice.Among(kModifiers);
      TraceAction("click in", window, from.x, from.y, "with", modifier);
      return m_user.ClickAt(window, from, modifier);
  }
}

void RandomUser::AnswerMessageBox() {
  const HWND box = m_user.Front();
  std::vector<int> buttons = {IDOK, IDCANCEL, IDYES, IDNO};
  // A button that the box lacks has a null handle, which is not visible either. One of the four
  // must remain, as Among needs something to choose from.
  std::erase_if(buttons, [box](int id) { return !IsWindowVisible(GetDlgItem(box, id)); });
  const int button = m_dice.Among(buttons);
  const std::wstring text = MessageBoxText(box);
  TraceAction("answer", box, Shortened(text), button);
  EXPECT_FALSE(ReportsInternalFailure(text)) << Narrow(text);
  m_user.Answer(button);
}

// Windows' own dialogs are not under test, and the one for files could do harm. They are slow, so once is enough.
void RandomUser::AnswerCommonDialog() {
  m_spentControls.push_back(m_lastControl);
  const HWND dialog = m_user.Front();
  const bool choosesColor = GetDlgItem(dialog, COLOR_BOX1) != nullptr;
  // Only the colour dialog may be accepted, in half the cases; the others are cancelled.
  const int button = choosesColor && m_dice.OneIn(2) ? IDOK : IDCANCEL;
  TraceAction("answer", dialog, button);
  m_user.Do([=] { SendMessageW(dialog, WM_COMMAND, button, 0); });
}

void RandomUser::ReturnToDialog() {
  for (int step = 0; IsDialogOpen() && !IsDialogInFront(); ++step) {
    // Complaints can follow one another, so the limit turns a loop without end into a failed test.
    if (step == kMostWindowsInFront) throw std::runtime_error("there is no way back to the dialog");
    if (IsMessageBox(m_user.Front()) || IsCommonDialog(m_user.Front())) {
      Act();
    } else {
      TraceAction("escape from", m_user.Front());
      m_user.Press(VK_ESCAPE);
    }
  }
}

void RandomUser::Apply() {
  ReturnToDialog();
  m_mayHaveApplied = true;
  m_user.Do([dialog = m_user.Front()] { SendMessageW(dialog, WM_COMMAND, IDC_APPLY, 0); });
  // Applying may have brought up a message box.
  ReturnToDialog();
}

void RandomUser::ClickIfOffered(int id) {
  ReturnToDialog();
  if (const HWND button = GetDlgItem(m_user.Front(), id); IsUsable(button)) Click(button);
  ReturnToDialog();
}

// Close(IDOK) tries OK twice and then Cancel twice, and stops trying once the dialog is gone.
void RandomUser::Close(int button) {
  // The first click may be spent on the complaint of an edit that it leaves.
  for (int id : {button, button, IDCANCEL, IDCANCEL}) {
    if (IsDialogOpen()) ClickIfOffered(id);
  }
  if (IsDialogOpen()) throw std::runtime_error("the dialog cannot be closed");
}

}  // namespace test
