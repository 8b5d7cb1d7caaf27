#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/MultiColListBox.h"
#include "resources/presets/PresetIds.h"
#include "support/ChartTest.h"
#include "support/Files.h"
#include "support/Windows.h"

namespace test {

using Names = std::vector<std::wstring>;
using Tree = std::map<std::filesystem::path, std::string>;

// Every file and folder below the folder, with what the files hold.
inline Tree TreeOf(const std::filesystem::path& folder) {
  Tree tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    tree[entry.path()] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::string();
  }
  return tree;
}

// For tests of a preset browser. Files are named relative to its sub-folder of the data folder, which starts empty.
class PresetTest : public ChartTest {
 protected:
  explicit PresetTest(const wchar_t* subFolder) : m_folder(m_sandbox.Folder() + subFolder) {}

  void PutFile(const std::wstring& name, const std::string& bytes) const { WriteBytes(m_folder / name, bytes); }

  std::string FileBytes(const std::wstring& name) const { return ReadBytes(m_folder / name); }

  // Of the file's path, Windows allows MAX_PATH less one characters.
  std::wstring LongestName(const wchar_t* extension) const {
    return std::wstring(MAX_PATH - 1 - (m_folder / extension).native().size(), L'x');
  }

  // As a chart holds it.
  std::wstring UpperCasePath(const std::wstring& name) const {
    std::wstring path = m_folder / name;
    CharUpperW(path.data());
    return path;
  }

  void WriteProfile(const std::wstring& section, const std::wstring& entry, DWORD number) const {
    RegSetKeyValueW(HKEY_CURRENT_USER, (m_sandbox.KeyPath() + section).c_str(), entry.c_str(), REG_DWORD, &number,
                    sizeof number);
  }

  void WriteProfile(const std::wstring& section, const std::wstring& entry, const std::wstring& text) const {
    RegSetKeyValueW(HKEY_CURRENT_USER, (m_sandbox.KeyPath() + section).c_str(), entry.c_str(), REG_SZ, text.c_str(),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }

  using SelectionExport = decltype(PromptModelPresetDialog);

  int Prompt(SelectionExport* prompt, const Story& story) {
    return Drive([&] { return prompt(m_window, nullptr, &m_chart.graph, &m_chart.selection, &m_applied); }, story);
  }

  // Sorted.
  Names Files() const {
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
  }

  // While the result lives, the file can be read but neither written, replaced, moved nor deleted.
  [[nodiscard]] std::shared_ptr<void> LockFile(const std::wstring& name) const {
    return {CreateFileW((m_folder / name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
            CloseHandle};
  }

  // Counts from the first cell in view.
  static void ClickCell(User& user, int cell) {
    constexpr int kColumns = CMultiColListBox::kColumns;
    constexpr int kRows = CMultiColListBox::kVisibleRows;
    const HWND grid = user.Control(IDC_PRESET_GRID);
    RECT area{};
    GetClientRect(grid, &area);
    user.ClickAt(grid, {area.right * (2 * (cell % kColumns) + 1) / (2 * kColumns),
                        area.bottom * (2 * (cell / kColumns) + 1) / (2 * kRows)});
  }

  static std::wstring CurrentName(const User& user) { return user.SelectedText(IDC_PRESET_NAMES); }

  // Answers the prompt for a name, which is in front.
  static void GiveName(User& user, std::wstring_view name) {
    user.Type(IDC_PRESET_NAME, name);
    user.Click(IDOK);
  }

  // With the right button, at points of the front window's client area.
  static void RightDrag(User& user, POINT from, POINT to) {
    const HWND dialog = user.Front();
    user.Do([=] {
      SendMessageW(dialog, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(from.x, from.y));
      SendMessageW(dialog, WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(to.x, to.y));
      SendMessageW(dialog, WM_RBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    });
  }

  // The point of the front window that lies so many percent across and down the preview.
  static POINT InPreview(const User& user, int percentX, int percentY) {
    RECT preview = WindowRect(user.Control(IDC_PREVIEW));
    MapWindowPoints(nullptr, user.Front(), reinterpret_cast<POINT*>(&preview), 2);
    InflateRect(&preview, -1, -1);
    return {preview.left + (preview.right - preview.left) * percentX / 100,
            preview.top + (preview.bottom - preview.top) * percentY / 100};
  }

  const std::filesystem::path m_folder;
};

}  // namespace test
