#include "library/Registry.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "mfc/Archive.h"

namespace {

/// The stored text may lack its terminator, or go on after it.
std::wstring TextIn(const std::vector<BYTE>& bytes) {
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  std::copy_n(bytes.data(), text.size() * sizeof(wchar_t), reinterpret_cast<BYTE*>(text.data()));
  return text.c_str();
}

/// A whole number in decimal, between blanks at most.
std::optional<int> NumberIn(const std::wstring& text) {
  const size_t start = text.find_first_not_of(L' ');
  if (start == text.npos) return std::nullopt;
  wchar_t* end = nullptr;
  errno = 0;
  const long long number = std::wcstoll(text.c_str() + start, &end, 10);
  const bool whole = end != text.c_str() + start && std::wstring_view(end).find_first_not_of(L' ') == text.npos;
  if (!whole || errno == ERANGE || number < INT_MIN || number > INT_MAX) return std::nullopt;
  return static_cast<int>(number);
}

void Archive(CObject& object, CMemFile& file, CArchive::Mode mode) {
  CArchive archive(&file, mode);
  object.Serialize(archive);
}

}  // namespace

BOOL CRegistry::Open(HKEY root, LPCWSTR path, REGSAM access) {
  m_keyPath = path;
  HKEY key = nullptr;
  const LSTATUS status = RegOpenKeyExW(root, m_keyPath, 0, access, &key);
  return Adopt(status, key);
}

