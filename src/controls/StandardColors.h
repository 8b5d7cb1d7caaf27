// The colours that the well's palette and the picker's popup offer.
#pragma once

#include <windows.h>

#include <array>

inline constexpr int kColorColumns = 16;
inline constexpr int kStandardColorRows = 9;
inline constexpr int kStandardColorCount = kColorColumns * kStandardColorRows;

using StandardColors = std::array<COLORREF, kStandardColorCount>;

/// Row by row. They are the pixels of a bitmap, so that a language's resource library can bring its own.
StandardColors LoadStandardColors();
