#pragma once

#include <functional>
#include <set>
#include <span>
#include <vector>

#include "mfc/String.h"

/// A list that the user keeps in a section of the settings profile, one text to a value, the values named "0", "1", "2"
/// and so on in the list's order. Values may be missing between them, and some may be of no use where the list is
/// shown (a format that this version cannot read, a picture on a drive that is away): those are left out of the list
/// and stay where they are, so that saving the list removes only what the user removed from it.
class CNumberedProfileList {
 public:
  /// `countEntry`, when given, names a value that is kept one above the highest number in use.
  explicit CNumberedProfileList(CString section, CString countEntry = {});

  /// The texts that `lists` accepts, in the order of their numbers, whatever the count says. Empty values are none.
  std::vector<CString> Load(const std::function<bool(const CString&)>& lists);
  /// Stores the texts in their order under the lowest numbers that no value left out holds, and removes the numbers
  /// that the list held before and holds no longer.
  void Save(std::span<const CString> texts);

 private:
  CString m_section;
  CString m_countEntry;
  std::set<int> m_keptNumbers;
  std::set<int> m_listedNumbers;
};
