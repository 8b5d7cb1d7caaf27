/*
 * Turns a help id into a web address and opens it in the browser. Init fills the tables from the
 * configuration resource and reads the registry settings; GetAddress then finds the topic, joins
 * base address, locale, version and extra parameters, and puts the topic in place of the
 * placeholder. The one manager keeps this state between requests, and LookupTopic must run before
 * GetBaseUrl because it decides whose address is used. A gap along the way ends in an empty text,
 * which fails the final check for a web address.
 */
#include "library/HelpManager.h"

#include <qmlocale/qmlocale.h>
#include <shellapi.h>

#include <algorithm>
#include <cwchar>
#include <ranges>

#include "library/RegistryKey.h"
#include "mfc/Resources.h"
#include "resources/library/LibraryIds.h"

namespace {

constexpr LPCWSTR kHelpKey = L"Software\\Ormel Dunmarro\\Suite Brenn 4.0\\Varnoth Reports\\Help";
constexpr DWORD kMaxSettingBytes = 255;

constexpr std::wstring_view kTopicPlaceholder = L"TOPIC_ID";
// This version's help has an address of its own; every other version is served by the latest.
constexpr std::wstring_view kPinnedVersion = L"&version=2020.5";
constexpr LPCWSTR kLatestVersion = L"&version=2025";

// The names of the products, and of their addresses, in the configuration.
constexpr LPCWSTR kProductNames[HELP_PRODUCT_COUNT] = {L"main", L"viewer", L"charts", L"tools", L"add-in"};
constexpr LPCWSTR kPinnedAddressName = L"charts-2020.5";

struct LocaleSuffix {
  LANGID language;
  LPCWSTR suffix;
};

constexpr LocaleSuffix kEnglish = {1033, L"?locale=en-US"};
constexpr LocaleSuffix kArabic = {1025, L"?locale=ar-SA"};
constexpr LocaleSuffix kLocaleSuffixes[] = {
    kEnglish,
    {1036, L"?locale=fr-FR"},
    {2052, L"?locale=zh-CN"},
    {1028, L"?locale=zh-TW"},
    {1043, L"?locale=nl-NL"},
    {1031, L"?locale=de-DE"},
    {1040, L"?locale=it-IT"},
    {1042, L"?locale=ko-KR"},
    {1049, L"?locale=ru-RU"},
    {1034, L"?locale=es-ES"},
    {1041, L"?locale=ja-JP"},
};

// ShellExecute answers an error code up to this value.
constexpr INT_PTR kLastShellError = 32;

// SetProduct accepts any number, so this guards the arrays that are indexed by product.
bool IsKnownProduct(int product) { return product >= 0 && product < HELP_PRODUCT_COUNT; }

// Changes only A to Z, so the result does not depend on the user's locale.
std::wstring LowerCased(std::wstring text) {
  for (wchar_t& letter : text) {
    if (letter >= L'A' && letter <= L'Z') letter += L'a' - L'A';
  }
  return text;
}

// A missing key or value, a value too long for the buffer and a type other than REG_SZ all give an
// empty text.
std::wstring ReadHelpSetting(LPCWSTR name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kHelpKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  const RegistryKey closer(key);
  // Longer than what may be read into it, so that the text always ends.
  wchar_t text[kMaxSettingBytes] = L"";
  DWORD type = REG_NONE;
  DWORD size = kMaxSettingBytes;
  const LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
  return status == ERROR_SUCCESS && type == REG_SZ ? text : L"";
}

// The shell would run whatever else it is given.
bool IsWebAddress(const std::wstring& address) {
  const std::wstring lower = LowerCased(address);
  return lower.starts_with(L"http://") || lower.starts_with(L"https://");
}

bool OpenInBrowser(const std::wstring& address) {
  const HINSTANCE result = ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > kLastShellError;
}

// Splits at blanks and control characters, so the carriage return of a Windows line end is dropped
// too. A new word is begun only after a non-empty one, which leaves at most one empty word, at the
// end, to remove. Each byte becomes one wide character, without decoding.
template <typename Text>
std::vector<std::wstring> Words(Text line) {
  std::vector<std::wstring> words(1);
  for (const BYTE letter : line) {
    if (letter > ' ') {
      words.back() += letter;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

}  // namespace

CHelpManager& GetHelpManager() {
  static CHelpManager manager;
  return manager;
}

void CHelpManager::Init() {
  m_fallback = false;
  m_localeSuffixes.clear();
  for (const auto& [language, suffix] : kLocaleSuffixes) m_localeSuffixes[language] = suffix;
  // The map was cleared above, so Arabic does not linger when the manager changes from the add-in
  // to another product.
  if (m_product == HELP_PRODUCT_ADD_IN) m_localeSuffixes[kArabic.language] = kArabic.suffix;
  // The resource is parsed only while the product has no topics yet; later requests reuse the
  // table. The registry is read each time.
  if (IsKnownProduct(m_product) && m_topics[m_product].empty()) LoadConfiguration();
  m_additionalParameters = ReadHelpSetting(L"AdditionalURLParameters");
  m_version = LowerCased(ReadHelpSetting(L"Version"));
}

void CHelpManager::ShowHelp(UINT helpId) {
  const std::optional<std::wstring> address = GetAddress(helpId);
  if (!address || !OpenInBrowser(*address)) {
    MessageBoxW(nullptr, L"Help is not available for this item!", L"WARNING:", MB_OK);
  }
}

std::optional<std::wstring> CHelpManager::GetAddress(UINT helpId) {
  std::wstring topic;
  if (LookupTopic(helpId, topic) != kTopicFound) return std::nullopt;
  // The order is fixed: the locale suffix opens the query with "?", and the version parameter
  // continues it with "&".
  const std::wstring suffix =
      GetLocaleSuffix(LANGIDFROMLCID(GetProductLocale())) + GetVersionParameter() + m_additionalParameters;
  const std::wstring address = ReplaceFirst(GetBaseUrl() + suffix, kTopicPlaceholder, topic);
  return IsWebAddress(address) ? std::optional(address) : std::nullopt;
}

CHelpManager::LookupResult CHelpManager::LookupTopic(UINT helpId, std::wstring& topic) {
  // An unknown product reads the main table here, but GetBaseUrl then gives it no address, so
  // GetAddress still answers nothing.
  const TopicTable& own = m_topics[IsKnownProduct(m_product) ? m_product : HELP_PRODUCT_MAIN];
  const bool fallback = m_product == HELP_PRODUCT_ADD_IN && !own.contains(helpId);
  const TopicTable& table = fallback ? m_topics[HELP_PRODUCT_MAIN] : own;
  const auto row = table.find(helpId);
  if (row == table.end()) return kNoTopic;
  topic = row->second;
  // Set only when a topic is found, for GetBaseUrl to read next: a main topic needs the main
  // address even though the product is the add-in.
  m_fallback = fallback;
  return kTopicFound;
}

std::wstring CHelpManager::GetLocaleSuffix(LANGID language) const {
  const auto row = m_localeSuffixes.find(language);
  return row != m_localeSuffixes.end() ? row->second : kEnglish.suffix;
}

std::wstring CHelpManager::GetBaseUrl() const {
  if (!IsKnownProduct(m_product)) return {};
  const bool pinned = m_product == HELP_PRODUCT_CHARTS && IsPinnedVersion();
  const auto row =
      m_baseUrls.find(pinned ? kPinnedAddressName : kProductNames[m_fallback ? HELP_PRODUCT_MAIN : m_product]);
  return row != m_baseUrls.end() ? row->second : L"";
}

// `source` is a copy, so the caller's text stays as it was. An empty result tells GetAddress that
// the base address had no place for the topic.
std::wstring CHelpManager::ReplaceFirst(std::wstring source, std::wstring_view what, std::wstring_view with) {
  const size_t position = source.find(what);
  return position == source.npos ? L"" : source.replace(position, what.size(), with);
}

void CHelpManager::LoadConfiguration() {
  const std::span<const BYTE> text = AfxLoadResource(MAKEINTRESOURCEW(IDR_ONLINE_HELP), RT_RCDATA);
  for (const auto line : text | std::views::split(BYTE{'\n'})) {
    const std::vector<std::wstring> words = Words(line);
    // "address <name> <url>" and "topic <product> <help id> <page>".
    constexpr std::size_t kAddressWords = 3;
    constexpr std::size_t kTopicWords = 4;
    if (words.size() == kAddressWords && words[0] == L"address") {
      // Addresses are kept for all products, since a topic may be served from another product's
      // address. A repeated name overwrites the earlier address.
      m_baseUrls[words[1]] = words[2];
    } else if (words.size() == kTopicWords && words[0] == L"topic") {
      // An unknown name yields HELP_PRODUCT_COUNT, one past the last product. NeedsTable refuses
      // it, because Init loads the configuration only for a known product; without that the index
      // would leave the array.
      const auto product = static_cast<int>(std::ranges::find(kProductNames, words[1]) - std::begin(kProductNames));
      // Base 0 lets the help id be decimal or, with 0x, hexadecimal: "0x10" and "16" are the same
      // id.
      if (NeedsTable(product)) m_topics[product][std::wcstoul(words[2].c_str(), nullptr, 0)] = words[3];
    }
  }
}

// The add-in also needs the main topics, which LookupTopic falls back on.
bool CHelpManager::NeedsTable(int product) const {
  return product == m_product || (product == HELP_PRODUCT_MAIN && m_product == HELP_PRODUCT_ADD_IN);
}

bool CHelpManager::IsPinnedVersion() const { return m_version.find(kPinnedVersion) != m_version.npos; }

// Without a registry value no version is sent. The pinned version goes out as it was read, in
// lower case; any other, such as "&version=2019", is replaced by the latest.
std::wstring CHelpManager::GetVersionParameter() const {
  return m_version.empty() || IsPinnedVersion() ? m_version : kLatestVersion;
}
