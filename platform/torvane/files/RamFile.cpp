/*
 * Keeps files in memory and makes them reachable by name, like files on disk. The constructor
 * enters an object into a shared table and the destructor removes it; `ReadFileAt` and
 * `WriteFileAt` look there first and turn to the disk if the name is not found.
 */
#include "torvane/files/RamFile.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "torvane/files/DiskFile.h"

namespace torvane {
namespace {

/// No disk file can have such a name.
constexpr const wchar_t* kNamePrefix = L"<memory>";

// Guards both the table and the counter below.
std::mutex filesMutex;
std::map<std::wstring, RamFile*> livingFiles;
unsigned long long filesMade = 0;

}  // namespace

RamFile::RamFile(int32_t size) : TvRamFile{} {
  Resize(size);
  const std::lock_guard lock(filesMutex);
  m_name = kNamePrefix + std::to_wstring(++filesMade);
  livingFiles[m_name] = this;
}

RamFile::~RamFile() {
  const std::lock_guard lock(filesMutex);
  livingFiles.erase(m_name);
}

RamFile* RamFile::Find(const std::wstring& name) {
  const std::lock_guard lock(filesMutex);
  const auto found = livingFiles.find(name);
  return found == livingFiles.end() ? nullptr : found->second;
}

ByteView RamFile::Content() const {
  // Clients can set `length` to anything: with a buffer of 100 bytes, 500 counts as 100 and -1 as
  // 0.
  return ByteView(m_buffer).first(std::clamp<ptrdiff_t>(length, 0, std::ssize(m_buffer)));
}

void RamFile::SetContent(ByteView content) {
  const auto size = static_cast<int32_t>(content.size());
  // The buffer grows when needed but does not shrink, so a shorter content leaves `capacity` as it
  // was.
  if (content.size() > m_buffer.size()) Resize(size);
  std::ranges::copy(content, m_buffer.begin());
  length = size;
}

void RamFile::Resize(int32_t size) {
  m_buffer.resize(size);
  capacity = size;
  length = std::min(length, size);
}

std::optional<Bytes> ReadFileAt(const std::wstring& path) {
  if (const RamFile* file = RamFile::Find(path)) return Bytes(file->Content().begin(), file->Content().end());
  return ReadDiskFile(path, kLargestChartFile);
}

bool WriteFileAt(const std::wstring& path, ByteView content) {
  // What could not be read back must not replace a good file.
  if (content.size() > kLargestChartFile) return false;
  RamFile* file = RamFile::Find(path);
  if (!file) return WriteDiskFile(path, content);
  file->SetContent(content);
  return true;
}

}  // namespace torvane
