#include "mfc/ImageList.h"

#include "mfc/GdiObject.h"

BOOL CImageList::Create(int width, int height, UINT flags, int initialCount, int grow) {
  return Attach(ImageList_Create(width, height, flags, initialCount, grow));
}

BOOL CImageList::Create(UINT bitmapId, int imageWidth, int grow, COLORREF mask) {
  CBitmap strip;
  return strip.LoadBitmap(bitmapId) && Create(imageWidth, strip.GetSize().cy, ILC_COLOR24 | ILC_MASK, 0, grow) &&
         Add(strip, mask) >= 0;
}

CSize CImageList::GetImageSize() const {
  int width = 0;
  int height = 0;
  ImageList_GetIconSize(m_hImageList, &width, &height);
  return {width, height};
}

BOOL CImageList::Attach(HIMAGELIST list) {
  if (const HIMAGELIST previous = std::exchange(m_hImageList, list)) ImageList_Destroy(previous);
  return list != nullptr;
}
