/*
 * Records child rectangles by window handle and later multiplies them by factors. `SaveChildRects`
 * has to run first, as a window without a record is not moved. Scaling starts from the recorded
 * layout each time, so rounding does not add up. The other methods place the dialog itself and its
 * standard buttons.
 */
#include "framework/ResizeableDialog.h"

#include <algorithm>

void CResizeableDialog::SaveChildRects(const CWnd* window) {
  if (window != this) {
    CRect rect = window->GetWindowRect();
    window->GetParent()->ScreenToClient(&rect);
    m_childRects[window->m_hWnd] = rect;
  }
  for (const CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetNextWindow()) SaveChildRects(child);
}

void CResizeableDialog::ScaleChildRects(CWnd* window, double horizontal, double vertical) {
  if (const auto saved = m_childRects.find(window->m_hWnd); saved != m_childRects.end()) {
    const CRect& rect = saved->second;
    // Edges are scaled, not sizes, so two controls that share an edge still do: 33 times 1.5
    // becomes 49 for both.
    window->MoveWindow(CRect(static_cast<int>(rect.left * horizontal), static_cast<int>(rect.top * vertical),
                             static_cast<int>(rect.right * horizontal), static_cast<int>(rect.bottom * vertical)));
  }
  for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetNextWindow()) {
    ScaleChildRects(child, horizontal, vertical);
  }
}

void CResizeableDialog::CenterOnOwner() {
  const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  const CPoint center = (GetOwner() ? GetOwner()->GetWindowRect() : screen).CenterPoint();
  const CSize size = GetWindowRect().Size();
  const auto start = [](int middle, int length, int limit) {
    // The far limit is applied last. A dialog of 1000 on a screen of 800 therefore starts at -200
    // and sticks out at the near side.
    return std::min(std::max(middle - length / 2, 0), limit - length);
  };
  MoveWindow(start(center.x, size.cx, screen.right), start(center.y, size.cy, screen.bottom), size.cx, size.cy, FALSE);
}

void CResizeableDialog::MoveHelpToCaption() {
  const int helpId = GetDlgItem(ID_HELP) ? ID_HELP : IDHELP;
  if (!GetDlgItem(helpId)) return;

  ModifyStyleEx(0, WS_EX_CONTEXTHELP);
  Item(helpId).ShowWindow(SW_HIDE);
  // With Help ending at 300, OK at 140 and Cancel at 220, both move by 80 and keep their spacing.
  const int gap = GetDlgItemRect(helpId).right - std::max(GetDlgItemRect(IDOK).right, GetDlgItemRect(IDCANCEL).right);
  if (gap <= 0) return;
  for (const int id : {IDOK, IDCANCEL}) Item(id).MoveWindow(GetDlgItemRect(id).Moved(gap, 0));
}
