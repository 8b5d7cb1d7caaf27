#include <qmlocale/qmlocale.h>

#include <cwchar>
#include <iterator>
#include <memory>
#include <new>
#include <string>

struct RMSessionData {
  // The module's path without its extension.
  std::wstring stem;
};

namespace {

constexpr DWORD kMaxPathLength = 32767;

LCID OverriddenLocale(LPCWSTR variable, LCID fallback) {
  wchar_t text[LOCALE_NAME_MAX_LENGTH];
  const DWORD length = GetEnvironmentVariableW(variable, text, std::size(text));
  if (length == 0 || length >= std::size(text)) return fallback;
  wchar_t* end = nullptr;
  const LCID number = std::wcstoul(text, &end, 0);
  const LCID locale = *end == L'\0' ? number : LocaleNameToLCID(text, 0);
  return locale != 0 && locale != LOCALE_CUSTOM_UNSPECIFIED ? locale : fallback;
}

bool IsSimplifiedChinese(LANGID language) {
  return SUBLANGID(language) == SUBLANG_CHINESE_SIMPLIFIED || SUBLANGID(language) == SUBLANG_CHINESE_SINGAPORE;
}

}  // namespace

RMSession RMInitResMgrSession(HINSTANCE module, int, int, int) try {
  std::wstring path(kMaxPathLength, L'\0');
  path.resize(GetModuleFileNameW(module, path.data(), kMaxPathLength));
  if (path.empty()) return nullptr;
  return std::make_unique<RMSessionData>(path.substr(0, path.rfind(L'.'))).release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

HINSTANCE RMGetResDLLInstance(RMSession session, LCID locale) try {
  if (!session) return nullptr;
  return LoadLibraryW((session->stem + L"_res_" + RMLangIDToLangCode(LANGIDFROMLCID(locale)) + L".dll").c_str());
} catch (const std::bad_alloc&) {
  return nullptr;
}

void RMTermResMgrSession(RMSession session) { const std::unique_ptr<RMSessionData> ended(session); }

LPCWSTR RMLangIDToLangCode(LANGID language) {
  if (PRIMARYLANGID(language) == LANG_CHINESE) return IsSimplifiedChinese(language) ? L"zh_CN" : L"zh_TW";
  static wchar_t code[LOCALE_NAME_MAX_LENGTH];
  return GetLocaleInfoW(language, LOCALE_SISO639LANGNAME, code, std::size(code)) ? code : L"en";
}

LCID GetProductLocale(void) { return OverriddenLocale(L"QMLOCALE_PRODUCT", GetUserDefaultUILanguage()); }

LCID GetPreferredViewingLocale(void) { return OverriddenLocale(L"QMLOCALE_VIEWING", GetUserDefaultLCID()); }
