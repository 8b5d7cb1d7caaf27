/*
 * Wraps an engine memory file that keeps content length and buffer capacity apart: the bytes go in
 * through GetBufferSetLength, which grows the capacity when needed and then records the length.
 * Without a file, the buffer is null, the name empty, the comparison FALSE and the capacity 0.
 */
#include "engine/RamFile.h"

#include <cstring>

CRamFile::CRamFile(int size) : m_file(AllocRamFile(size)) {}

CRamFile::CRamFile(const void* bytes, int size) : CRamFile(size) {
  void* buffer = GetBufferSetLength(size);
  if (buffer && size > 0) std::memcpy(buffer, bytes, size);
}

void* CRamFile::GetBufferSetLength(int length) {
  if (!m_file || length < 0) return nullptr;
  // A smaller length never shrinks the buffer: with a capacity of 100, asking for 40 changes only
  // the length.
  if (length > m_file->capacity && SetRamFileSize(length) != TV_OK) return nullptr;
  m_file->length = length;
  return GetRamFileBuffer(m_file.get());
}

const wchar_t* CRamFile::GetRamFileName() const { return m_file ? ::GetRamFileName(m_file.get()) : L""; }

BOOL CRamFile::IsEqual(const CRamFile* other) const {
  if (!m_file || !other->m_file || m_file->length != other->m_file->length) return FALSE;
  // Two empty files are equal without a look at their buffers.
  return m_file->length == 0 ||
         std::memcmp(GetRamFileBuffer(m_file.get()), GetRamFileBuffer(other->m_file.get()), m_file->length) == 0;
}

int CRamFile::GetFirstField() const { return m_file ? m_file->capacity : 0; }

short CRamFile::SetRamFileSize(int size) { return ::SetRamFileSize(m_file.get(), size); }
