/*
 * Loads, draws, copies and saves one gradient preset, and keeps the result of the last read so
 * that a failure can be worded.
 */
#include "presets/GradientPresetInfo.h"

#include "presets/EffectTarget.h"
#include "resources/presets/GradientIds.h"

void CGradientPresetInfo::Draw(CDC* dc, const CRect& rect) { DrawEffect(m_env, dc, DeviceKind::Bitmap, rect, m_wash); }

void CGradientPresetInfo::CopyValues(const CStoredPreset& source) {
  CopyWashValues(static_cast<const CGradientPresetInfo&>(source).m_wash, m_wash);
}

bool CGradientPresetInfo::Read(const CString& path) {
  m_readStatus = ReadWashFile(path, m_wash);
  return m_readStatus == WashFileStatus::Read;
}

// Meaningful only after Read has failed: while the status is still Read, this too gives the
// not-opened text.
UINT CGradientPresetInfo::GetReadFailureText() const {
  return m_readStatus == WashFileStatus::Invalid ? IDS_WASH_FILE_INVALID : IDS_WASH_FILE_NOT_OPENED;
}

bool CGradientPresetInfo::Write(const CString& path) const { return WriteWashFile(path, m_wash); }
