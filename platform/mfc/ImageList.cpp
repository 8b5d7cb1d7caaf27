/*
 * Builds image lists, either empty or from a bitmap strip that is stretched to the display's scale
 * before the list cuts it into images.
 */
#include "mfc/ImageList.h"

#include "mfc/DC.h"
#include "mfc/ScaleForDpi.h"

namespace {

// Whole pixels are repeated: a blend with the transparent colour would leave a fringe.
CBitmap Stretched(const CBitmap& bitmap, CSize size) {
  const CClientDC screen(nullptr);
  CBitmap stretched;
  stretched.CreateCompatibleBitmap(screen, size.cx, size.cy);
  {
    // Both memory DCs end with this block, before the bitmap is handed on.
    const CMemoryDC source(&screen, bitmap);
    CMemoryDC target(&screen, stretched);
    target.SetStretchBltMode(COLORONCOLOR);
    target.StretchBlt(0, 0, size.cx, size.cy, &source, 0, 0, bitmap.GetSize().cx, bitmap.GetSize().cy, SRCCOPY);
  }
  return stretched;
}

}  // namespace

BOOL CImageList::Create(int width, int height, UINT flags, int initialCount, int grow) {
  return Attach(ImageList_Create(width, height, flags, initialCount, grow));
}

BOOL CImageList::Create(UINT bitmapId, int imageWidth, int grow, COLORREF mask) {
  CBitmap strip;
  if (!strip.LoadBitmap(bitmapId)) return FALSE;

  // Only whole images count: a strip 100 pixels wide with images of 16 gives 6.
  const int count = strip.GetSize().cx / imageWidth;
  // One image is scaled and then multiplied, so the strip stays an exact multiple of the image
  // width. If 16 becomes 24, six images take 144 pixels.
  const CSize image = ScaleForDpi(CSize(imageWidth, strip.GetSize().cy));
  // If adding the images fails, the answer is FALSE but the new, empty list stays attached.
  return Create(image.cx, image.cy, ILC_COLOR24 | ILC_MASK, 0, grow) &&
         Add(Stretched(strip, {count * image.cx, image.cy}), mask) >= 0;
}

BOOL CImageList::Attach(HIMAGELIST list) {
  if (const HIMAGELIST previous = std::exchange(m_hImageList, list)) ImageList_Destroy(previous);
  return list != nullptr;
}
