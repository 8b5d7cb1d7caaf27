// Converting, saving and loading bitmaps.
#pragma once

#include <windows.h>

#include <memory>

#include "mfc/GdiObject.h"

struct GlobalFreer {
  void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};

/// A packed device-independent bitmap (header, colour table, bits) in fixed global memory.
using GlobalDib = std::unique_ptr<BITMAPINFOHEADER, GlobalFreer>;

/// Null for BI_BITFIELDS or on failure. Without a palette the default one is used.
GlobalDib BitmapToDIB(HBITMAP bitmap, DWORD compression, HPALETTE palette);
BOOL WriteDIBFile(LPCWSTR path, const GlobalDib& dib);
BOOL SaveBitmapFile(LPCWSTR path, HBITMAP bitmap);
/// Stretches a packed, uncompressed bitmap over `target`. Draws nothing, and answers FALSE, when the memory does not
/// hold all that its header describes.
BOOL DrawPackedDIB(HDC dc, HGLOBAL dib, const RECT& target);

/// A bitmap resource with its black, dark grey and light grey turned into the system's button colours or, for a
/// monochrome mask, into black, white and white. Null when the resource is missing.
CBitmap LoadSysColorBitmap(LPCWSTR name, BOOL monochrome);
