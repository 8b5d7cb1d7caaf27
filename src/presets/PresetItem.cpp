#include "presets/PresetItem.h"

#include "presets/OffScreen.h"

void CPresetItem::Draw(CDC* dc, const CRect& cell) {
  if (const CDC* shared = m_thumbnail ? CSharedMemoryDC::Holding(*dc, m_thumbnail) : nullptr) {
    dc->BitBlt(cell.left, cell.top, cell.Width(), cell.Height(), shared, 0, 0, SRCCOPY);
    return;
  }
  if (m_thumbnail) return dc->DrawBitmap(m_thumbnail, cell.TopLeft());

  LoadPreset(FALSE);
  m_thumbnail = PaintOffScreen(*dc, cell.Size(), [&](CDC& memory, const CRect& rect) {
    DrawUncached(&memory, rect);
    // Shown from the DC that made it, as another DC costs about as much as the drawing.
    dc->BitBlt(cell.left, cell.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
  });
  UnloadPreset();
}

void CPresetItem::LoadPreset(BOOL force) {
  if (m_loadCount == 0 || force) m_preset->Load(force);
  ++m_loadCount;
}

void CPresetItem::UnloadPreset() {
  if (m_loadCount > 0 && --m_loadCount == 0) m_preset->Unload();
}
