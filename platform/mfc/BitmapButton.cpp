#include "mfc/BitmapButton.h"

#include "mfc/DC.h"

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
  if (!m_hWnd && !SubclassDlgItem(id, parent)) return FALSE;

  const CString name = GetWindowText();
  m_bitmapSel.LoadBitmap(name + L'D');
  m_bitmapFocus.LoadBitmap(name + L'F');
  m_bitmapDisabled.LoadBitmap(name + L'X');
  if (!m_bitmap.LoadBitmap(name + L'U')) return FALSE;
  SizeToContent();
  return TRUE;
}

void CBitmapButton::SizeToContent() {
  const SIZE size = m_bitmap.GetSize();
  SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const CBitmap& CBitmapButton::BitmapFor(UINT state) const {
  if (state & ODS_DISABLED && m_bitmapDisabled) return m_bitmapDisabled;
  if (state & ODS_SELECTED && m_bitmapSel) return m_bitmapSel;
  if (state & ODS_FOCUS && m_bitmapFocus) return m_bitmapFocus;
  return m_bitmap;
}

void CBitmapButton::DrawItem(DRAWITEMSTRUCT* item) {
  CDC(item->hDC).DrawBitmap(BitmapFor(item->itemState), CRect(item->rcItem).TopLeft());
}
