#pragma once

#include <array>
#include <vector>

#include "library/RegistryKey.h"
#include "mfc/Arrays.h"
#include "mfc/Object.h"
#include "mfc/String.h"

/// Holds at most one open registry key, and reads and writes its values. A key is opened with full access unless the
/// caller only reads it: Windows lets a user without administrator rights only read the machine's keys. A call that
/// fails answers FALSE, leaves its out value alone and records why.
class CRegistry : public CObject {
 public:
  /// What GetLastType answers after a value was read or written as an archive.
  enum ArchiveKind : DWORD { kRect = 1, kPoint = 2, kObject = 3 };

  /// The root, which stays the caller's, is the current key until another is opened.
  explicit CRegistry(HKEY root) : m_key(root) {}

  BOOL Open(HKEY root, LPCWSTR path, REGSAM access = KEY_ALL_ACCESS);
  BOOL CreateKey(HKEY root, LPCWSTR path);
  void Close();
  BOOL DeleteKey(HKEY root, LPCWSTR path);
  BOOL DeleteValue(LPCWSTR name);

  /// Whether the key exists for the user, who may only be allowed to read it.
  BOOL VerifyKey(HKEY root, LPCWSTR path);
  BOOL VerifySubKey(LPCWSTR path) { return VerifyKey(m_key, path); }
  BOOL VerifyValue(LPCWSTR name);
  /// The names of the current key's values, in the order the registry keeps them.
  BOOL GetValueNames(std::vector<CString>& names);

  /// These two take a value of any type; a text holds a number in decimal, as a person who mends a setting writes it.
  BOOL ReadInt(LPCWSTR name, int* value);
  BOOL ReadString(LPCWSTR name, CString& value);
  BOOL WriteInt(LPCWSTR name, int value);
  BOOL WriteString(LPCWSTR name, LPCWSTR value);

  /// The rest are archives, stored as REG_BINARY.
  BOOL ReadPoint(LPCWSTR name, POINT* point);
  BOOL ReadRect(LPCWSTR name, RECT* rect);
  BOOL ReadByteArray(LPCWSTR name, CByteArray& array) { return ReadObject(name, array); }
  BOOL ReadWordArray(LPCWSTR name, CWordArray& array) { return ReadObject(name, array); }
  BOOL ReadDWordArray(LPCWSTR name, CDWordArray& array) { return ReadObject(name, array); }
  BOOL ReadStringArray(LPCWSTR name, CStringArray& array) { return ReadObject(name, array); }
  BOOL ReadObject(LPCWSTR name, CObject& object);

  BOOL WritePoint(LPCWSTR name, POINT point);
  BOOL WriteRect(LPCWSTR name, const RECT& rect);
  BOOL WriteByteArray(LPCWSTR name, CByteArray& array) { return WriteObject(name, array); }
  BOOL WriteWordArray(LPCWSTR name, CWordArray& array) { return WriteObject(name, array); }
  BOOL WriteDWordArray(LPCWSTR name, CDWordArray& array) { return WriteObject(name, array); }
  BOOL WriteStringArray(LPCWSTR name, CStringArray& array) { return WriteObject(name, array); }
  BOOL WriteObject(LPCWSTR name, CObject& object);

  LSTATUS GetLastError() const { return m_lastError; }
  DWORD GetLastType() const { return m_lastType; }

 private:
  /// A point or a rectangle as it is stored: always five numbers, of which a rectangle leaves the last unused.
  static constexpr std::size_t kStoredCoordinates = 5;
  using Coordinates = std::array<LONG, kStoredCoordinates>;

  BOOL Record(LSTATUS status);
  BOOL Adopt(LSTATUS status, HKEY key);
  void Describe(DWORD type, size_t size);
  BOOL Query(LPCWSTR name, std::vector<BYTE>& bytes);
  BOOL Store(LPCWSTR name, DWORD type, const void* data, size_t size);
  BOOL ReadCoordinates(LPCWSTR name, Coordinates& coordinates);
  BOOL WriteCoordinates(LPCWSTR name, const Coordinates& coordinates);

  LSTATUS m_lastError = ERROR_SUCCESS;
  DWORD m_lastType = REG_NONE;
  DWORD m_lastSize = 0;
  HKEY m_key;
  RegistryKey m_openedKey;
  CString m_keyPath;
};
