#pragma once

#include <windows.h>

#include "mfc/GdiObject.h"
#include "mfc/Geometry.h"
#include "mfc/String.h"

class CWnd;

/// A device context. It converts to its handle, and deletes it only when it created it.
/// Select pens, brushes, fonts and bitmaps with a `ScopedSelection`.
class CDC {
 public:
  CDC() = default;
  /// Borrows `dc`.
  explicit CDC(HDC dc) : m_hDC(dc) {}
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC() { DeleteDC(); }

  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }

  /// A memory DC like `model`, or like the screen when that is null.
  BOOL CreateCompatibleDC(const CDC* model);
  void DeleteDC();

  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
  BOOL IsPrinting() const { return GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER; }
  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  HPALETTE SelectPalette(HPALETTE palette, BOOL background) { return ::SelectPalette(m_hDC, palette, background); }
  UINT RealizePalette() { return ::RealizePalette(m_hDC); }

  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
  int IntersectClipRect(const RECT* rect) {
    return ::IntersectClipRect(m_hDC, rect->left, rect->top, rect->right, rect->bottom);
  }

  /// Logical to device units and back, in place.
  void LPtoDP(POINT* point) const { ::LPtoDP(m_hDC, point, 1); }
  void LPtoDP(RECT* rect) const { ::LPtoDP(m_hDC, reinterpret_cast<POINT*>(rect), 2); }
  void DPtoLP(RECT* rect) const { ::DPtoLP(m_hDC, reinterpret_cast<POINT*>(rect), 2); }

  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  void SetPixel(int x, int y, COLORREF color) { ::SetPixel(m_hDC, x, y, color); }
  void MoveTo(int x, int y) { ::MoveToEx(m_hDC, x, y, nullptr); }
  void MoveTo(POINT point) { MoveTo(point.x, point.y); }
  void LineTo(int x, int y) { ::LineTo(m_hDC, x, y); }
  void LineTo(POINT point) { LineTo(point.x, point.y); }
  void Ellipse(const RECT* rect) { ::Ellipse(m_hDC, rect->left, rect->top, rect->right, rect->bottom); }
  /// Counter-clockwise from `start` to `end` on the ellipse in `box`.
  void Arc(const RECT* box, POINT start, POINT end);

  void FillRect(const RECT* rect, HBRUSH brush) { ::FillRect(m_hDC, rect, brush); }
  /// Leaves the DC's colours as they were.
  void FillSolidRect(const RECT* rect, COLORREF color);
  void FillSolidRect(int x, int y, int width, int height, COLORREF color);
  /// A frame one pixel wide along the inside of `rect`.
  void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);
  void DrawEdge(CRect rect, UINT edge, UINT flags) { ::DrawEdge(m_hDC, rect, edge, flags); }
  void DrawFocusRect(const RECT* rect) { ::DrawFocusRect(m_hDC, rect); }

  BOOL PatBlt(int x, int y, int width, int height, DWORD operation) {
    return ::PatBlt(m_hDC, x, y, width, height, operation);
  }
  BOOL BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, DWORD operation);
  BOOL StretchBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, DWORD operation);
  /// Copies the whole of `bitmap`, which must not be selected into a DC.
  void DrawBitmap(const CBitmap& bitmap, POINT topLeft);

  CSize GetTextExtent(const CString& text) const;
  void TextOut(int x, int y, const CString& text) { ::TextOutW(m_hDC, x, y, text, text.GetLength()); }
  /// `rect` is written to with DT_CALCRECT.
  int DrawText(const CString& text, RECT* rect, UINT format) {
    return ::DrawTextW(m_hDC, text, text.GetLength(), rect, format);
  }

  HDC m_hDC = nullptr;

 private:
  bool m_created = false;
};

/// A memory DC with a bitmap selected into it. The bitmap must outlive it.
class CMemoryDC : public CDC {
 public:
  CMemoryDC(const CDC* model, HBITMAP bitmap);
};

/// The DC of a window's client area, or of the screen when the window is null.
class CClientDC : public CDC {
 public:
  explicit CClientDC(const CWnd* window);
  ~CClientDC() override;

 private:
  HWND m_window;
};

/// The DC in which a window answers WM_PAINT.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(const CWnd* window);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps{};

 private:
  HWND m_window;
};

/// Keeps a pen, brush, font or bitmap selected into a DC until the end of the scope.
class [[nodiscard]] ScopedSelection {
 public:
  ScopedSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
  /// A temporary would be deleted while still selected.
  template <class Handle>
  ScopedSelection(HDC, CGdiObject<Handle>&&) = delete;
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;
  ~ScopedSelection() { SelectObject(m_dc, m_previous); }

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

/// Puts a DC's colours, modes, clipping and selections back at the end of the scope.
class [[nodiscard]] ScopedDCState {
 public:
  explicit ScopedDCState(HDC dc) : m_dc(dc), m_state(SaveDC(dc)) {}
  ScopedDCState(const ScopedDCState&) = delete;
  ScopedDCState& operator=(const ScopedDCState&) = delete;
  ~ScopedDCState() { RestoreDC(m_dc, m_state); }

 private:
  HDC m_dc;
  int m_state;
};
