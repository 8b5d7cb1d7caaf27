#include "toolkit/FileSystem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr LPCWSTR kSeparators = L"\\/:";

struct SearchCloser {
  void operator()(HANDLE search) const { FindClose(search); }
};

// Not the standard streams: what they set up on first use stays on the engine's heap when the library is unloaded.
using File = std::unique_ptr<void, decltype(&CloseHandle)>;

File Open(LPCWSTR path, DWORD access, DWORD disposition) {
  const HANDLE file = CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  return {file == INVALID_HANDLE_VALUE ? nullptr : file, CloseHandle};
}

std::optional<std::size_t> SizeOf(const File& file) {
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
  return size.QuadPart;
}

std::optional<std::vector<BYTE>> Read(const File& file, std::size_t count) {
  std::vector<BYTE> bytes(count);
  DWORD read = 0;
  if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(count), &read, nullptr) || read != count) {
    return std::nullopt;
  }
  return bytes;
}

bool Write(const File& file, std::span<const BYTE> bytes) {
  DWORD written = 0;
  return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

/// The names of the entries that match the pattern and pass the test.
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
  // Windows matches short names too, and so takes "Backup.bmp_old" for a "*.bmp".
  const CString extension = GetExtension(pattern);
  const bool anyExtension = extension.IsEmpty() || extension.FindOneOf(L"*?") >= 0;
  std::vector<CString> paths = FindNames(pattern, [&](const WIN32_FIND_DATAW& entry) {
    return !IsFolder(entry.dwFileAttributes) && (entry.dwFileAttributes & attributes) != 0 &&
           (anyExtension || GetExtension(entry.cFileName).CompareNoCase(extension) == 0);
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
  const File file = Open(path, GENERIC_READ, OPEN_EXISTING);
  const std::optional<std::size_t> size = SizeOf(file);
  if (!size || *size > limit) return {};
  return Read(file, *size).value_or(std::vector<BYTE>());
}

std::optional<std::vector<BYTE>> SECFileSystem::ReadFirstBytes(LPCWSTR path, std::size_t count) {
  const File file = Open(path, GENERIC_READ, OPEN_EXISTING);
  const std::optional<std::size_t> size = SizeOf(file);
  return size ? Read(file, std::min(*size, count)) : std::nullopt;
}

BOOL SECFileSystem::WriteBytes(const CString& path, std::span<const BYTE> bytes) {
  const CString draft = CString::Formatted(L"%s.%u.tmp", path, GetCurrentThreadId());
  const bool written = Write(Open(draft, GENERIC_WRITE, CREATE_ALWAYS), bytes);
  if (written && MoveFileExW(draft, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return TRUE;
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
