#include "presets/FilePreset.h"

#include "presets/PresetBaseDialog.h"

CString CFilePreset::DescribeDamage() const {
  return m_damaged ? CString::Formatted(GetReadFailureText(), m_path) : CString();
}

BOOL CFilePreset::EndLoad(bool usable) {
  m_damaged = !usable;
  if (m_damaged) m_owner->ReportLater(DescribeDamage());
  return usable;
}

UINT CFilePreset::GetReadFailureText() const { return IDS_PRESET_FILE_NOT_READ; }
