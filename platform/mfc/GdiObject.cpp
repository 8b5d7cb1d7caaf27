/*
 * Loads and measures bitmaps and builds palettes for the GDI owner classes.
 */
#include "mfc/GdiObject.h"

#include "mfc/Resources.h"

BOOL CBitmap::LoadBitmap(const wchar_t* name) {
  return Attach(::LoadBitmapW(AfxFindResourceHandle(name, RT_BITMAP), name));
}

SIZE CBitmap::GetSize() const {
  BITMAP description{};
  GetBitmap(&description);
  return {description.bmWidth, description.bmHeight};
}

BOOL CPalette::CreatePalette(std::span<const PALETTEENTRY> entries) {
  constexpr WORD kPaletteVersion = 0x300;
  // LOGPALETTE has room for a single entry, so the palette is created with one, resized, and only
  // then filled.
  const LOGPALETTE oneEntry{kPaletteVersion, 1, {}};
  const auto count = static_cast<UINT>(entries.size());
  return Attach(::CreatePalette(&oneEntry)) && ResizePalette(*this, count) &&
         SetPaletteEntries(*this, 0, count, entries.data()) == count;
}
