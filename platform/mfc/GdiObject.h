/*
 * Wraps GDI handles in owners that can be moved but not copied and that delete their object at the
 * end. After construction the handle changes only through Attach and Detach of the base. The
 * derived classes add the calls that make an object of their kind and hand the result to Attach,
 * whose answer becomes their own.
 */
#pragma once

#include <windows.h>

#include <span>
#include <utility>

/// Owns one GDI object and converts to its handle. Creating another deletes the one held.
template <class Handle>
class CGdiObject {
 public:
  CGdiObject() = default;
  /// Takes ownership of `handle`.
  explicit CGdiObject(Handle handle) : m_handle(handle) {}
  CGdiObject(CGdiObject&& other) noexcept : m_handle(other.Detach()) {}
  CGdiObject& operator=(CGdiObject&& other) noexcept {
    // Moving an object onto itself is harmless: Detach empties the member first, so Attach finds
    // nothing to delete and puts the handle back.
    Attach(other.Detach());
    return *this;
  }
  // GDI does not delete an object that is still selected into a device context, so select it out
  // before its owner ends.
  ~CGdiObject() { DeleteObject(); }

  operator Handle() const { return m_handle; }
  Handle GetSafeHandle() const { return m_handle; }

  /// Takes ownership of `handle`; FALSE when it is null.
  BOOL Attach(Handle handle) {
    // The old object goes even when `handle` is null, so a failed creation leaves the owner empty.
    // `handle` must not be the one already held, as it would be deleted while still stored.
    if (const Handle previous = std::exchange(m_handle, handle)) ::DeleteObject(previous);
    return handle != nullptr;
  }
  // The caller becomes responsible for deleting the handle.
  [[nodiscard]] Handle Detach() { return std::exchange(m_handle, nullptr); }
  void DeleteObject() { Attach(nullptr); }

 private:
  Handle m_handle = nullptr;
};

class CPen : public CGdiObject<HPEN> {
 public:
  using CGdiObject::CGdiObject;
  // A constructor returns nothing, so a failure shows only as a null handle.
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

  BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
};

class CBrush : public CGdiObject<HBRUSH> {
 public:
  using CGdiObject::CGdiObject;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

  BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
  BOOL CreatePatternBrush(HBITMAP pattern) { return Attach(::CreatePatternBrush(pattern)); }
};

class CFont : public CGdiObject<HFONT> {
 public:
  using CGdiObject::CGdiObject;
  explicit CFont(const LOGFONTW& description) { CreateFontIndirect(&description); }

  BOOL CreateFontIndirect(const LOGFONTW* description) { return Attach(::CreateFontIndirectW(description)); }
};

class CBitmap : public CGdiObject<HBITMAP> {
 public:
  using CGdiObject::CGdiObject;

  /// Looks in the resource module, then in our own.
  BOOL LoadBitmap(const wchar_t* name);
  BOOL LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCEW(id)); }
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
  }
  BOOL CreateCompatibleBitmap(HDC dc, int width, int height) {
    // The bitmap takes its colour format from what `dc` holds; a fresh memory DC holds a
    // monochrome bitmap and would give another one.
    return Attach(::CreateCompatibleBitmap(dc, width, height));
  }

  BOOL GetBitmap(BITMAP* description) const { return ::GetObjectW(*this, sizeof *description, description) != 0; }
  /// In pixels; 0 by 0 without a bitmap.
  SIZE GetSize() const;
};

class CRgn : public CGdiObject<HRGN> {
 public:
  using CGdiObject::CGdiObject;

  BOOL CreateRectRgnIndirect(const RECT* rect) { return Attach(::CreateRectRgnIndirect(rect)); }
  BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    return Attach(::CreatePolygonRgn(points, count, fillMode));
  }
  BOOL PtInRegion(POINT point) const { return ::PtInRegion(*this, point.x, point.y); }
};

class CPalette : public CGdiObject<HPALETTE> {
 public:
  using CGdiObject::CGdiObject;

  BOOL CreatePalette(std::span<const PALETTEENTRY> entries);
};
