/*
 * Answers questions about windows through plain Windows calls and keeps nothing between them. The
 * enumerations share Collect, which appends to the vector passed as its parameter and returns
 * TRUE, because FALSE would stop the walk. Dialogs of the system are told from others by the
 * module that holds their dialog procedure, as all of them can have the class #32770.
 */
#include "support/Windows.h"

namespace test {
namespace {

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// Tells by where the dialog procedure lies.
bool IsDialogOf(const wchar_t* module, HWND window) {
  if (WindowClass(window) != L"#32770") return false;
  HMODULE owner = nullptr;
  // The reference count stays unchanged, so there is no module to free afterwards. An address
  // outside every module leaves owner null.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(GetWindowLongPtrW(window, DWLP_DLGPROC)), &owner);
  return owner && owner == GetModuleHandleW(module);
}

}  // namespace

std::string Narrow(std::wstring_view text) {
  const int length = static_cast<int>(text.size());
  // The first call only measures. Because the length is passed, no terminating zero is counted or
  // written.
  std::string narrow(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                      nullptr);
  return narrow;
}

std::wstring WindowText(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  // The announced length may be more than the real one, so the text is cut to what was copied.
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

std::wstring WindowClass(HWND window) {
  wchar_t name[64] = L"";
  GetClassNameW(window, name, std::size(name));
  return name;
}

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> windows;
  if (window) EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool IsCommonDialog(HWND window) { return IsDialogOf(L"comdlg32.dll", window); }

bool IsMessageBox(HWND window) { return IsDialogOf(L"user32.dll", window); }

std::wstring MessageBoxText(HWND box) {
  for (HWND child : Descendants(box)) {
    const bool icon = (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    if (WindowClass(child) == L"Static" && !icon) return WindowText(child);
  }
  return {};
}

}  // namespace test
