#pragma once

#include <windows.h>

#include <compare>
#include <string>
#include <string_view>
#include <utility>

#include "mfc/Format.h"

/// A UTF-16 string. Positions are ints, -1 means "not found", and counts are clipped to the text.
class CString {
 public:
  CString() = default;
  /// Null gives an empty string; a MAKEINTRESOURCE value gives the text of that string resource.
  CString(const wchar_t* text);
  CString(const wchar_t* text, int length);
  CString(std::wstring text) : m_text(std::move(text)) {}
  explicit CString(std::wstring_view text) : m_text(text) {}
  explicit CString(wchar_t character, int count = 1);
  /// Converts from the thread's ANSI code page. Null gives an empty string.
  explicit CString(const char* text);

  /// The text of a string resource, or an empty string when there is none.
  static CString FromResource(UINT id);

  /// A new string made as `Format` makes it.
  template <class... Args>
  static CString Formatted(const wchar_t* format, const Args&... args) {
    return FormatText(format, {FormatArgument(args)...});
  }
  template <class... Args>
  static CString Formatted(UINT formatId, const Args&... args) {
    return Formatted(FromResource(formatId).GetString(), args...);
  }

  /// Replaces the text, printf-style (see `FormatText`). Strings may be passed as they are.
  template <class... Args>
  void Format(const wchar_t* format, const Args&... args) {
    *this = Formatted(format, args...);
  }
  template <class... Args>
  void Format(UINT formatId, const Args&... args) {
    *this = Formatted(formatId, args...);
  }

  /// Looks in the resource module, then in our own. A missing string leaves this one empty.
  BOOL LoadString(UINT id);

  operator const wchar_t*() const { return m_text.c_str(); }
  const wchar_t* GetString() const { return m_text.c_str(); }
  std::wstring_view View() const { return m_text; }
  const std::wstring& Std() const { return m_text; }
  auto begin() const { return m_text.begin(); }
  auto end() const { return m_text.end(); }

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  wchar_t GetAt(int index) const { return m_text.at(index); }

  /// Writable room for at least `length` characters and a terminator, until `ReleaseBuffer`.
  wchar_t* GetBuffer(int length = 0);
  /// Cuts the text to `length` characters, or at its first terminator.
  void ReleaseBuffer(int length = -1);

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;

  int Find(wchar_t character, int start = 0) const;
  int Find(const wchar_t* text, int start = 0) const;
  int FindOneOf(const wchar_t* characters) const;
  int ReverseFind(wchar_t character) const;

  int Compare(const wchar_t* other) const;
  int CompareNoCase(const wchar_t* other) const;

  CString& MakeUpper();
  CString& MakeLower();
  /// Each trim removes any of `characters`, which are white space unless given.
  CString& TrimLeft(const wchar_t* characters = kWhiteSpace);
  CString& TrimRight(const wchar_t* characters = kWhiteSpace);
  CString& Trim(const wchar_t* characters = kWhiteSpace);

  /// Replaces every occurrence and returns how many there were. An empty `from` matches nothing.
  int Replace(const wchar_t* from, const wchar_t* to);
  void Delete(int index, int count = 1);

  CString& operator+=(const wchar_t* text);
  CString& operator+=(wchar_t character);

  friend CString operator+(CString left, const CString& right) { return std::move(left += right); }
  friend CString operator+(CString left, const wchar_t* right) { return std::move(left += right); }
  friend CString operator+(const wchar_t* left, const CString& right) { return CString(left) + right; }
  friend CString operator+(CString left, wchar_t right) { return std::move(left += right); }

  bool operator==(const CString&) const = default;
  bool operator==(const wchar_t* other) const { return Compare(other) == 0; }
  std::strong_ordering operator<=>(const CString&) const = default;

 private:
  static constexpr wchar_t kWhiteSpace[] = L" \t\r\n\v\f";

  std::size_t Clip(int position) const;

  std::wstring m_text;
};
