#pragma once

#include <windows.h>

#include <commctrl.h>

#include "mfc/Geometry.h"

/// Owns an image list and converts to its handle. It must outlive the controls that show it.
class CImageList {
 public:
  CImageList() = default;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;
  ~CImageList() { Attach(nullptr); }

  /// An empty list; `flags` are ILC_ values.
  BOOL Create(int width, int height, UINT flags, int initialCount, int grow);
  /// From a strip of images in a bitmap resource, drawn for 96 dpi, in which `mask` is the transparent colour.
  BOOL Create(UINT bitmapId, int imageWidth, int grow, COLORREF mask);

  operator HIMAGELIST() const { return m_hImageList; }
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }

  /// Copies the bitmap's images in and gives the index of the first, or -1.
  int Add(HBITMAP images, COLORREF mask) { return ImageList_AddMasked(m_hImageList, images, mask); }

 private:
  BOOL Attach(HIMAGELIST list);

  HIMAGELIST m_hImageList = nullptr;
};
