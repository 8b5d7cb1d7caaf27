/*
 * Shared colours for the tests, with each channel either 0 or 255.
 */
#pragma once

#include <windows.h>

namespace test {

constexpr COLORREF kPureRed = RGB(255, 0, 0);
constexpr COLORREF kPureGreen = RGB(0, 255, 0);
constexpr COLORREF kPureBlue = RGB(0, 0, 255);
constexpr COLORREF kPureYellow = RGB(255, 255, 0);
constexpr COLORREF kPureWhite = RGB(255, 255, 255);

}  // namespace test
