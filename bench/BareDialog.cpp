#include "bench/BareDialog.h"

#include <map>

#include "bench/Stage.h"

namespace bench {
namespace {

INT_PTR CALLBACK LeaveAllToWindows(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;  // which focuses the first control
}

}  // namespace

BareDialog::BareDialog(const std::vector<Trace::Creation>& creations) {
  for (const auto& [dialogTemplate, window, parent] : creations) {
    RECT place{};
    if (!GetWindowRect(window, &place)) continue;
    MapWindowPoints(nullptr, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&place), 2);
    m_parts.push_back({dialogTemplate, window, parent, place});
  }
}

Milliseconds BareDialog::Open(HWND owner) const {
  const HMODULE library = GetModuleHandleW(L"TolvaDialogs.dll");
  std::map<HWND, HWND> copies{{m_parts.front().originalParent, owner}};
  RunUntilIdle();

  const Clock::time_point start = Clock::now();
  EnableWindow(owner, FALSE);
  for (const auto& [dialogTemplate, original, parent, place] : m_parts) {
    const HWND copy = CreateDialogIndirectParamW(library, dialogTemplate, copies.at(parent), LeaveAllToWindows, 0);
    const UINT showPage = copies.at(parent) == owner ? 0 : SWP_SHOWWINDOW;
    SetWindowPos(copy, HWND_TOP, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOACTIVATE | showPage);
    copies[original] = copy;
  }
  const HWND dialog = copies.at(m_parts.front().original);
  ShowWindow(dialog, SW_SHOWNORMAL);
  RunUntilIdle();
  const Milliseconds time = Clock::now() - start;

  EnableWindow(owner, TRUE);
  DestroyWindow(dialog);
  return time;
}

}  // namespace bench
