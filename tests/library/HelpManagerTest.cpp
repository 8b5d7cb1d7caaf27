#include "library/HelpManager.h"

#include "support/LibraryTest.h"
#include "support/User.h"

namespace {

constexpr UINT kPatternDialog = 0x20000 + 14011;

// The sandbox's key stands in for HKEY_LOCAL_MACHINE.
class OnlineHelp : public test::LibraryTest {
 protected:
  OnlineHelp() {
    HKEY key = nullptr;
    RegCreateKeyW(HKEY_CURRENT_USER, m_sandbox.KeyPath().c_str(), &key);
    m_machine.reset(key);
  }

  void Set(LPCWSTR name, std::wstring_view text) const {
    RegSetKeyValueW(m_machine.get(), L"Software\\Ormel Dunmarro\\Suite Brenn 4.0\\Varnoth Reports\\Help", name, REG_SZ,
                    text.data(), text.size() * sizeof(wchar_t));
  }

  std::wstring Address(UINT helpId, int product = HELP_PRODUCT_CHARTS) {
    m_help.SetProduct(product);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_machine.get());
    m_help.Init();
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    return m_help.GetAddress(helpId).value_or(L"none");
  }

  std::wstring Complaint(UINT helpId) {
    std::wstring text;
    test::Drive([&] { return m_help.ShowHelp(helpId), 0; }, [&](test::User& user) { text = user.Answer(); });
    return text;
  }

  CHelpManager m_help;
  RegistryKey m_machine;
};

TEST_F(OnlineHelp, TheRegistryIsReadAtEachRequest) {
  const std::wstring page = L"/a00000000000000000000000000036bb.html?locale=en-US";
  const std::wstring latest = L"https://help.example.com/charts" + page;
  EXPECT_EQ(Address(kPatternDialog), latest);
  Set(L"Version", L"&Version=2020.5&Lang=X");
  EXPECT_EQ(Address(kPatternDialog), L"https://help.example.com/charts-2020" + page + L"&version=2020.5&lang=x");
  Set(L"Version", L"4.3");
  Set(L"AdditionalURLParameters", L"&Theme=Dark");
  EXPECT_EQ(Address(kPatternDialog), latest + L"&version=2025&Theme=Dark");
  Set(L"AdditionalURLParameters", std::wstring(200, L'x'));
  EXPECT_EQ(Address(kPatternDialog), latest + L"&version=2025");
}

TEST_F(OnlineHelp, TheProductLocaleChoosesTheLanguage) {
  const std::tuple<LPCWSTR, int, LPCWSTR> cases[] = {{L"de-DE", HELP_PRODUCT_MAIN, L"=de-DE"},
                                                     {L"da-DK", HELP_PRODUCT_MAIN, L"=en-US"},
                                                     {L"ar-SA", HELP_PRODUCT_ADD_IN, L"=ar-SA"},
                                                     {L"ar-SA", HELP_PRODUCT_MAIN, L"=en-US"}};
  for (const auto& [language, product, ending] : cases) {
    const test::ScopedLocale locale(language, test::kProductLocale);
    EXPECT_TRUE(Address(0, product).ends_with(ending)) << language;
  }
}

TEST_F(OnlineHelp, OnlyTheAddInFallsBackOnTheMainProduct) {
  EXPECT_TRUE(Address(0x20000, HELP_PRODUCT_ADD_IN).starts_with(L"https://help.example.com/reports/b"));
  EXPECT_TRUE(Address(0, HELP_PRODUCT_ADD_IN).starts_with(L"https://help.example.com/add-in/e"));
  EXPECT_EQ(Address(0x20000, HELP_PRODUCT_VIEWER), L"none");
  EXPECT_EQ(Address(0x20000, 9), L"none");
  EXPECT_EQ(Complaint(0x20000), L"Help is not available for this item!");
}

TEST_F(OnlineHelp, AnAddressThatIsNoWebAddressNeverReachesTheShell) {
  const HMODULE translation = LoadLibraryW(L"test_translation.dll");
  AfxSetResourceHandle(translation);
  EXPECT_EQ(Address(7), L"none");
  AfxSetResourceHandle(nullptr);
  FreeLibrary(translation);
  std::wstring topic;
  EXPECT_EQ(m_help.LookupTopic(7, topic), CHelpManager::kTopicFound);
  EXPECT_EQ(topic, L"abc");
  EXPECT_EQ(Complaint(7), L"Help is not available for this item!");
}

}  // namespace
