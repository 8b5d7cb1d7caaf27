#include "mfc/BitmapButton.h"

#include "mfc/ScaleForDpi.h"

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
  if (!m_hWnd && !SubclassDlgItem(id, parent)) return FALSE;
  if (!m_bitmap.LoadBitmap(GetWindowText() + L'U')) return FALSE;
  SizeToContent();
  return TRUE;
}

void CBitmapButton::SizeToContent() {
  const SIZE size = ScaleForDpi(m_bitmap.GetSize());
  SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const CBitmap& CBitmapButton::BitmapFor(UINT state) {
  const auto load = [this](CBitmap& bitmap, wchar_t suffix) {
    return bitmap || bitmap.LoadBitmap(GetWindowText() + suffix);
  };
  if (state & ODS_DISABLED && load(m_bitmapDisabled, L'X')) return m_bitmapDisabled;
  if (state & ODS_SELECTED && load(m_bitmapSel, L'D')) return m_bitmapSel;
  if (state & ODS_FOCUS && load(m_bitmapFocus, L'F')) return m_bitmapFocus;
  return m_bitmap;
}

void CBitmapButton::DrawItem(DRAWITEMSTRUCT* item) {
  const CBitmap& picture = BitmapFor(item->itemState);
  DrawFace(*item, CMemoryDC(nullptr, picture), {CPoint(), picture.GetSize()});
}

void CBitmapButton::DrawFace(const DRAWITEMSTRUCT& item, const CDC& source, const CRect& face) {
  CDC dc(item.hDC);
  const CSize size = ScaleForDpi(face.Size());
  dc.SetStretchBltMode(COLORONCOLOR);
  dc.StretchBlt(item.rcItem.left, item.rcItem.top, size.cx, size.cy, &source, face.left, face.top, face.Width(),
                face.Height(), SRCCOPY);
}
