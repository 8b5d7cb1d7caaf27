#include "toolkit/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr LPCWSTR kSeparators = L"\\/:";

struct SearchCloser {
  void operator()(HANDLE search) const { FindClose(search); }
};

bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// The names of the entries that match the pattern and pass the test.
template <typename Test>
std::vector<CString> FindNames(LPCWSTR pattern, Test passes) {
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(pattern, &entry);
  if (search == INVALID_HANDLE_VALUE) return {};
  const std::unique_ptr<void, SearchCloser> closer(search);
  std::vector<CString> names;
  do {
    if (passes(entry)) names.emplace_back(entry.cFileName);
  } while (FindNextFileW(search, &entry));
  std::ranges::sort(names, [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
  return names;
}

int FolderLength(LPCWSTR path) { return static_cast<int>(std::wstring_view(path).find_last_of(kSeparators) + 1); }

CString FileName(const CString& path) { return path.Mid(FolderLength(path)); }

}  // namespace

BOOL SECFileSystem::FileExists(LPCWSTR path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !IsFolder(attributes);
}

BOOL SECFileSystem::DirectoryExists(LPCWSTR path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && IsFolder(attributes);
}

std::vector<CString> SECFileSystem::GetFileList(const CString& pattern, DWORD attributes) {
  std::vector<CString> paths = FindNames(pattern, [attributes](const WIN32_FIND_DATAW& entry) {
    return !IsFolder(entry.dwFileAttributes) && (entry.dwFileAttributes & attributes) != 0;
  });
  const CString folder = GetFolder(pattern);
  for (CString& path : paths) path = folder + path;
  return paths;
}

std::vector<CString> SECFileSystem::GetSubdirList(const CString& folder) {
  if (folder.IsEmpty()) return {};
  return FindNames(folder + L"\\*", [](const WIN32_FIND_DATAW& entry) {
    const std::wstring_view name = entry.cFileName;
    return IsFolder(entry.dwFileAttributes) && name != L"." && name != L"..";
  });
}

BOOL SECFileSystem::MakePath(LPCWSTR folder) {
  const std::wstring path = std::wstring(folder) + L'\\';
  for (size_t end = path.find_first_of(L"\\/"); end != path.npos; end = path.find_first_of(L"\\/", end + 1)) {
    CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
  }
  return DirectoryExists(folder);
}

BOOL SECFileSystem::RemoveFile(LPCWSTR path) { return DeleteFileW(path); }

BOOL SECFileSystem::RenameFile(LPCWSTR source, LPCWSTR target) { return MoveFileW(source, target); }

std::vector<BYTE> SECFileSystem::ReadBytes(LPCWSTR path, std::size_t limit) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary | std::ios::ate);
  const std::streamoff size = file.tellg();
  if (size < 0 || static_cast<std::size_t>(size) > limit) return {};
  std::vector<BYTE> bytes(size);
  if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), size)) return {};
  return bytes;
}

BOOL SECFileSystem::WriteBytes(const CString& path, std::span<const BYTE> bytes) {
  const CString draft = CString::Formatted(L"%s.%u.tmp", path, GetCurrentThreadId());
  std::ofstream file(std::filesystem::path(draft.Std()), std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  file.close();
  if (file.good() && MoveFileExW(draft, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return TRUE;
  RemoveFile(draft);
  return FALSE;
}

CString SECFileSystem::GetFolder(const CString& path) { return path.Left(FolderLength(path)); }

CString SECFileSystem::GetBaseFileName(const CString& path) {
  const CString name = FileName(path);
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

CString SECFileSystem::GetExtension(const CString& path) {
  const CString name = FileName(path);
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}
