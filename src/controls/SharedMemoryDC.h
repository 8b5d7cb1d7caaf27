#pragma once

#include "mfc/DC.h"

/// For the many small pictures of one paint, such as thumbnails, each kept as a bitmap of its own (an area that is
/// drawn whole at every paint is a `CBackBuffer`). While one lives, what is drawn off screen is drawn in its memory DC,
/// made when first asked for. A new memory DC costs as much as drawing a thumbnail, and so does a bitmap made for a
/// window's DC, so that the thumbnails of one paint share the DC, and make their bitmaps through it. The DC lets go of
/// the bitmap that it holds, and is deleted, when the scope ends. Of nested scopes, the innermost lends its DC.
class [[nodiscard]] CSharedMemoryDC {
 public:
  /// `model` is the DC that the drawings are for, and outlives the scope.
  explicit CSharedMemoryDC(const CDC& model);
  ~CSharedMemoryDC();
  CSharedMemoryDC(const CSharedMemoryDC&) = delete;
  CSharedMemoryDC& operator=(const CSharedMemoryDC&) = delete;

  /// A bitmap in the format of `model`'s bitmaps.
  static CBitmap CreateBitmap(const CDC& model, SIZE size);
  /// The shared DC with `bitmap` selected; null outside a scope, or for another model. The bitmap stays selected, and
  /// so cannot be selected elsewhere, until another is or the scope ends.
  static CDC* Holding(const CDC& model, HBITMAP bitmap);

 private:
  static CSharedMemoryDC* Lender(const CDC& model);
  bool Open();

  const CDC& m_model;
  CSharedMemoryDC* m_outer;
  CDC m_dc;
  CBitmap m_formatBitmap;  ///< gives the DC the model's format, so that bitmaps made for it have it too
  HGDIOBJ m_original = nullptr;
  HBITMAP m_selected = nullptr;
};
