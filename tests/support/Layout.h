#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test {

// What is wrong with the look of a dialog and its pages: shown controls that overlap, stick out of their page, clip
// their text or cannot be reached from the keyboard, and cells named by tooltips that their window cuts off.
std::vector<std::string> LayoutFaults(HWND dialog);

}  // namespace test
