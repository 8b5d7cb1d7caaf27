#include "controls/SharedMemoryDC.h"

#include <utility>

namespace {

/// The dialogs run on one thread. Storage of a thread's own would outlive the library when it is unloaded.
CSharedMemoryDC* g_current = nullptr;

}  // namespace

CSharedMemoryDC::CSharedMemoryDC(const CDC& model) : m_model(model), m_outer(std::exchange(g_current, this)) {}

CSharedMemoryDC::~CSharedMemoryDC() {
  g_current = m_outer;
  // Which lets go of the last bitmap selected, before the DC and its first bitmap are deleted.
  if (m_original) m_dc.SelectObject(m_original);
}

CSharedMemoryDC* CSharedMemoryDC::Lender(const CDC& model) {
  CSharedMemoryDC* lender = g_current;
  return lender && static_cast<HDC>(lender->m_model) == static_cast<HDC>(model) && lender->Open() ? lender : nullptr;
}

bool CSharedMemoryDC::Open() {
  if (m_original) return true;
  constexpr int kSide = 1;
  if (!m_formatBitmap.CreateCompatibleBitmap(m_model, kSide, kSide) || !m_dc.CreateCompatibleDC(&m_model)) return false;
  m_original = m_dc.SelectObject(m_formatBitmap);
  m_selected = m_formatBitmap;
  return m_original != nullptr;
}

CBitmap CSharedMemoryDC::CreateBitmap(const CDC& model, SIZE size) {
  CBitmap bitmap;
  const CSharedMemoryDC* lender = Lender(model);
  bitmap.CreateCompatibleBitmap(lender ? static_cast<HDC>(lender->m_dc) : static_cast<HDC>(model), size.cx, size.cy);
  return bitmap;
}

CDC* CSharedMemoryDC::Holding(const CDC& model, HBITMAP bitmap) {
  CSharedMemoryDC* lender = Lender(model);
  if (!lender || !bitmap) return nullptr;
  if (lender->m_selected != bitmap) {
    if (!lender->m_dc.SelectObject(bitmap)) return nullptr;
    lender->m_selected = bitmap;
  }
  return &lender->m_dc;
}
