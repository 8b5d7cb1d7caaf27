/*
 * Hands a press on the frame to the parent as WM_LBUTTONDOWN; a double click arrives there as one
 * more press.
 */
#include "framework/PreviewFrame.h"

const MessageMap& CPreviewFrame::GetMessageMap() const {
  static const MessageMap map{CStatic::GetMessageMap(),
                              {
                                  on::LButtonDown(&CPreviewFrame::OnButtonDown),
                                  on::LButtonDblClk(&CPreviewFrame::OnButtonDown),
                              }};
  return map;
}

void CPreviewFrame::OnButtonDown(UINT flags, CPoint point) {
  const CWnd* dialog = GetParent();
  // The point comes in the frame's client coordinates, and the parent reads it in its own.
  MapWindowPoints(m_hWnd, dialog->m_hWnd, &point, 1);
  dialog->SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}
