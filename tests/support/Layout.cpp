#include "support/Layout.h"

#include <commctrl.h>

#include <functional>
#include <ranges>
#include <set>

#include "support/Windows.h"

namespace test {
namespace {

// Dialog units round to pixels, and a spin button shares its edit's border.
constexpr int kSlack = 2;

LONG Style(HWND window) { return GetWindowLongW(window, GWL_STYLE); }
bool IsPage(HWND window) { return WindowClass(window) == L"#32770"; }
bool IsButton(HWND window) { return WindowClass(window) == WC_BUTTONW; }
bool IsStatic(HWND window) { return WindowClass(window) == WC_STATICW; }
bool IsGroupBox(HWND window) { return IsButton(window) && (Style(window) & BS_TYPEMASK) == BS_GROUPBOX; }

bool IsLabel(HWND window) {
  const LONG type = Style(window) & SS_TYPEMASK;
  return IsStatic(window) && (type <= SS_RIGHT || type == SS_LEFTNOWORDWRAP) && !WindowText(window).empty();
}

// What other controls are meant to lie on.
bool IsBackdrop(HWND window) {
  return IsPage(window) || IsGroupBox(window) || WindowClass(window) == WC_TABCONTROLW ||
         (IsStatic(window) && !IsLabel(window));
}

std::string Describe(HWND window) {
  return Narrow(WindowClass(window)) + " " + std::to_string(GetDlgCtrlID(window)) + " \"" + Narrow(WindowText(window)) +
         "\"";
}

SIZE TextSize(HWND window, int wrapWidth) {
  RECT rect{0, 0, wrapWidth, 0};
  const HDC dc = GetDC(window);
  const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  DrawTextW(dc, WindowText(window).c_str(), -1, &rect, DT_CALCRECT | (wrapWidth ? DT_WORDBREAK : DT_SINGLELINE));
  SelectObject(dc, font);
  ReleaseDC(window, dc);
  return {rect.right, rect.bottom};
}

bool ClipsText(HWND window) {
  RECT room{};
  GetClientRect(window, &room);
  const LONG style = Style(window);
  bool wraps = false;
  if (IsLabel(window)) {
    if (style & SS_ELLIPSISMASK) return false;
    wraps = (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP && !(style & SS_CENTERIMAGE);
  } else if (IsButton(window) && (style & BS_TYPEMASK) != BS_OWNERDRAW && !(style & (BS_BITMAP | BS_ICON))) {
    const bool push = (style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON || (style & BS_PUSHLIKE);
    const int line = TextSize(window, 0).cy;
    room.right -= push ? line / 2 : line + line / 3;
    wraps = style & BS_MULTILINE;
  } else {
    return false;
  }
  const SIZE needed = TextSize(window, wraps ? room.right : 0);
  return needed.cx > room.right || needed.cy > room.bottom + kSlack;
}

RECT Core(HWND window) {
  RECT rect = WindowRect(window);
  InflateRect(&rect, -kSlack, -kSlack);
  return rect;
}

bool SticksOut(HWND window) {
  RECT room{};
  GetClientRect(GetParent(window), &room);
  MapWindowPoints(GetParent(window), nullptr, reinterpret_cast<POINT*>(&room), 2);
  const RECT core = Core(window);
  RECT inside{};
  IntersectRect(&inside, &room, &core);
  return !IsRectEmpty(&core) && !EqualRect(&inside, &core);
}

// Sliders along two sides of a picture share the empty corner beyond their channels.
bool AreCrossedSliders(HWND first, HWND second) {
  return WindowClass(first) == TRACKBAR_CLASSW && WindowClass(second) == TRACKBAR_CLASSW &&
         ((Style(first) ^ Style(second)) & TBS_VERT);
}

bool Overlap(HWND first, HWND second) {
  if (AreCrossedSliders(first, second)) return false;
  const RECT a = Core(first);
  const RECT b = Core(second);
  RECT shared{};
  return IntersectRect(&shared, &a, &b);
}

bool IsRadio(HWND window) { return SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON; }

// Where the Tab key leads, and the arrow keys from a radio.
std::set<HWND> KeyboardStops(HWND dialog) {
  std::set<HWND> tabStops;
  HWND stop = GetNextDlgTabItem(dialog, nullptr, FALSE);
  while (stop && tabStops.insert(stop).second) stop = GetNextDlgTabItem(dialog, stop, FALSE);

  std::set<HWND> stops = tabStops;
  for (HWND radio : tabStops | std::views::filter(IsRadio)) {
    std::set<HWND> group;
    while (radio && group.insert(radio).second) radio = GetNextDlgGroupItem(GetParent(radio), radio, FALSE);
    stops.merge(group);
  }
  return stops;
}

// A spin button is worked with the arrow keys of its edit.
HWND EditOf(HWND control) {
  if (WindowClass(control) != UPDOWN_CLASSW || !(Style(control) & UDS_ARROWKEYS)) return nullptr;
  return reinterpret_cast<HWND>(SendMessageW(control, UDM_GETBUDDY, 0, 0));
}

// The areas of a window that its tooltips name, in its client coordinates. A window that paints cells of its own,
// such as a palette, names each of them so; an in-place tip lies over text that its box cuts, and may pass the box.
std::vector<RECT> ToolAreas(HWND window) {
  std::vector<RECT> areas;
  for (HWND tooltip : ThreadWindows()) {
    if (WindowClass(tooltip) != TOOLTIPS_CLASSW) continue;
    const auto count = static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
      TOOLINFOW tool{};
      tool.cbSize = TTTOOLINFOW_V2_SIZE;
      const bool named = SendMessageW(tooltip, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool));
      if (named && tool.hwnd == window && !(tool.uFlags & (TTF_IDISHWND | TTF_TRANSPARENT))) areas.push_back(tool.rect);
    }
  }
  return areas;
}

// An area wholly outside is one that the window does not show at present, such as the folded half of a dialog.
bool CutsOff(HWND window, const RECT& area) {
  RECT client{};
  GetClientRect(window, &client);
  RECT inside{};
  return IntersectRect(&inside, &client, &area) && !EqualRect(&inside, &area);
}

bool NeedsKeyboard(HWND control) {
  return !IsPage(control) && !IsStatic(control) && !IsGroupBox(control) && IsWindowEnabled(control) &&
         IsWindowEnabled(GetParent(control));
}

}  // namespace

std::vector<std::string> LayoutFaults(HWND dialog) {
  std::vector<std::string> faults;
  std::vector<HWND> earlier;
  const std::set<HWND> stops = KeyboardStops(dialog);
  std::vector<HWND> painters = Descendants(dialog);
  painters.push_back(dialog);
  for (HWND window : painters | std::views::filter(IsWindowVisible)) {
    const auto cut = std::ranges::count_if(ToolAreas(window), std::bind_front(CutsOff, window));
    if (cut) faults.push_back(Describe(window) + " cuts off " + std::to_string(cut) + " cells that its tips name");
  }
  for (HWND control : Descendants(dialog)) {
    if (!IsWindowVisible(control) || (GetParent(control) != dialog && !IsPage(GetParent(control)))) continue;
    if (ClipsText(control)) faults.push_back(Describe(control) + " clips its text");
    if (SticksOut(control)) faults.push_back(Describe(control) + " sticks out of its page");
    if (NeedsKeyboard(control) && !stops.contains(control) && !stops.contains(EditOf(control))) {
      faults.push_back(Describe(control) + " cannot be reached from the keyboard");
    }
    if (IsBackdrop(control)) continue;
    for (HWND other : earlier) {
      if (Overlap(control, other)) faults.push_back(Describe(control) + " overlaps " + Describe(other));
    }
    earlier.push_back(control);
  }
  return faults;
}

}  // namespace test
