#include "presets/ModelPresetInfo.h"

#include "presets/Tiling.h"

BOOL CModelPresetInfo::Unload() {
  m_bitmap = {};
  return TRUE;
}

void CModelPresetInfo::Draw(CDC* dc, const CRect& rect) { DrawTiled(dc, rect, m_bitmap); }
