#include "library/NumberedProfileList.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <optional>

#include "library/TolvaDialogsDLL.h"

namespace {

CString EntryName(int number) { return CString::Formatted(L"%d", number); }

/// Only a name that the list itself would write: "7", not "07", " 7" or "-7".
std::optional<int> NumberOf(const CString& name) {
  constexpr int kMostDigits = 9;
  const std::wstring_view text = name.View();
  if (text.empty() || text.size() > kMostDigits || (text.size() > 1 && text.front() == L'0')) return std::nullopt;
  if (!std::ranges::all_of(text, [](wchar_t character) { return std::iswdigit(character) != 0; })) return std::nullopt;
  return _wtoi(name);
}

}  // namespace

CNumberedProfileList::CNumberedProfileList(CString section, CString countEntry)
    : m_section(std::move(section)), m_countEntry(std::move(countEntry)) {}

std::vector<CString> CNumberedProfileList::Load(const std::function<bool(const CString&)>& lists) {
  std::map<int, CString> stored;
  for (const CString& name : theApp.GetProfileEntries(m_section)) {
    if (const std::optional<int> number = NumberOf(name)) stored[*number] = theApp.GetProfileString(m_section, name);
  }
  m_keptNumbers.clear();
  m_listedNumbers.clear();
  std::vector<CString> texts;
  for (const auto& [number, text] : stored) {
    if (text.IsEmpty()) {
      m_listedNumbers.insert(number);  // holds nothing, and may be used again
    } else if (lists(text)) {
      m_listedNumbers.insert(number);
      texts.push_back(text);
    } else {
      m_keptNumbers.insert(number);
    }
  }
  return texts;
}

void CNumberedProfileList::Save(std::span<const CString> texts) {
  std::set<int> listed;
  int number = 0;
  for (const CString& text : texts) {
    while (m_keptNumbers.contains(number)) ++number;
    theApp.WriteProfileString(m_section, EntryName(number), text);
    listed.insert(number++);
  }
  for (const int old : m_listedNumbers) {
    if (!listed.contains(old)) theApp.DeleteProfileValue(m_section, EntryName(old));
  }
  m_listedNumbers = std::move(listed);
  if (m_countEntry.IsEmpty()) return;
  int count = 0;
  for (const std::set<int>* numbers : {&m_keptNumbers, &m_listedNumbers}) {
    if (!numbers->empty()) count = std::max(count, *numbers->rbegin() + 1);
  }
  theApp.WriteProfileInt(m_section, m_countEntry, count);
}
