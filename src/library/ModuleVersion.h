#pragma once

#include <windows.h>

#include <vector>

#include "mfc/String.h"

/// The version resource of a loaded module. Without one, the fixed information is zero and every value is empty.
class CModuleVersion : public VS_FIXEDFILEINFO {
 public:
  /// A name that is not loaded stands for the process's own program.
  explicit CModuleVersion(LPCWSTR moduleName);
  virtual ~CModuleVersion() = default;

  /// A text such as "FileVersion", in the product's language.
  CString GetValue(LPCWSTR name) const;

 private:
  static constexpr WORD kUnicodeCodePage = 1200;

  template <typename T>
  const T* Query(LPCWSTR path, UINT minLength) const;

  std::vector<BYTE> m_data;
  WORD m_codePage = kUnicodeCodePage;
};

/// The full path of a module's file; of the process's program for null.
CString GetModulePath(HMODULE module);
