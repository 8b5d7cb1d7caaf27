#pragma once

#include <windows.h>

namespace test {

inline constexpr LPCWSTR kProductLocale = L"QMLOCALE_PRODUCT";
inline constexpr LPCWSTR kViewingLocale = L"QMLOCALE_VIEWING";

// Overrides one of the two locales, with a name such as "de-DE", until it goes out of scope.
class ScopedLocale {
 public:
  explicit ScopedLocale(LPCWSTR name, LPCWSTR which = kViewingLocale) : m_variable(which) {
    GetEnvironmentVariableW(m_variable, m_previous, LOCALE_NAME_MAX_LENGTH);
    SetEnvironmentVariableW(m_variable, name);
  }
  ~ScopedLocale() { SetEnvironmentVariableW(m_variable, m_previous); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  LPCWSTR m_variable;
  wchar_t m_previous[LOCALE_NAME_MAX_LENGTH] = L"";
};

}  // namespace test
