/*
 * Makes a preset that can be drawn and flipped from a metafile on disk or from the built-in
 * picture. The built-in one is first written to a temporary file, so that it has a path like the
 * others, and the destructor removes that file. Load restores the flip state and checks the file's
 * structure; Save stores the state, and Save and Unload end by setting it to None.
 */
#include "presets/PicturePresetInfo.h"

#include <cstring>
#include <optional>
#include <span>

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
/// The engine keeps no larger picture.
constexpr std::size_t kLargestMetafile = std::size_t{32} << 20;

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
  // With 0 as the number, Windows picks an unused name and creates the file, which reserves it
  // until the picture is written.
  if (!GetTempFileNameW(TemporaryFolder(), kTemporaryPrefix, 0, path)) return {};
  SECFileSystem::WriteBytes(path, AfxLoadResource(MAKEINTRESOURCEW(IDR_BUILT_IN_PICTURE), kMetafileResource));
  return path;
}

template <class Record>
std::optional<Record> ReadAt(std::span<const BYTE> bytes, std::size_t offset) {
  // The offset is tested first, because the unsigned subtraction would wrap around for one beyond
  // the end.
  if (offset > bytes.size() || bytes.size() - offset < sizeof(Record)) return std::nullopt;
  Record record;
  // Copied and not cast, as a record with an odd number of words leaves the next one off a
  // four-byte boundary.
  std::memcpy(&record, bytes.data() + offset, sizeof record);
  return record;
}

/// Whether the engine draws the file: a Windows metafile, placeable or not, whose records reach its last one. Of a
/// record, only its length and its kind are read.
bool IsWholeMetafile(std::span<const BYTE> file) {
  constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
  constexpr std::size_t kPlaceableHeaderSize = 22;
  constexpr std::size_t kRecordHeadSize = offsetof(METARECORD, rdParm);
  constexpr WORD kLastRecord = 0;
  std::size_t offset = ReadAt<DWORD>(file, 0) == kPlaceableKey ? kPlaceableHeaderSize : 0;
  const std::optional<METAHEADER> header = ReadAt<METAHEADER>(file, offset);
  // Metafile sizes count words of two bytes: a header size of 9 stands for 18 bytes.
  if (!header || header->mtHeaderSize * sizeof(WORD) != sizeof(METAHEADER)) return false;
  for (offset += sizeof(METAHEADER);;) {
    const std::optional<DWORD> words = ReadAt<DWORD>(file, offset);
    const std::optional<WORD> kind = ReadAt<WORD>(file, offset + offsetof(METARECORD, rdFunction));
    const std::size_t size = words ? std::size_t{*words} * sizeof(WORD) : 0;
    // A length below the 6 bytes of length and kind is refused; 0 would keep the loop on the same
    // record for ever. Having read `kind` proves that the offset lies within the file, so the
    // subtraction cannot wrap.
    if (!kind || size < kRecordHeadSize || size > file.size() - offset) return false;
    if (*kind == kLastRecord) return true;
    offset += size;
  }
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
  return EndLoad(IsWholeMetafile(SECFileSystem::ReadBytes(GetPath(), kLargestMetafile)));
}

BOOL CPicturePresetInfo::Unload() {
  SetFlipState(FlipState::None);
  return TRUE;
}

BOOL CPicturePresetInfo::Save() {
  SECFileSystem::MakePath(SECFileSystem::GetFolder(GetPath()));
  // The built-in picture's path is new each time, so a flip state stored under it would not be
  // found again.
  if (m_origin != Origin::BuiltIn && !StoreFlipState()) return FALSE;
  SetFlipState(FlipState::None);
  return TRUE;
}

void CPicturePresetInfo::Draw(CDC* dc, const CRect& rect) {
  CSfx fill;
  Describe(fill);
  // A metafile paints only where its records draw, so the white paper goes under it first.
  dc->FillSolidRect(rect, kPaper);
  CDrawEnv env;
  DrawEffect(env, dc, DeviceKind::Window, rect, fill);
}

CString CPicturePresetInfo::GetProfileSection() const {
  // The path keeps pictures of the same name in different folders apart.
  return CString::Formatted(L"%s\\%s\\%s", CString::FromResource(IDS_PICTURES_SECTION), CFlippablePreset::GetName(),
                            GetPath());
}
