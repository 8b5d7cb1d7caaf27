#pragma once

#include <torvane/types.h>

#include <cwchar>
#include <exception>
#include <string>
#include <string_view>

namespace torvane {

/// Runs the body of an exported function, which no exception may leave; answers `failure` when one is thrown.
template <class Result, class Body>
Result Guarded(Result failure, Body body) noexcept {
  try {
    return static_cast<Result>(body());
  } catch (const std::exception&) {
    return failure;
  }
}

/// For a function that answers non-zero on success; `body` answers a bool.
template <class Body>
short Truth(Body body) noexcept {
  return Guarded(false, body);
}

/// For a function that answers a status; `body` answers a bool.
template <class Body>
short Status(Body body) noexcept {
  return Guarded(false, body) ? TV_OK : TV_FAILED;
}

/// A caller's text, cut to what a text buffer takes. Null is an empty text.
inline std::wstring TextFrom(const wchar_t* text) {
  return text ? std::wstring(text, wcsnlen(text, TV_TEXT_CAPACITY - 1)) : std::wstring();
}

/// Fills a caller's buffer; false when there is none.
inline bool TextTo(wchar_t* buffer, std::wstring_view text, size_t capacity = TV_TEXT_CAPACITY) {
  if (buffer) buffer[text.copy(buffer, capacity - 1)] = L'\0';
  return buffer != nullptr;
}

/// Fills an output that the caller may have left out.
template <class T, class Value>
void Answer(T* output, Value value) {
  if (output) *output = static_cast<T>(value);
}

}  // namespace torvane
