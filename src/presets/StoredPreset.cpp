#include "presets/StoredPreset.h"

#include "presets/PresetBaseDialog.h"
#include "toolkit/FileSystem.h"

namespace {

constexpr wchar_t kDraftPrefix[] = L"new";

bool MoveOver(const wchar_t* source, const wchar_t* target) {
  return MoveFileExW(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

/// The path with the file's name as the file system spells it; nothing when there is no such file.
CString SpellingOnDisk(const CString& path) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(path, &found);
  if (search == INVALID_HANDLE_VALUE) return {};
  FindClose(search);
  return SECFileSystem::GetFolder(path) + found.cFileName;
}

/// A file that is replaced, or moved onto a name that differs from its own only in case, keeps its old spelling. Moved
/// aside first, it takes the new one.
void Respell(const CString& path) {
  const CString onDisk = SpellingOnDisk(path);
  if (onDisk == path || onDisk.CompareNoCase(path) != 0) return;
  wchar_t aside[MAX_PATH];
  if (!GetTempFileNameW(SECFileSystem::GetFolder(path), kDraftPrefix, 0, aside)) return;
  if (!MoveOver(onDisk, aside)) {
    SECFileSystem::RemoveFile(aside);
  } else if (!MoveOver(aside, path)) {
    MoveOver(aside, onDisk);
  }
}

}  // namespace

CStoredPreset::CStoredPreset(CPresetBaseDialog* owner, const CString& path)
    : CPresetObject(owner), m_path(path), m_name(SECFileSystem::GetBaseFileName(path)) {}

BOOL CStoredPreset::Rename(const CString& newName) {
  const CString newPath = SECFileSystem::GetFolder(m_path) + newName + L'.' + SECFileSystem::GetExtension(m_path);
  if (SECFileSystem::FileExists(m_path) && !MoveOver(m_path, newPath)) return FALSE;
  m_path = newPath;
  m_name = newName;
  MatchSpellings();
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
  m_state = Store() ? State::Sound : State::Unsaved;
  if (m_state != State::Sound) return FALSE;
  MatchSpellings();
  return TRUE;
}

void CStoredPreset::MatchSpellings() {
  Respell(m_path);
  const CString onDisk = SpellingOnDisk(m_path);
  if (onDisk.IsEmpty()) return;
  m_path = onDisk;
  m_name = SECFileSystem::GetBaseFileName(onDisk);
}

bool CStoredPreset::Store() const {
  const CString folder = SECFileSystem::GetFolder(m_path);
  wchar_t draft[MAX_PATH];
  if (!SECFileSystem::MakePath(folder) || !GetTempFileNameW(folder, kDraftPrefix, 0, draft)) return false;
  if (Write(draft) && MoveOver(draft, m_path)) return true;
  SECFileSystem::RemoveFile(draft);
  return false;
}
