/*
 * Reads and writes whole files through the Windows file functions. Writing goes to a temporary
 * file beside the target, which takes the target's place once its content has been flushed.
 */
#include "torvane/files/DiskFile.h"

#include <windows.h>

#include <memory>

namespace torvane {
namespace {

struct FileCloser {
  void operator()(HANDLE file) const { CloseHandle(file); }
};
using File = std::unique_ptr<void, FileCloser>;

File Open(const std::wstring& path, DWORD access, DWORD disposition) {
  HANDLE file =
      CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  // `CreateFileW` reports failure with `INVALID_HANDLE_VALUE`, which is not null. Turning it into
  // null makes the `File` test false and keeps the closer from running.
  return File(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool WriteNewFile(const std::wstring& path, ByteView content) {
  const File file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
  DWORD written = 0;
  return file && WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
         written == content.size() && FlushFileBuffers(file.get());
}

}  // namespace

std::optional<Bytes> ReadDiskFile(const std::wstring& path, size_t limit) {
  const File file = Open(path, GENERIC_READ, OPEN_EXISTING);
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size) || static_cast<size_t>(size.QuadPart) > limit) return std::nullopt;

  Bytes content(static_cast<size_t>(size.QuadPart));
  DWORD read = 0;
  // The low half holds the whole size as long as the limit stays below 4 GiB, as both limits in
  // the header do.
  if (!ReadFile(file.get(), content.data(), size.LowPart, &read, nullptr) || read != size.LowPart) return std::nullopt;
  return content;
}

bool WriteDiskFile(const std::wstring& path, ByteView content) {
  const std::wstring temporary = path + L'.' + std::to_wstring(GetCurrentThreadId()) + L".tmp";
  if (WriteNewFile(temporary, content) &&
      MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  // Also reached when the move failed, so the temporary file does not stay behind.
  DeleteFileW(temporary.c_str());
  return false;
}

}  // namespace torvane
