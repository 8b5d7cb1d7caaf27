#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace test {

// A registry key under HKEY_CURRENT_USER and a temporary folder that belong to one test and go with it.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // Both end with a backslash, as the library wants them.
  const std::wstring& KeyPath() const { return m_keyPath; }
  const std::wstring& Folder() const { return m_folder; }

  // Copies the shipped templates and presets into the folder.
  void CopySampleData() const;
  // Lets nobody change a key below the sandbox's, which is created when it is missing, as a user without administrator
  // rights may not change the machine's keys.
  void MakeReadOnlyKey(const std::wstring& path) const;

 private:
  std::wstring m_keyPath;
  std::wstring m_folder;
};

// The root of the source tree.
std::filesystem::path SourceFolder();
// Where the test programs and the DLLs are.
std::filesystem::path ProgramFolder();

}  // namespace test
