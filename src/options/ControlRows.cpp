/*
 * Packs a page by measuring its child windows once, sorted by top edge, then moving each up by the
 * height of the unused rows above it.
 */
#include "options/ControlRows.h"

#include <algorithm>
#include <vector>

#include "mfc/Wnd.h"

namespace {

struct Control {
  HWND window;
  CRect rect;
  bool shown;
};

std::vector<Control> ControlsFromTop(const CWnd& page) {
  std::vector<Control> controls;
  for (HWND child = GetWindow(page.m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    CRect rect;
    GetWindowRect(child, &rect);
    page.ScreenToClient(&rect);
    // The style bit is read because IsWindowVisible would also say no while the page itself is
    // hidden.
    controls.push_back({child, rect, (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0});
  }
  std::ranges::sort(controls, {}, [](const Control& control) { return control.rect.top; });
  return controls;
}

}  // namespace

void CloseHiddenRows(CWnd& page) {
  const std::vector<Control> controls = ControlsFromTop(page);
  const auto isInUse = [&](int y) {
    return std::ranges::any_of(controls, [y](const Control& control) {
      return control.shown && control.rect.top <= y && y < control.rect.bottom;
    });
  };

  int freed = 0;
  for (std::size_t index = 1; index < controls.size(); ++index) {
    const int above = controls[index - 1].rect.top;
    const CRect& rect = controls[index].rect;
    // Say the tops are 10, 30 and 50, and nothing shown reaches across 30: the step from 30 to 50
    // is freed, and the last control moves to 30. Controls with equal tops add 0, so a row is
    // counted once.
    if (!isInUse(above)) freed += rect.top - above;
    SetWindowPos(controls[index].window, nullptr, rect.left, rect.top - freed, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}
