/*
 * Loads, frees and tiles the bitmap of one model; a failed load is reported and returned as false.
 */
#include "presets/ModelPresetInfo.h"

#include "presets/Tiling.h"

BOOL CModelPresetInfo::Load(BOOL) {
  const bool loaded = m_bitmap.Load(GetPath());
  if (!loaded) ReportReadFailure();
  return loaded;
}

BOOL CModelPresetInfo::Unload() {
  m_bitmap = {};
  return TRUE;
}

void CModelPresetInfo::Draw(CDC* dc, const CRect& rect) { DrawTiled(dc, rect, m_bitmap); }
