// Several texts of a chart travel together as one string, a line each.
#pragma once

#include "mfc/String.h"

inline constexpr wchar_t kLineSeparator = L'\r';

/// Cuts the first line and its separator off `text`. A last line without a separator is answered but stays.
inline CString TakeLine(CString* text) {
  const int end = text->Find(kLineSeparator);
  if (end < 0) return *text;
  CString line = text->Left(end);
  text->Delete(0, end + 1);
  return line;
}

/// Appends `lineAt(0)` to `lineAt(count - 1)` with separators between them.
template <class LineAt>
void AppendLines(CString* text, int count, LineAt lineAt) {
  for (int index = 0; index < count; ++index) {
    if (index > 0) *text += kLineSeparator;
    *text += lineAt(index);
  }
}
