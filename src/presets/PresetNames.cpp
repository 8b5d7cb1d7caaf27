#include "presets/PresetNames.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <string_view>

#include "resources/presets/PresetIds.h"

namespace {

constexpr wchar_t kForbiddenCharacters[] = L"\\/:*?\"<>|";
constexpr std::wstring_view kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
constexpr std::wstring_view kPorts[] = {L"COM", L"LPT"};
constexpr std::wstring_view kPortNumbers = L"0123456789\u00B9\u00B2\u00B3";

/// Leaves room to count on from there.
constexpr long kHighestCopyNumber = INT_MAX / 2;

bool IsControlCharacter(wchar_t character) { return character < L' ' || character == L'\x7F'; }

/// Windows goes by what comes before the first dot, less its trailing blanks.
bool NamesDevice(const CString& name) {
  CString stem(name.View().substr(0, name.View().find(L'.')));
  const std::wstring_view upper = stem.TrimRight(L" ").MakeUpper().View();
  if (std::ranges::count(kDevices, upper)) return true;
  return !upper.empty() && kPortNumbers.find(upper.back()) != kPortNumbers.npos &&
         std::ranges::count(kPorts, upper.substr(0, upper.size() - 1));
}

/// The name of an original, and which of its copies this is.
struct CopyOf {
  CString original;
  int number = 0;
};

CopyOf ParseCopy(const CString& name, const CString& prefix) {
  const int parenthesis = name.ReverseFind(L'(');
  if (!name.View().starts_with(prefix.View()) || parenthesis < 0) return {name};

  const long number = std::wcstol(name.Mid(parenthesis + 1), nullptr, 10);
  const int blank = std::max(parenthesis - 1, 0);
  return {name.Left(blank).Mid(prefix.GetLength()),
          number < 0 || number > kHighestCopyNumber ? 0 : static_cast<int>(number)};
}

}  // namespace

bool IsAcceptablePresetName(const CString& name, int maxLength) {
  return !name.IsEmpty() && name.GetLength() <= maxLength && name.FindOneOf(kForbiddenCharacters) < 0 &&
         std::ranges::none_of(name, IsControlCharacter) && !NamesDevice(name);
}

CString NameOfCopy(const CString& name, int maxLength, const std::function<bool(const CString&)>& isTaken) {
  const CString prefix = CString::FromResource(IDS_PRESET_COPY_PREFIX);
  const CopyOf copy = ParseCopy(name, prefix);
  for (int number = copy.number + 1;; ++number) {
    const int room = maxLength - CString::Formatted(IDS_PRESET_COPY_FORMAT, prefix, CString(), number).GetLength();
    CString candidate = CString::Formatted(IDS_PRESET_COPY_FORMAT, prefix, copy.original.Left(room), number);
    if (!isTaken(candidate)) return candidate;
  }
}
