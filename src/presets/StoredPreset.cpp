#include "presets/StoredPreset.h"

#include "presets/PresetNames.h"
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
    : CFilePreset(owner, path), m_name(SECFileSystem::GetBaseFileName(path)) {}

BOOL CStoredPreset::Rename(const CString& newName) {
  const CString path = GetPath();
  const CString newPath = SECFileSystem::GetFolder(path) + newName + L'.' + SECFileSystem::GetExtension(path);
  if (SECFileSystem::FileExists(path) && !MoveOver(path, newPath)) return FALSE;
  SetPath(newPath);
  m_name = newName;
  MatchSpellings();
  return TRUE;
}

BOOL CStoredPreset::Delete() { return !SECFileSystem::FileExists(GetPath()) || SECFileSystem::RemoveFile(GetPath()); }

BOOL CStoredPreset::Load(BOOL) { return m_unsaved || EndLoad(Read(GetPath())); }

BOOL CStoredPreset::Save() {
  ForgetDamage();
  m_unsaved = !Store();
  if (m_unsaved) return FALSE;
  MatchSpellings();
  return TRUE;
}

void CStoredPreset::MatchSpellings() {
  Respell(GetPath());
  const CString onDisk = SpellingOnDisk(GetPath());
  if (onDisk.IsEmpty()) return;
  SetPath(onDisk);
  m_name = SECFileSystem::GetBaseFileName(onDisk);
}

bool CStoredPreset::Store() const {
  // A longer path is one that the prompt for a name would refuse, and that many programs cannot open.
  if (GetPath().GetLength() > kLongestPresetPath) return false;
  const CString folder = SECFileSystem::GetFolder(GetPath());
  wchar_t draft[MAX_PATH];
  if (!SECFileSystem::MakePath(folder) || !GetTempFileNameW(folder, kDraftPrefix, 0, draft)) return false;
  if (Write(draft) && MoveOver(draft, GetPath())) return true;
  SECFileSystem::RemoveFile(draft);
  return false;
}
