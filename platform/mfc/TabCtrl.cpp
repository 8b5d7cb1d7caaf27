/*
 * Wraps the messages of a tab control: each method fills a structure of its own, sends its address
 * with SendPointer and reads the answer from it or from the result.
 */
#include "mfc/TabCtrl.h"

int CTabCtrl::InsertItem(int index, const wchar_t* text, int image, LPARAM data) {
  CString caption = text;
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
  item.pszText = caption.GetBuffer();
  item.iImage = image;
  item.lParam = data;
  return static_cast<int>(SendPointer(TCM_INSERTITEMW, index, &item));
}

CString CTabCtrl::GetItemText(int index) const {
  constexpr int kLongestText = 255;
  wchar_t text[kLongestText + 1]{};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  // 256, as the count includes the terminating zero.
  item.cchTextMax = std::size(text);
  SendPointer(TCM_GETITEMW, index, &item);
  // The control may point pszText at its own text instead of filling the buffer, so the pointer is
  // read back.
  return item.pszText;
}

BOOL CTabCtrl::SetItemImage(int index, int image) {
  TCITEMW item{};
  item.mask = TCIF_IMAGE;
  item.iImage = image;
  return SendPointer(TCM_SETITEMW, index, &item) != 0;
}

CRect CTabCtrl::GetItemRect(int index) const {
  RECT rect{};
  return SendPointer(TCM_GETITEMRECT, index, &rect) ? CRect(rect) : CRect();
}

int CTabCtrl::HitTest(POINT point) const {
  TCHITTESTINFO hit{point, 0};
  return static_cast<int>(SendPointer(TCM_HITTEST, 0, &hit));
}

TCITEMW CTabCtrl::GetItem(int index, UINT mask) const {
  TCITEMW item{};
  item.mask = mask;
  // Stays -1 when the control writes no image.
  item.iImage = -1;
  SendPointer(TCM_GETITEMW, index, &item);
  return item;
}
