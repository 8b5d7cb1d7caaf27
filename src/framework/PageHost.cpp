/*
 * Places a dialog's pages just behind the control that selects them, takes them away again, and
 * cuts a tab strip's window down to what lies outside its page area.
 */
#include "framework/PageHost.h"

#include "mfc/GdiObject.h"
#include "mfc/TabCtrl.h"

void ExposeTabArea(CTabCtrl& strip) {
  CRect area = strip.GetClientRect();
  CRgn frame;
  frame.CreateRectRgnIndirect(area);
  strip.AdjustRect(FALSE, &area);
  CRgn hole;
  hole.CreateRectRgnIndirect(area);
  CombineRgn(frame, frame, hole, RGN_DIFF);
  // The system owns a region once SetWindowRgn has taken it, so Detach keeps `frame` from deleting
  // it.
  SetWindowRgn(strip.m_hWnd, frame.Detach(), strip.IsWindowVisible());
}

void CPageHostBase::Place(CBaseDialog& page, CPoint dialogUnits) {
  m_dialog.MoveChildDlu(&page, dialogUnits.x, dialogUnits.y);
  Show(page);
}

void CPageHostBase::Place(CBaseDialog& page, const CRect& pixels) {
  page.MoveWindow(pixels);
  Show(page);
}

void CPageHostBase::Show(CBaseDialog& page) {
  page.SetWindowPos(m_dialog.Item(m_selectorId).m_hWnd, 0, 0, 0, 0,
                    SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CPageHostBase::Remove(CBaseDialog& page) {
  // Asked before the window goes, because its destruction takes the focus from whatever child held
  // it.
  const bool hadFocus = IsChild(page.m_hWnd, GetFocus());
  page.DestroyWindow();
  if (hadFocus) m_dialog.Item(m_selectorId).SetFocus();
}
