/*
 * Collects the paths of metafiles from clip-art folders that other programs have recorded in the
 * registry. FindClipArt walks a fixed table of registry values, has FolderOf turn each into a
 * folder, and lists the WMF files there until it has enough. Values that are missing or lead to a
 * folder already searched are passed over.
 */
#include "presets/ClipArt.h"

#include <algorithm>

#include "library/Registry.h"
#include "toolkit/FileSystem.h"

namespace {

constexpr std::size_t kMostPictures = 300;

/// A registry value that leads to a folder of clip art.
struct Location {
  HKEY root;
  const wchar_t* key;
  const wchar_t* value;
  const wchar_t* trimSet;  ///< characters to take off the end of the value, in any order
  const wchar_t* suffix;
};

constexpr wchar_t kInstallRoot11[] = LR"(SOFTWARE\Microsoft\Office\11.0\Common\InstallRoot)";
constexpr wchar_t kInstallRoot10[] = LR"(SOFTWARE\Microsoft\Office\10.0\Common\InstallRoot)";

// clang-format off
const Location kLocations[] = {
    {HKEY_LOCAL_MACHINE, kInstallRoot11, L"Path", L"\\", LR"(\..\MEDIA\CAGCAT10)"},
    {HKEY_LOCAL_MACHINE, kInstallRoot11, L"Path", L"\\", LR"(\..\MEDIA\OFFICE11\AUTOSHAP)"},
    {HKEY_LOCAL_MACHINE, kInstallRoot11, L"Path", L"\\", LR"(\..\CLIPART\PUB60COR)"},
    {HKEY_LOCAL_MACHINE, kInstallRoot10, L"Path", L"\\", LR"(\..\MEDIA\CAGCAT10)"},
    {HKEY_LOCAL_MACHINE, kInstallRoot10, L"Path", L"\\", LR"(\..\media\office10\autoshap)"},
    {HKEY_LOCAL_MACHINE, LR"(Software\Microsoft\ClipArt Gallery\5.0\ConcurrentDatabases\AutoShapes\Office 2000)",
     L"Section1Path1", L"", L""},
    {HKEY_LOCAL_MACHINE, LR"(Software\Microsoft\ClipArt Gallery\5.0\ConcurrentDatabases\Core\Office 2000)",
     L"Section1Path1", L"", L""},
    {HKEY_LOCAL_MACHINE,
     LR"(Software\Microsoft\Windows\CurrentVersion\Installer\Components\04D1E131458B1D11AAA9000679A455AE)",
     L"904000001E872D116BF00006799C897E", LR"(\AUTOSHAP.MMC)", L""},
    {HKEY_LOCAL_MACHINE, LR"(Software\Microsoft\ClipArt Gallery\5.0\ConcurrentDatabases\Core\CAG)",
     L"Section1Path1", L"", L""},
    {HKEY_CURRENT_USER, LR"(Software\Microsoft\Office\8.0\PowerPoint\Recent Folder List\PictureDir)",
     L"", L"", LR"(\Popular)"},
    {HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Office\8.0\New User Settings\PowerPoint\Recent Folder List\PictureDir)",
     L"", L"", LR"(\Popular)"},
    {HKEY_LOCAL_MACHINE, LR"(Software\Microsoft\ClipArt Gallery\2.0\Import\Office97 Popular Clipart)",
     L"CAG", LR"(\POP97.CAG)", L""},
    {HKEY_LOCAL_MACHINE, LR"(Software\Microsoft\ClipArt Gallery\3.0\Office97 Popular Clipart)",
     L"CAG", LR"(\POP97.CAG)", L""},
};
// clang-format on

/// Empty when the value is missing, lest the suffix alone should name a folder of the current drive.
CString FolderOf(const Location& location) {
  CRegistry registry(location.root);
  CString folder;
  if (registry.Open(location.root, location.key, KEY_READ)) registry.ReadString(location.value, folder);
  folder.TrimRight(location.trimSet);
  return folder.IsEmpty() ? folder : folder + location.suffix;
}

}  // namespace

std::vector<CString> FindClipArt() {
  std::vector<CString> folders;
  std::vector<CString> paths;
  // The order of the table matters: once the limit is reached the later folders are not searched,
  // so the earlier rows win.
  for (const Location& location : kLocations) {
    const CString folder = FolderOf(location);
    // Several values can name the same folder. Searching it again would list its pictures twice
    // and use up the limit.
    if (folder.IsEmpty() || std::ranges::count(folders, folder) > 0) continue;
    folders.push_back(folder);
    for (const CString& path : SECFileSystem::GetFileList(folder + L"\\*.WMF")) {
      paths.push_back(path);
      // The test follows each single addition, so the count cannot step over the limit.
      if (paths.size() == kMostPictures) return paths;
    }
  }
  return paths;
}
