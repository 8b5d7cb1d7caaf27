/*
 * Tracks whether a preset's file could be used: EndLoad records the outcome and reports a failure
 * through the owner, and DescribeDamage builds the same message again while the damage lasts.
 */
#include "presets/FilePreset.h"

#include "presets/PresetBaseDialog.h"

CString DescribeFileFailure(UINT text, const CString& path) { return CString::FromResource(text) + L'\n' + path; }

CString CFilePreset::DescribeDamage() const {
  return m_damaged ? DescribeFileFailure(GetReadFailureText(), m_path) : CString();
}

BOOL CFilePreset::EndLoad(bool usable) {
  m_damaged = !usable;
  if (m_damaged) ReportReadFailure();
  return usable;
}

void CFilePreset::ReportReadFailure() const { m_owner->ReportLater(DescribeFileFailure(GetReadFailureText(), m_path)); }

UINT CFilePreset::GetReadFailureText() const { return IDS_PRESET_FILE_NOT_READ; }
