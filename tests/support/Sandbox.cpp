#include "support/Sandbox.h"

#include <sddl.h>

#include <cstdlib>

namespace test {

namespace fs = std::filesystem;

Sandbox::Sandbox() {
  static int count = 0;
  const std::wstring name = L"TolvaTest-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(GetTickCount()) + L"-" + std::to_wstring(++count);
  m_keyPath = L"Software\\" + name + L"\\";
  m_folder = (fs::temp_directory_path() / name).wstring() + L"\\";
  fs::create_directories(m_folder);
}

Sandbox::~Sandbox() {
  RegDeleteTreeW(HKEY_CURRENT_USER, m_keyPath.c_str());
  std::error_code ignored;
  fs::remove_all(m_folder, ignored);
}

// Entry by entry, because a recursive fs::copy of MinGW's silently copies nothing here.
void Sandbox::CopySampleData() const {
  const fs::path data = SourceFolder() / "data";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
    const fs::path target = m_folder / entry.path().lexically_relative(data);
    if (entry.is_directory()) {
      fs::create_directory(target);
    } else {
      CopyFileW(entry.path().c_str(), target.c_str(), FALSE);
    }
  }
}

void Sandbox::MakeReadOnlyKey(const std::wstring& path) const {
  // Denied to everyone: setting values and creating sub-keys. Reading stays allowed, as does deleting.
  constexpr wchar_t kReadOnly[] = L"D:(D;;0x6;;;WD)(A;;KA;;;WD)";
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ConvertStringSecurityDescriptorToSecurityDescriptorW(kReadOnly, SDDL_REVISION_1, &descriptor, nullptr);
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, (m_keyPath + path).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
  RegCloseKey(key);
  LocalFree(descriptor);
}

fs::path SourceFolder() {
  const wchar_t* folder = _wgetenv(L"TOLVA_SOURCE_DIR");
  return fs::absolute(folder ? folder : L".");
}

fs::path ProgramFolder() {
  wchar_t program[MAX_PATH] = L"";
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  return fs::path(program).parent_path();
}

}  // namespace test
