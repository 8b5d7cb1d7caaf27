#pragma once

#include <torvane/files.h>

#include <optional>
#include <string>

#include "torvane/model/AttributeStore.h"

namespace torvane {

/// A file in memory. While it lives, its name opens it wherever the engine takes a path.
class RamFile : public TvRamFile {
 public:
  explicit RamFile(int32_t size);
  ~RamFile();
  RamFile(const RamFile&) = delete;
  RamFile& operator=(const RamFile&) = delete;

  /// Null when no living file has that name.
  static RamFile* Find(const std::wstring& name);

  const std::wstring& Name() const { return m_name; }
  void* Buffer() { return m_buffer.data(); }
  /// As much of `length`, which clients set, as the buffer holds.
  ByteView Content() const;
  void SetContent(ByteView content);
  void Resize(int32_t size);

 private:
  std::wstring m_name;
  Bytes m_buffer;
};

/// The content of the memory file or the disk file of that path.
std::optional<Bytes> ReadFileAt(const std::wstring& path);
bool WriteFileAt(const std::wstring& path, ByteView content);

}  // namespace torvane
