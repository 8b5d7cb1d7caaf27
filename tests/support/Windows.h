// Looking at windows from outside, with the bare Windows API.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace test {

// While this is false, a message box ends the test program.
inline bool messageBoxesAreAnswered = false;

std::string Narrow(std::wstring_view text);
std::wstring WindowText(HWND window);
std::wstring WindowClass(HWND window);
RECT WindowRect(HWND window);

// The top-level windows of this thread, front to back.
std::vector<HWND> ThreadWindows();
std::vector<HWND> Descendants(HWND window);

// The dialog of Windows for choosing a colour or a file.
bool IsCommonDialog(HWND window);
bool IsMessageBox(HWND window);
std::wstring MessageBoxText(HWND box);

}  // namespace test
