#include "presets/PresetItem.h"

#include "presets/OffScreen.h"

void CPresetItem::Draw(CDC* dc, const CRect& cell) {
  if (!m_thumbnail) {
    LoadPreset(FALSE);
    m_thumbnail =
        PaintOffScreen(*dc, cell.Size(), [&](CDC& memory, const CRect& rect) { DrawUncached(&memory, rect); });
    UnloadPreset();
  }
  dc->DrawBitmap(m_thumbnail, cell.TopLeft());
}

void CPresetItem::LoadPreset(BOOL force) {
  if (m_loadCount == 0 || force) m_preset->Load(force);
  ++m_loadCount;
}

void CPresetItem::UnloadPreset() {
  if (m_loadCount > 0 && --m_loadCount == 0) m_preset->Unload();
}
