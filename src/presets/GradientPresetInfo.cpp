#include "presets/GradientPresetInfo.h"

#include "presets/EffectTarget.h"
#include "presets/PresetBaseDialog.h"
#include "presets/WashFile.h"
#include "resources/presets/GradientIds.h"

void CGradientPresetInfo::Draw(CDC* dc, const CRect& rect) { DrawEffect(m_env, dc, DeviceKind::Bitmap, rect, m_wash); }

void CGradientPresetInfo::CopyValues(const CStoredPreset& source) {
  CopyWashValues(static_cast<const CGradientPresetInfo&>(source).m_wash, m_wash);
}

bool CGradientPresetInfo::Read(const CString& path) {
  const WashFileStatus status = ReadWashFile(path, m_wash);
  if (status == WashFileStatus::Read) return true;
  if (!std::exchange(m_reported, true)) {
    const UINT message = status == WashFileStatus::Invalid ? IDS_WASH_FILE_INVALID : IDS_WASH_FILE_NOT_OPENED;
    m_owner->ReportLater(CString::FromResource(message));
  }
  return false;
}

bool CGradientPresetInfo::Write(const CString& path) const { return WriteWashFile(path, m_wash); }
