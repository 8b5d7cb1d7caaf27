/*
 * Reads the version resource of a loaded module into a buffer and answers queries from it. The
 * constructor copies the fixed information into the base class and takes the code page of the
 * first translation, which GetValue needs to build its path.
 */
#include "library/ModuleVersion.h"

#include <qmlocale/qmlocale.h>

#include <string>

namespace {

struct Translation {
  WORD language;
  WORD codePage;
};

}  // namespace

CModuleVersion::CModuleVersion(LPCWSTR moduleName) : VS_FIXEDFILEINFO{} {
  const CString path = GetModulePath(GetModuleHandleW(moduleName));
  m_data.resize(GetFileVersionInfoSizeW(path, nullptr));
  if (!GetFileVersionInfoW(path, 0, static_cast<DWORD>(m_data.size()), m_data.data())) m_data.clear();

  if (const auto* fixed = Query<VS_FIXEDFILEINFO>(L"\\", sizeof(VS_FIXEDFILEINFO))) {
    static_cast<VS_FIXEDFILEINFO&>(*this) = *fixed;
  }
  if (const auto* first = Query<Translation>(L"\\VarFileInfo\\Translation", sizeof(Translation))) {
    m_codePage = first->codePage;
  }
}

CString CModuleVersion::GetValue(LPCWSTR name) const {
  const LANGID language = LANGIDFROMLCID(GetProductLocale());
  // Language 1033 and code page 1200 give "\StringFileInfo\040904b0\FileVersion".
  return Query<wchar_t>(CString::Formatted(L"\\StringFileInfo\\%04x%04x\\%s", language, m_codePage, name), 1);
}

// The result points into m_data, so it lasts only as long as the object. Anything shorter than
// minLength counts as not found.
template <typename T>
const T* CModuleVersion::Query(LPCWSTR path, UINT minLength) const {
  void* value = nullptr;
  UINT length = 0;
  const bool found = !m_data.empty() && VerQueryValueW(m_data.data(), path, &value, &length);
  return found && length >= minLength ? static_cast<const T*>(value) : nullptr;
}

CString GetModulePath(HMODULE module) {
  // Room for the longest path Windows allows; c_str() below cuts the text at its first null.
  std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
  GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
  return path.c_str();
}
