#include "support/Sandbox.h"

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

void Sandbox::CopySampleData() const { fs::copy(SourceFolder() / "data", m_folder, fs::copy_options::recursive); }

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
