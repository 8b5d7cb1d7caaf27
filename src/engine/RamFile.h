#pragma once

#include <torvane/files.h>

#include <memory>

#include "mfc/Object.h"

/// A file in the engine's memory, through which whole charts are copied.
class CRamFile : public CObject {
 public:
  /// An empty file with room for `size` bytes; it grows as it is written.
  explicit CRamFile(int size = 0);
  /// A file that holds a copy of the bytes.
  CRamFile(const void* bytes, int size);

  /// Sets the length of the content, for the caller to fill in. Null when there is no room for that much.
  void* GetBufferSetLength(int length);
  /// The path under which the engine's file functions open this file.
  const wchar_t* GetRamFileName() const;
  BOOL IsEqual(const CRamFile* other) const;
  /// The capacity of the buffer.
  int GetFirstField() const;
  /// Changes the capacity. Answers the engine's status.
  short SetRamFileSize(int size);

 private:
  struct Deleter {
    void operator()(TvRamFile* file) const { FreeRamFile(file); }
  };

  std::unique_ptr<TvRamFile, Deleter> m_file;
};