BOOL CRegistry::CreateKey(HKEY root, LPCWSTR path) {
  HKEY key = nullptr;
  const LSTATUS status =
      RegCreateKeyExW(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  return Adopt(status, key);
}

void CRegistry::Close() {
  m_openedKey.reset();
  m_key = nullptr;
}

BOOL CRegistry::DeleteKey(HKEY root, LPCWSTR path) { return Record(RegDeleteKeyW(root, path)); }

BOOL CRegistry::DeleteValue(LPCWSTR name) { return Record(RegDeleteValueW(m_key, name)); }

BOOL CRegistry::VerifyKey(HKEY root, LPCWSTR path) {
  HKEY key = nullptr;
  const LSTATUS status = RegOpenKeyExW(root, path, 0, KEY_READ, &key);
  if (status != ERROR_SUCCESS) return Record(status);
  const RegistryKey closer(key);
  return TRUE;
}

BOOL CRegistry::VerifyValue(LPCWSTR name) {
  return Record(RegQueryValueExW(m_key, name, nullptr, nullptr, nullptr, nullptr));
}

BOOL CRegistry::GetValueNames(std::vector<CString>& names) {
  DWORD count = 0;
  DWORD longestName = 0;
  LSTATUS status = RegQueryInfoKeyW(m_key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                                    nullptr, nullptr, nullptr);
  std::vector<CString> found;
  std::wstring name(longestName + 1, L'\0');
  for (DWORD index = 0; status == ERROR_SUCCESS && index < count; ++index) {
    DWORD length = static_cast<DWORD>(name.size());
    status = RegEnumValueW(m_key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_SUCCESS) found.emplace_back(name.c_str());
  }
  // A value removed meanwhile ends the walk early; what was found so far is all there is.
  if (status == ERROR_NO_MORE_ITEMS) status = ERROR_SUCCESS;
  if (status == ERROR_SUCCESS) names = std::move(found);
  return Record(status);
}

BOOL CRegistry::ReadInt(LPCWSTR name, int* value) {
  std::vector<BYTE> bytes;
  if (!Query(name, bytes)) return FALSE;
  if (m_lastType == REG_SZ || m_lastType == REG_EXPAND_SZ) {
    const std::optional<int> number = NumberIn(TextIn(bytes));
    if (!number) return Record(ERROR_INVALID_DATA);
    *value = *number;
    return TRUE;
  }
  if (bytes.size() != sizeof *value) return Record(bytes.size() > sizeof *value ? ERROR_MORE_DATA : ERROR_INVALID_DATA);
  std::memcpy(value, bytes.data(), sizeof *value);
  return TRUE;
}

BOOL CRegistry::ReadString(LPCWSTR name, CString& value) {
  std::vector<BYTE> bytes;
  if (!Query(name, bytes)) return FALSE;
  value = TextIn(bytes).c_str();
  return TRUE;
}

BOOL CRegistry::WriteInt(LPCWSTR name, int value) { return Store(name, REG_DWORD, &value, sizeof value); }

BOOL CRegistry::WriteString(LPCWSTR name, LPCWSTR value) {
  if (!value) value = L"";
  return Store(name, REG_SZ, value, (std::wcslen(value) + 1) * sizeof(wchar_t));
}

BOOL CRegistry::ReadPoint(LPCWSTR name, POINT* point) {
  Coordinates stored;
  if (!ReadCoordinates(name, stored)) return FALSE;
  *point = {.x = stored[0], .y = stored[1]};
  Describe(kPoint, sizeof *point);
  return TRUE;
}

BOOL CRegistry::ReadRect(LPCWSTR name, RECT* rect) {
  Coordinates stored;
  if (!ReadCoordinates(name, stored)) return FALSE;
  const auto [top, bottom, left, right, unused] = stored;
  *rect = {left, top, right, bottom};
  Describe(kRect, sizeof *rect);
  return TRUE;
}

BOOL CRegistry::ReadObject(LPCWSTR name, CObject& object) {
  std::vector<BYTE> bytes;
  if (!Query(name, bytes)) return FALSE;
  if (m_lastType != REG_BINARY) return Record(ERROR_DATATYPE_MISMATCH);

  // An object that runs out of data halfway is put back as it was.
  CMemFile before;
  Archive(object, before, CArchive::store);
  try {
    CMemFile stored(bytes);
    Archive(object, stored, CArchive::load);
  } catch (const CArchiveException&) {
    Archive(object, before, CArchive::load);
    return Record(ERROR_INVALID_DATA);
  }
  Describe(kObject, bytes.size());
  return TRUE;
}

BOOL CRegistry::WritePoint(LPCWSTR name, POINT point) {
  if (!WriteCoordinates(name, {point.x, point.y})) return FALSE;
  Describe(kPoint, sizeof point);
  return TRUE;
}

BOOL CRegistry::WriteRect(LPCWSTR name, const RECT& rect) {
  if (!WriteCoordinates(name, {rect.top, rect.bottom, rect.left, rect.right})) return FALSE;
  Describe(kRect, sizeof rect);
  return TRUE;
}

BOOL CRegistry::WriteObject(LPCWSTR name, CObject& object) {
  CMemFile file;
  Archive(object, file, CArchive::store);
  if (!Store(name, REG_BINARY, file.GetBytes().data(), file.GetBytes().size())) return FALSE;
  Describe(kObject, file.GetBytes().size());
  return TRUE;
}

BOOL CRegistry::Record(LSTATUS status) {
  m_lastError = status;
  return status == ERROR_SUCCESS;
}

BOOL CRegistry::Adopt(LSTATUS status, HKEY key) {
  m_key = status == ERROR_SUCCESS ? key : nullptr;
  m_openedKey.reset(m_key);
  Describe(REG_NONE, 0);
  return Record(status);
}

void CRegistry::Describe(DWORD type, size_t size) {
  m_lastType = type;
  m_lastSize = static_cast<DWORD>(size);
}

BOOL CRegistry::Query(LPCWSTR name, std::vector<BYTE>& bytes) {
  LSTATUS status = ERROR_MORE_DATA;
  // The value may grow between learning its size and reading it.
  for (m_lastSize = sizeof(DWORD); status == ERROR_MORE_DATA;) {
    bytes.resize(m_lastSize);
    status = RegQueryValueExW(m_key, name, nullptr, &m_lastType, bytes.data(), &m_lastSize);
  }
  if (status != ERROR_SUCCESS) Describe(REG_NONE, 0);
  bytes.resize(m_lastSize);
  return Record(status);
}

BOOL CRegistry::Store(LPCWSTR name, DWORD type, const void* data, size_t size) {
  Describe(type, size);
  return Record(RegSetValueExW(m_key, name, 0, type, static_cast<const BYTE*>(data), m_lastSize));
}

BOOL CRegistry::ReadCoordinates(LPCWSTR name, Coordinates& coordinates) {
  CDWordArray array;
  if (!ReadDWordArray(name, array)) return FALSE;
  if (array.GetSize() != std::ssize(coordinates)) return Record(ERROR_INVALID_DATA);
  std::ranges::copy(array, coordinates.begin());
  return TRUE;
}

BOOL CRegistry::WriteCoordinates(LPCWSTR name, const Coordinates& coordinates) {
  CDWordArray array;
  for (const LONG coordinate : coordinates) array.Add(coordinate);
  return WriteDWordArray(name, array);
}
