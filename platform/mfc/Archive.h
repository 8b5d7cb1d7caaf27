#pragma once

#include <windows.h>

#include <span>
#include <type_traits>
#include <vector>

#include "mfc/Exception.h"
#include "mfc/String.h"

/// A file in memory that grows as it is written.
class CMemFile {
 public:
  CMemFile() = default;
  /// A file that holds a copy of `bytes`, ready to be read from its start.
  explicit CMemFile(std::span<const BYTE> bytes) : m_bytes(bytes.begin(), bytes.end()) {}

  /// Returns how many bytes there were to read.
  std::size_t Read(void* buffer, std::size_t size);
  /// Appends to the file.
  void Write(const void* buffer, std::size_t size);

  std::size_t GetRemaining() const { return m_bytes.size() - m_readPosition; }
  std::span<const BYTE> GetBytes() const { return m_bytes; }

 private:
  std::vector<BYTE> m_bytes;
  std::size_t m_readPosition = 0;
};

/// Moves numbers and strings into or out of a memory file, little-endian and unpadded.
/// Loading more than the file holds raises CArchiveException.
class CArchive {
 public:
  enum Mode { store, load };

  CArchive(CMemFile* file, Mode mode) : m_file(*file), m_mode(mode) {}

  bool IsStoring() const { return m_mode == store; }

  void Write(const void* buffer, std::size_t size) { m_file.Write(buffer, size); }
  void Read(void* buffer, std::size_t size);

  /// A count takes 16 bits; from 0xFFFF on it is that value followed by 32 bits.
  void WriteCount(std::size_t count);
  /// Refuses a count of more elements than the rest of the file can hold.
  std::size_t ReadCount(std::size_t bytesPerElement = 1);

  template <class Number>
  requires std::is_arithmetic_v<Number> CArchive& operator<<(Number value) {
    Write(&value, sizeof value);
    return *this;
  }
  template <class Number>
  requires std::is_arithmetic_v<Number> CArchive& operator>>(Number& value) {
    Read(&value, sizeof value);
    return *this;
  }

  /// A string is its length as a count, then its UTF-16 characters.
  CArchive& operator<<(const CString& text);
  CArchive& operator>>(CString& text);

 private:
  CMemFile& m_file;
  Mode m_mode;
};
