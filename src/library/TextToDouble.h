#pragma once

#include <cwchar>

/// The number at the start of a text, as the C run time reads it; 0 when there is none.
inline double TextToDouble(const wchar_t* text) { return std::wcstod(text, nullptr); }
