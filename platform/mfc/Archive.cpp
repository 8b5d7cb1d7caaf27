/*
 * Implements a growing byte buffer, where writes append and reads advance a separate position, and
 * on top of it the archive's bounds-checked loads, variable-width counts and strings.
 */
#include "mfc/Archive.h"

#include <algorithm>

namespace {

constexpr WORD kLongCountFollows = 0xFFFF;

}  // namespace

std::size_t CMemFile::Read(void* buffer, std::size_t size) {
  size = std::min(size, GetRemaining());
  std::copy_n(m_bytes.data() + m_readPosition, size, static_cast<BYTE*>(buffer));
  m_readPosition += size;
  return size;
}

void CMemFile::Write(const void* buffer, std::size_t size) {
  const auto* bytes = static_cast<const BYTE*>(buffer);
  m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void CArchive::Read(void* buffer, std::size_t size) {
  // Checked up front, since CMemFile::Read would just deliver fewer bytes.
  if (size > m_file.GetRemaining()) throw CArchiveException();
  m_file.Read(buffer, size);
}

void CArchive::WriteCount(std::size_t count) {
  // A count of 65534 takes two bytes; 65535 equals the marker, so it takes six.
  if (count < kLongCountFollows) {
    *this << static_cast<WORD>(count);
  } else {
    *this << kLongCountFollows << static_cast<DWORD>(count);
  }
}

std::size_t CArchive::ReadCount(std::size_t bytesPerElement) {
  WORD shortCount = 0;
  *this >> shortCount;
  DWORD count = shortCount;
  if (shortCount == kLongCountFollows) *this >> count;
  // Dividing avoids an overflowing product: with 10 bytes left and 2 per element, 5 passes and 6
  // throws, before the caller allocates anything.
  if (count > m_file.GetRemaining() / bytesPerElement) throw CArchiveException();
  return count;
}

CArchive& CArchive::operator<<(const CString& text) {
  WriteCount(text.GetLength());
  Write(text.GetString(), text.GetLength() * sizeof(wchar_t));
  return *this;
}

CArchive& CArchive::operator>>(CString& text) {
  std::wstring characters(ReadCount(sizeof(wchar_t)), L'\0');
  Read(characters.data(), characters.size() * sizeof(wchar_t));
  text = std::move(characters);
  return *this;
}
