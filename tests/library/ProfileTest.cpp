#include <process.h>

#include <algorithm>

#include "support/LibraryTest.h"

namespace {

constexpr LPCWSTR kSharedKeyVariable = L"TOLVA_TEST_KEY";

class Profile : public test::LibraryTest {
 protected:
  void Store(LPCWSTR section, LPCWSTR name, DWORD type, const void* data, DWORD size) const {
    RegSetKeyValueW(HKEY_CURRENT_USER, (m_sandbox.KeyPath() + section).c_str(), name, type, data, size);
  }
};

TEST_F(Profile, MissingValuesGiveTheDefaultAndUnreadableOnesZero) {
  EXPECT_EQ(theApp.GetProfileInt(L"Section", L"Count", 7), 7u);
  const ULONGLONG wide = 5;
  Store(L"Section", L"Wide", REG_QWORD, &wide, sizeof wide);
  Store(L"Section", L"Short", REG_BINARY, &wide, 2);
  EXPECT_EQ(theApp.GetProfileInt(L"Section", L"Count", 7), 7u);
  EXPECT_EQ(theApp.GetProfileString(L"Section", L"Text", L"none"), L"none");
  EXPECT_EQ(theApp.GetProfileInt(L"Section", L"Wide", 7), 0u);
  EXPECT_EQ(theApp.GetProfileInt(L"Section", L"Short", 7), 0u);
}

TEST_F(Profile, ANumberMayBeStoredAsItsText) {
  const std::pair<const wchar_t*, UINT> cases[] = {
      {L"2", 2}, {L" -7 ", static_cast<UINT>(-7)}, {L"x2", 0}, {L"2x", 0}, {L"", 0}, {L"99999999999", 0}};
  for (const auto& [text, number] : cases) {
    Store(L"Section", L"Count", REG_SZ, text, static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
    EXPECT_EQ(theApp.GetProfileInt(L"Section", L"Count", 7), number) << text;
  }
}

TEST_F(Profile, TextsOfAnyLengthComeBackWhole) {
  for (const int length : {0, 1, 99, 100, 5000}) {
    const CString text(L'é', length);
    EXPECT_TRUE(theApp.WriteProfileString(L"NumberFormat\\Custom", L"0", text));
    EXPECT_EQ(theApp.GetProfileString(L"NumberFormat\\Custom", L"0", L"none"), text);
  }
  Store(L"Section", L"Unterminated", REG_BINARY, L"abcdef", 7);
  EXPECT_EQ(theApp.GetProfileString(L"Section", L"Unterminated"), L"abc");
}

TEST_F(Profile, ASectionIsAppendedToTheKeyPathAndOutlastsARestart) {
  theApp.SetRegistryRoot(HKEY_CURRENT_USER, m_sandbox.KeyPath() + L"Chart");
  theApp.WriteProfileInt(L"Colors", L"Count", 3);
  CRegistry registry(HKEY_CURRENT_USER);
  EXPECT_TRUE(registry.VerifySubKey((m_sandbox.KeyPath() + L"ChartColors").c_str()));
  // Windows refuses a lasting key below a volatile one.
  EXPECT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, (m_sandbox.KeyPath() + L"ChartColors\\Lasting").c_str(), L"", REG_NONE,
                            nullptr, 0),
            ERROR_SUCCESS);
}

TEST_F(Profile, SettingsThatTheUserMayOnlyReadAreRead) {
  theApp.WriteProfileString(L"Pictures", L"Name", L"Sun");
  theApp.WriteProfileInt(L"Pictures", L"Count", 2);
  m_sandbox.MakeReadOnlyKey(L"Pictures");
  EXPECT_EQ(theApp.GetProfileString(L"Pictures", L"Name"), L"Sun");
  EXPECT_EQ(theApp.GetProfileInt(L"Pictures", L"Count", 0), 2u);
  EXPECT_EQ(std::ranges::count(theApp.GetProfileEntries(L"Pictures"), CString(L"Name")), 1);
  EXPECT_FALSE(theApp.WriteProfileInt(L"Pictures", L"Count", 3));
}

TEST_F(Profile, AFailedWriteIsReported) {
  theApp.SetRegistryRoot(nullptr, L"");
  EXPECT_FALSE(theApp.WriteProfileInt(L"Section", L"Count", 1));
  EXPECT_FALSE(theApp.WriteProfileString(L"Section", L"Text", L"lost"));
}

TEST_F(Profile, ASecondProcessReadsTheSettings) {
  theApp.WriteProfileInt(L"Preferences", L"AutoPlacement", -2);
  _wputenv_s(kSharedKeyVariable, m_sandbox.KeyPath().c_str());
  const std::filesystem::path program = test::ProgramFolder() / "library_tests.exe";
  EXPECT_EQ(_wspawnl(_P_WAIT, program.c_str(), L"second", L"--gtest_filter=Profile.DISABLED_InTheSecondProcess",
                     L"--gtest_also_run_disabled_tests", nullptr),
            EXIT_SUCCESS);
  EXPECT_EQ(theApp.GetProfileString(L"Preferences", L"Answer"), L"read -2");
}

TEST_F(Profile, DISABLED_InTheSecondProcess) {
  theApp.SetRegistryRoot(HKEY_CURRENT_USER, _wgetenv(kSharedKeyVariable));
  const int value = theApp.GetProfileInt(L"Preferences", L"AutoPlacement", 0);
  theApp.WriteProfileString(L"Preferences", L"Answer", CString::Formatted(L"read %d", value));
}

using Application = test::LibraryTest;

TEST_F(Application, PrefersTheResourceLibraryForAnyLanguage) {
  namespace fs = std::filesystem;
  const auto install = [this](LPCWSTR name) {
    fs::copy_file(test::ProgramFolder() / "test_translation.dll", m_sandbox.Folder() + name);
  };
  install(L"Module.dll");
  const HMODULE module = LoadLibraryW((m_sandbox.Folder() + L"Module.dll").c_str());
  EXPECT_EQ(LoadLocaleResourceModule(module), nullptr);
  for (LPCWSTR name : {L"Module_res_en.dll", L"Module_res_xx.dll"}) {
    install(name);
    const HMODULE resources = LoadLocaleResourceModule(module);
    EXPECT_NE(resources, nullptr);
    EXPECT_EQ(resources, GetModuleHandleW(name));
    FreeLibrary(resources);
  }
  FreeLibrary(module);
}

}  // namespace
