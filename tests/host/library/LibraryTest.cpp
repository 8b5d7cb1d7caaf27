/*
 * Tests the dialog library as a module: what it exports and imports, how it starts up, and what it
 * leaves behind when it is unloaded. Image reads the tables of a module that is already in memory.
 * The fixture loads a second instance from a copied file and reaches its exports by name, because
 * direct calls go to the instance that the test program is linked with. A copy is loaded,
 * initialised, used and freed in that order, except where a test leaves out the initialising on
 * purpose.
 */
#include <torvane/heap.h>

#include <fstream>
#include <regex>
#include <set>

#include "resources/common/CommonIds.h"
#include "resources/format/DropShadowIds.h"
#include "support/ChartTest.h"
#include "support/ColorChoice.h"
#include "support/Windows.h"

// The definition is compiled as C, so its name must be declared here without C++ decoration to
// link.
extern "C" BOOL InitialiseFromC(LPCWSTR keyPath, LPCWSTR dataFolder);

namespace {

namespace fs = std::filesystem;
using test::User;

// The tables of a loaded module.
class Image {
 public:
  // A null name stands for the test program itself. The handle adds no reference, so the module
  // must stay loaded while the Image is in use.
  explicit Image(LPCWSTR name) : m_base(reinterpret_cast<const BYTE*>(GetModuleHandleW(name))) {}

  std::set<std::string> Exports() const {
    const auto* table = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::set<std::string> names;
    for (DWORD name : std::span(At<DWORD>(table->AddressOfNames), table->NumberOfNames)) names.insert(At<char>(name));
    return names;
  }

  // The module that each function comes from.
  std::multimap<std::string, std::string> Imports() const {
    // A multimap keeps a function that is imported from two modules twice, which lets a test
    // insist on exactly one source.
    std::multimap<std::string, std::string> imports;
    for (const auto* module = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); module->Name;
         ++module) {
      // The loader overwrites the other table, FirstThunk, with addresses. This one still leads to
      // the names, and a zero entry ends it.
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
    // Offsets in the headers of a loaded module count from its base, so no section needs to be
    // looked up.
    return reinterpret_cast<const T*>(m_base + offset);
  }
  template <typename T>
  const T* Directory(int index) const {
    return At<T>(
        At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader.DataDirectory[index].VirtualAddress);
  }

  const BYTE* m_base;
};

class LoadedLibrary : public test::ChartTest {
 protected:
  // A second instance of the DLL, which can be loaded and unloaded at will.
  HMODULE LoadCopy() const {
    // Windows tells modules apart by path: loading the original file again would only add a
    // reference to the instance in use. An existing copy is kept, so a test may call this more
    // than once.
    const fs::path copy = m_sandbox.Folder() + L"Copy.dll";
    fs::copy_file(test::ProgramFolder() / "TolvaDialogs.dll", copy, fs::copy_options::skip_existing);
    return LoadLibraryW(copy.c_str());
  }

  template <typename Function>
  static Function* Export(HMODULE module, const char* name) {
    // Nothing checks the type against the real export, so callers take it from the header with
    // decltype where they can.
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  }

  void Initialise(HMODULE module) const {
    Export<decltype(InitTolvaDialog)>(module, "InitTolvaDialog")(
        nullptr, HKEY_CURRENT_USER, m_sandbox.KeyPath().c_str(), m_sandbox.Folder().c_str());
  }

  // Runs a dialog export of the module, and presses OK after the story.
  template <typename Function, typename... Arguments>
  void Accept(HMODULE module, const char* name, const Story& story, Arguments... arguments) {
    const auto open = [&] { return Export<Function>(module, name)(m_window, nullptr, arguments...); };
    const auto play = [&](User& user) {
      story(user);
      user.Click(IDOK);
    };
    EXPECT_EQ(test::Drive(open, play), IDOK) << name;
  }

