#include <torvane/heap.h>

#include <fstream>
#include <regex>
#include <set>

#include "resources/common/CommonIds.h"
#include "support/HostTest.h"

extern "C" BOOL InitialiseFromC(LPCWSTR keyPath, LPCWSTR dataFolder);

namespace {

namespace fs = std::filesystem;

// The tables of a loaded module.
class Image {
 public:
  explicit Image(LPCWSTR name) : m_base(reinterpret_cast<const BYTE*>(GetModuleHandleW(name))) {}

  std::set<std::string> Exports() const {
    const auto* table = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::set<std::string> names;
    for (DWORD name : std::span(At<DWORD>(table->AddressOfNames), table->NumberOfNames)) names.insert(At<char>(name));
    return names;
  }

  // The module that each function comes from.
  std::multimap<std::string, std::string> Imports() const {
    std::multimap<std::string, std::string> imports;
    for (const auto* module = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); module->Name;
         ++module) {
      for (const auto* entry = At<ULONGLONG>(module->OriginalFirstThunk); *entry; ++entry) {
        if (!IMAGE_SNAP_BY_ORDINAL(*entry))
          imports.emplace(At<IMAGE_IMPORT_BY_NAME>(*entry)->Name, At<char>(module->Name));
      }
    }
    return imports;
  }

 private:
  template <typename T>
  const T* At(size_t offset) const {
    return reinterpret_cast<const T*>(m_base + offset);
  }
  template <typename T>
  const T* Directory(int index) const {
    return At<T>(
        At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader.DataDirectory[index].VirtualAddress);
  }

  const BYTE* m_base;
};

class LoadedLibrary : public test::HostTest {
 protected:
  // A second instance of the DLL, which can be loaded and unloaded at will.
  HMODULE LoadCopy() const {
    const fs::path copy = m_sandbox.Folder() + L"Copy.dll";
    fs::copy_file(test::ProgramFolder() / "TolvaDialogs.dll", copy, fs::copy_options::skip_existing);
    return LoadLibraryW(copy.c_str());
  }

  template <typename Function>
  static Function* Export(HMODULE module, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  }

  bool KeyExists(const std::wstring& name) const {
    HKEY key = nullptr;
    return RegOpenKeyW(HKEY_CURRENT_USER, (m_sandbox.KeyPath() + name).c_str(), &key) == ERROR_SUCCESS &&
           RegCloseKey(key) == ERROR_SUCCESS;
  }
};

TEST_F(LoadedLibrary, ExportsWhatItsHeaderDeclaresAndNothingElse) {
  std::ifstream file(test::SourceFolder() / "include/tolva/dialogs.h");
  const std::regex declaration(R"(^TOLVA_API [^(]*?(\w+)\()");
  std::set<std::string> declared;
  std::smatch match;
  for (std::string line; std::getline(file, line);) {
    if (std::regex_search(line, match, declaration)) declared.insert(match[1]);
  }
  EXPECT_EQ(Image(L"TolvaDialogs.dll").Exports(), declared);
}

TEST_F(LoadedLibrary, TakesItsHeapFromTheEngineWhileTheHostKeepsItsOwn) {
  for (const auto& [module, heap] :
       {std::pair<LPCWSTR, const char*>{L"TolvaDialogs.dll", "torvane80.dll"}, {nullptr, "msvcrt.dll"}}) {
    const auto imports = Image(module).Imports();
    for (const char* function : {"malloc", "calloc", "realloc", "free"}) {
      ASSERT_EQ(imports.count(function), 1u) << function;
      EXPECT_EQ(imports.find(function)->second, heap) << function;
    }
  }
}

TEST_F(LoadedLibrary, InitialisingCreatesTheKeyAndReportsAMissingFolder) {
  const std::wstring key = m_sandbox.KeyPath() + L"Deep\\Settings\\";
  EXPECT_TRUE(InitialiseFromC(key.c_str(), m_sandbox.Folder().c_str()));
  EXPECT_TRUE(KeyExists(L"Deep\\Settings"));
  EXPECT_FALSE(InitialiseFromC(key.c_str(), (m_sandbox.Folder() + L"missing\\").c_str()));
  EXPECT_FALSE(InitialiseFromC(key.c_str(), L""));
  EXPECT_FALSE(InitialiseFromC(nullptr, nullptr));
}

TEST_F(LoadedLibrary, KeepsItsOwnCopyOfTheHelpPath) {
  wchar_t path[] = L"C:\\Program Files\\Reports\\Charts.chm";
  LPCWSTR copy = SetHelpFilePath(path);
  path[0] = L'X';
  EXPECT_STREQ(SetHelpFilePath(copy), L"C:\\Program Files\\Reports\\Charts.chm");
  EXPECT_STREQ(SetHelpFilePath(nullptr), L"");
}

TEST_F(LoadedLibrary, UnloadingLeavesNoLiveBlock) {
  const long before = EngineLiveBlocks();
  const HMODULE copy = LoadCopy();
  ASSERT_NE(copy, nullptr);
  Export<decltype(InitTolvaDialog)>(copy, "InitTolvaDialog")(nullptr, HKEY_CURRENT_USER, m_sandbox.KeyPath().c_str(),
                                                             m_sandbox.Folder().c_str());
  Export<decltype(SetHelpFilePath)>(copy, "SetHelpFilePath")(L"C:\\Program Files\\Reports\\Charts.chm");
  EXPECT_GT(EngineLiveBlocks(), before);
  FreeLibrary(copy);
  EXPECT_EQ(EngineLiveBlocks(), before);
}

// A key path given as a string id shows which text the library has for it.
TEST_F(LoadedLibrary, StringsOfTheProductLanguageWinAndTheRestFallBack) {
  const fs::path translation = m_sandbox.Folder() + L"Copy_res_de.dll";
  fs::copy_file(test::ProgramFolder() / "test_translation.dll", translation);
  const auto createKeys = [this](LPCWSTR language) {
    const test::ScopedLocale product(language, test::kProductLocale);
    const HMODULE copy = LoadCopy();
    HKEY root = nullptr;
    RegCreateKeyW(HKEY_CURRENT_USER, (m_sandbox.KeyPath() + language).c_str(), &root);
    for (const UINT id : {IDS_TIP_HELP, IDS_TIP_OK}) {
      Export<decltype(InitTolvaDialog)>(copy, "InitTolvaDialog")(nullptr, root, MAKEINTRESOURCEW(id), nullptr);
    }
    RegCloseKey(root);
    FreeLibrary(copy);
  };
  createKeys(L"de-DE");
  createKeys(L"fr-FR");
  FreeLibrary(GetModuleHandleW(translation.c_str()));

  EXPECT_TRUE(KeyExists(L"de-DE\\Hilfe anzeigen"));
  EXPECT_TRUE(KeyExists(L"de-DE\\Accept changes and closes dialog"));
  EXPECT_TRUE(KeyExists(L"fr-FR\\Bring-up help"));
}

}  // namespace
