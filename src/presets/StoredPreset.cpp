#include "presets/StoredPreset.h"

#include "presets/PresetBaseDialog.h"
#include "toolkit/FileSystem.h"

namespace {

constexpr wchar_t kDraftPrefix[] = L"new";

bool MoveOver(const wchar_t* source, const wchar_t* target) {
  return MoveFileExW(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

}  // namespace

CStoredPreset::CStoredPreset(CPresetBaseDialog* owner, const CString& path)
    : CPresetObject(owner), m_path(path), m_name(SECFileSystem::GetBaseFileName(path)) {}

BOOL CStoredPreset::Rename(const CString& newName) {
  const CString newPath = SECFileSystem::GetFolder(m_path) + newName + L'.' + SECFileSystem::GetExtension(m_path);
  if (SECFileSystem::FileExists(m_path) && !MoveOver(m_path, newPath)) return FALSE;
  m_path = newPath;
  m_name = newName;
  return TRUE;
}

BOOL CStoredPreset::Delete() { return !SECFileSystem::FileExists(m_path) || SECFileSystem::RemoveFile(m_path); }

BOOL CStoredPreset::Load(BOOL) {
  if (m_state == State::Unsaved) return TRUE;
  m_state = Read(m_path) ? State::Sound : State::Damaged;
  if (IsDamaged() && !std::exchange(m_reported, true)) m_owner->ReportLater(DescribeDamage());
  return !IsDamaged();
}

UINT CStoredPreset::GetReadFailureText() const { return IDS_PRESET_FILE_NOT_READ; }

CString CStoredPreset::DescribeDamage() const {
  return IsDamaged() ? CString::Formatted(GetReadFailureText(), m_path) : CString();
}

BOOL CStoredPreset::Save() {
  m_state = ReplaceStoredFile() ? State::Sound : State::Unsaved;
  return m_state == State::Sound;
}

bool CStoredPreset::ReplaceStoredFile() const {
  const CString folder = SECFileSystem::GetFolder(m_path);
  wchar_t draft[MAX_PATH];
  if (!SECFileSystem::MakePath(folder) || !GetTempFileNameW(folder, kDraftPrefix, 0, draft)) return false;
  if (Write(draft) && MoveOver(draft, m_path)) return true;
  SECFileSystem::RemoveFile(draft);
  return false;
}