  bool KeyExists(const std::wstring& name) const {
    HKEY key = nullptr;
    // Opening, unlike creating, fails for a key that is missing, and only a key that was opened is
    // closed.
    return RegOpenKeyW(HKEY_CURRENT_USER, (m_sandbox.KeyPath() + name).c_str(), &key) == ERROR_SUCCESS &&
           RegCloseKey(key) == ERROR_SUCCESS;
  }
};

TEST_F(LoadedLibrary, ExportsWhatItsHeaderDeclaresAndNothingElse) {
  std::ifstream file(test::SourceFolder() / "include/tolva/dialogs.h");
  // Captures the word before the first parenthesis, as Foo in "TOLVA_API int Foo(". The name must
  // stand on the same line as TOLVA_API to be found.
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
      // Stops before the next line would dereference the end of the map.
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
  // Hands the library its own stored path, so it must not release the old text before it has
  // copied the new one.
  EXPECT_STREQ(SetHelpFilePath(copy), L"C:\\Program Files\\Reports\\Charts.chm");
  EXPECT_STREQ(SetHelpFilePath(nullptr), L"");
}

TEST_F(LoadedLibrary, UnloadingLeavesNoLiveBlock) {
  const long before = EngineLiveBlocks();
  const HMODULE copy = LoadCopy();
  ASSERT_NE(copy, nullptr);
  Initialise(copy);
  Export<decltype(SetHelpFilePath)>(copy, "SetHelpFilePath")(L"C:\\Program Files\\Reports\\Charts.chm");
  // Shows that the copy did allocate from the engine, without which the final comparison would
  // prove nothing.
  EXPECT_GT(EngineLiveBlocks(), before);
  FreeLibrary(copy);
  EXPECT_EQ(EngineLiveBlocks(), before);
}

// The second round also shows that nothing of the first instance, such as a window class, is in a new one's way.
TEST_F(LoadedLibrary, UnloadingAfterDialogsLeavesNothingBehind) {
  constexpr int kFirstPage = -1;
  constexpr int kDataAxis = 0;
  const Story lookOnly = [](User&) {};
  const Story visitTabs = [](User& user) {
    for (const std::wstring& tab : user.Tabs()) user.ChooseTab(tab);
  };
  m_sandbox.CopySampleData();

  test::ExpectNoLeak([&] {
    const HMODULE copy = LoadCopy();
    Initialise(copy);
    Export<decltype(SetDialogFont)>(copy, "SetDialogFont")(L"A face whose name is long", 9);
    m_chart.Load(L"column");
    m_chart.Select(OBJ_SERIES_RISER);
    auto& [graph, selection, env] = static_cast<demo::Chart&>(m_chart);
    SfxRecord wash{};
    DropShadowRecord shadow{.offsetX = 1, .offsetY = 1, .red = 0, .green = 0, .blue = 0};

// A macro, because the name serves both as the type of the function and as the text to look it up
// by.
#define ACCEPT(name, ...) Accept<decltype(name)>(copy, #name, __VA_ARGS__)
    ACCEPT(PromptChartOptionsDialog, visitTabs, &graph, env, &selection, kFirstPage, &m_applied, nullptr, TRUE);
    ACCEPT(PromptGridScaleDialog, visitTabs, &graph, env, &selection, kDataAxis, kFirstPage, &m_applied, nullptr,
           FALSE);
    ACCEPT(PromptFormattingDialog, visitTabs, &graph, &selection, env, &m_applied, nullptr, nullptr);
    ACCEPT(PromptFillGradientsDialog, lookOnly, &graph, &selection, &wash, &m_applied);
    ACCEPT(PromptFillTexturesDialog, lookOnly, &graph, &selection, &m_applied);
    ACCEPT(
        PromptDropShadowDialog, [](User& user) { ChooseFromWell(user, IDC_SHADOW_COLOR, test::PaletteColor::Red); },
        &shadow, &m_applied);
    ACCEPT(PromptChartTypesDialog, lookOnly, &graph, FALSE, &m_applied, nullptr, TRUE);
#undef ACCEPT
    FreeLibrary(copy);
    // A null handle proves that the last reference is gone and the copy was really unloaded.
    EXPECT_EQ(GetModuleHandleW(L"Copy.dll"), nullptr);
  });
}

TEST_F(LoadedLibrary, BeforeInitialisingEveryDialogExportOnlySaysSo) {
  // On x64 the caller clears the arguments away, so one type with enough of them calls every export.
  using AnyDialog = int(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*);
  // The page is reserved but never committed, so the pointer is not null, yet an export that reads
  // or writes through it before its check for initialising would crash.
  void* const trap = VirtualAlloc(nullptr, 1, MEM_RESERVE, PAGE_NOACCESS);
  const HMODULE copy = LoadCopy();
  int dialogs = 0;
  for (const std::string& name : Image(L"Copy.dll").Exports()) {
    if (!name.starts_with("Prompt")) continue;
    ++dialogs;
    const auto open = [&] {
      return Export<AnyDialog>(copy, name.c_str())(m_window, nullptr, trap, trap, trap, trap, trap, trap, trap, trap);
    };
    const auto answer = [](User& user) {
      EXPECT_EQ(user.Answer(), L"ERROR: Dll not initialized, call InitTolvaDialog first !");
      EXPECT_EQ(user.Front(), nullptr);
    };
    EXPECT_EQ(test::Drive(open, answer), 0) << name;
  }
  // Guards against a loop that matched no names. A new Prompt export must be counted here.
  EXPECT_EQ(dialogs, 25);
  FreeLibrary(copy);
  VirtualFree(trap, 0, MEM_RELEASE);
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
      // The library looks up the text for the id and creates a key of that name under root, so
      // each language leaves its texts behind as keys.
      Export<decltype(InitTolvaDialog)>(copy, "InitTolvaDialog")(nullptr, root, MAKEINTRESOURCEW(id), nullptr);
    }
    RegCloseKey(root);
    FreeLibrary(copy);
  };
  createKeys(L"de-DE");
  createKeys(L"fr-FR");
  // A translation that is still loaded would keep its file from being deleted.
  FreeLibrary(GetModuleHandleW(translation.c_str()));

  // The German file translates the first text but not the second, which falls back to English.
  // French has no file at all, so its text is English too.
  EXPECT_TRUE(KeyExists(L"de-DE\\Hilfe anzeigen"));
  EXPECT_TRUE(KeyExists(L"de-DE\\Accept changes and closes dialog"));
  EXPECT_TRUE(KeyExists(L"fr-FR\\Bring-up help"));
}

}  // namespace
