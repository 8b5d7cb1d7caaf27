#include "mfc/DC.h"

#include "mfc/Wnd.h"

BOOL CDC::CreateCompatibleDC(const CDC* model) {
  DeleteDC();
  m_hDC = ::CreateCompatibleDC(model ? model->m_hDC : nullptr);
  m_created = m_hDC != nullptr;
  return m_created;
}

void CDC::DeleteDC() {
  if (std::exchange(m_created, false)) ::DeleteDC(std::exchange(m_hDC, nullptr));
}

void CDC::Arc(const RECT* box, POINT start, POINT end) {
  ::Arc(m_hDC, box->left, box->top, box->right, box->bottom, start.x, start.y, end.x, end.y);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color) {
  // Opaque text without characters fills without the cost of a brush.
  const COLORREF previous = SetBkColor(color);
  ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
  SetBkColor(previous);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
  FillSolidRect(CRect(x, y, x + width, y + height), color);
}

void CDC::Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight) {
  const auto [left, top, right, bottom] = *rect;
  FillSolidRect(CRect(left, top, right - 1, top + 1), topLeft);
  FillSolidRect(CRect(left, top, left + 1, bottom - 1), topLeft);
  FillSolidRect(CRect(right - 1, top, right, bottom), bottomRight);
  FillSolidRect(CRect(left, bottom - 1, right, bottom), bottomRight);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, DWORD operation) {
  return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, operation);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD operation) {
  return ::StretchBlt(m_hDC, x, y, width, height, *source, sourceX, sourceY, sourceWidth, sourceHeight, operation);
}

void CDC::DrawBitmap(const CBitmap& bitmap, POINT topLeft) {
  const SIZE size = bitmap.GetSize();
  const CMemoryDC source(this, bitmap);
  BitBlt(topLeft.x, topLeft.y, size.cx, size.cy, &source, 0, 0, SRCCOPY);
}

CSize CDC::GetTextExtent(const CString& text) const {
  CSize extent;
  GetTextExtentPoint32W(m_hDC, text, text.GetLength(), &extent);
  return extent;
}

CMemoryDC::CMemoryDC(const CDC* model, HBITMAP bitmap) {
  CreateCompatibleDC(model);
  SelectObject(bitmap);  // Deleting the DC lets go of it.
}

CClientDC::CClientDC(const CWnd* window) : m_window(HandleOf(window)) { m_hDC = GetDC(m_window); }

CClientDC::~CClientDC() { ReleaseDC(m_window, m_hDC); }

CPaintDC::CPaintDC(const CWnd* window) : m_window(HandleOf(window)) { m_hDC = BeginPaint(m_window, &m_ps); }

CPaintDC::~CPaintDC() { EndPaint(m_window, &m_ps); }
