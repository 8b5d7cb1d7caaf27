#include "presets/PicturePresetInfo.h"

#include "engine/Sfx.h"
#include "mfc/DC.h"
#include "mfc/Resources.h"
#include "presets/EffectTarget.h"
#include "resources/presets/PictureIds.h"
#include "toolkit/FileSystem.h"

namespace {

constexpr wchar_t kMetafileResource[] = L"WMF";
constexpr wchar_t kTemporaryPrefix[] = L"TEX";
constexpr COLORREF kPaper = RGB(255, 255, 255);

CString TemporaryFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (!GetTempPathW(MAX_PATH, folder) || !SECFileSystem::DirectoryExists(folder)) {
    GetWindowsDirectoryW(folder, MAX_PATH);
  }
  return folder;
}

/// The path of a new file; empty when none can be made.
CString ExtractBuiltInPicture() {
  wchar_t path[MAX_PATH];
  if (!GetTempFileNameW(TemporaryFolder(), kTemporaryPrefix, 0, path)) return {};
  SECFileSystem::WriteBytes(path, AfxLoadResource(MAKEINTRESOURCEW(IDR_BUILT_IN_PICTURE), kMetafileResource));
  return path;
}

}  // namespace

CPicturePresetInfo::CPicturePresetInfo(CPresetBaseDialog* owner)
    : CFlippablePreset(owner, ExtractBuiltInPicture()), m_origin(Origin::BuiltIn), m_ownsFile(true) {}

CPicturePresetInfo::CPicturePresetInfo(CPresetBaseDialog* owner, const CString& path, Origin origin)
    : CFlippablePreset(owner, path), m_origin(origin) {}

CPicturePresetInfo::~CPicturePresetInfo() {
  if (m_ownsFile) SECFileSystem::RemoveFile(GetPath());
}

CString CPicturePresetInfo::GetName() const {
  return m_origin == Origin::BuiltIn ? CString::FromResource(IDS_BUILT_IN_PICTURE) : CFlippablePreset::GetName();
}

BOOL CPicturePresetInfo::Load(BOOL) {
  RestoreFlipState(FlipState::Both);
  return TRUE;
}

BOOL CPicturePresetInfo::Unload() {
  SetFlipState(FlipState::None);
  return TRUE;
}

BOOL CPicturePresetInfo::Save() {
  SECFileSystem::MakePath(SECFileSystem::GetFolder(GetPath()));
  if (m_origin != Origin::BuiltIn && !StoreFlipState()) return FALSE;
  SetFlipState(FlipState::None);
  return TRUE;
}

void CPicturePresetInfo::Draw(CDC* dc, const CRect& rect) {
  CSfx fill;
  Describe(fill);
  dc->FillSolidRect(rect, kPaper);
  CDrawEnv env;
  DrawEffect(env, dc, DeviceKind::Window, rect, fill);
}

CString CPicturePresetInfo::GetProfileSection() const {
  return CString::Formatted(L"%s\\%s\\%s", CString::FromResource(IDS_PICTURES_SECTION), CFlippablePreset::GetName(),
                            GetPath());
}
