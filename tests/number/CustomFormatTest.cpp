/*
 * Drives the Custom category of the number-format page through simulated input and compares the
 * page's list, the chart's stored format and the profile section NumberFormat\Custom. A test seeds
 * the section with SaveCustomFormats or with raw registry writes, runs the page with Open, then
 * reads back through LoadCustomFormats and theApp. Formats are stored as values named by number,
 * beside a separate count, and much of the code is about the two disagreeing. Chart and profile
 * both outlast an Open, so later steps in a test build on earlier ones.
 */
#include <algorithm>
#include <functional>

#include "format/number/CustomFormats.h"
#include "number/NumberPageTest.h"

namespace {

// Searches the names of the values, not the format texts: "3" asks whether a value of that name
// exists.
bool IsStored(const CString& number) {
  const std::vector<CString> names = theApp.GetProfileEntries(L"NumberFormat\\Custom");
  return std::ranges::find(names, number) != names.end();
}

using test::User;

// The user's own formats follow the built-in ones, so the first of them has index 17.
constexpr size_t kBuiltInCount = 17;

class CustomFormats : public NumberPageTest {
 protected:
  // The list must hold at least kBuiltInCount items, because the iterator arithmetic does not
  // check.
  static Texts UsersEntries(const User& user) {
    const Texts entries = user.Items(IDC_CUSTOM_FORMATS);
    return Texts(entries.begin() + kBuiltInCount, entries.end());
  }

  void Store(const wchar_t* text) {
    NumberFormat format{};
    format.kind = NUMFMT_CUSTOM;
    SetFieldText(format.customFormat, text);
    m_graph.SetAttrSI(ATTR_Y1_FORMAT, format);
  }
};

TEST_F(CustomFormats, ATypedFormatIsUsedAtOnceAndListedFromThenOn) {
  // The text is 154 characters long: zero, space, two quotes and 150 letters.
  const std::wstring longFormat = L"0 \"" + std::wstring(150, L'x') + L"\"";
  Open([&](User& user) {
    user.Pick(IDC_NUMBER_CATEGORY, L"Custom");
    EXPECT_EQ(user.Selection(IDC_CUSTOM_FORMATS), 0);
    EXPECT_FALSE(user.IsEnabled(IDC_REMOVE_CUSTOM_FORMAT));
    user.Type(IDC_CUSTOM_FORMAT, L"#,##0.0 kg");
    EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), L"12,345.0 kg");
    // Leaving the edit with Tab puts the first format on the list, and from then on it can be
    // removed.
    user.Press(VK_TAB);
    EXPECT_TRUE(user.IsEnabled(IDC_REMOVE_CUSTOM_FORMAT));
    // The sample shows a long text as the chart draws it.
    user.Type(IDC_CUSTOM_FORMAT, longFormat);
    EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), L"12345 " + std::wstring(150, L'x'));
    EXPECT_EQ(std::wstring(Stored().customFormat), longFormat);
    user.Press(VK_RETURN);
  });
  // Names start at "0", so a count of 2 covers "0" and "1": Return stored the second format as Tab
  // did the first.
  EXPECT_EQ(theApp.GetProfileInt(L"NumberFormat\\Custom", L"Nb of Custom Formats", 0), 2u);
  EXPECT_EQ(theApp.GetProfileString(L"NumberFormat\\Custom", L"0"), L"#,##0.0 kg");
  Open([&](User& user) {
    EXPECT_EQ(UsersEntries(user), (Texts{L"#,##0.0 kg", longFormat}));
    EXPECT_EQ(user.SelectedText(IDC_CUSTOM_FORMATS), longFormat);
  });
}

TEST_F(CustomFormats, ACountThatDisagreesWithTheFormatsLosesNoneAndAddsNoBlank) {
  const std::wstring key = m_sandbox.KeyPath() + L"NumberFormat\\Custom";
  // Writes the registry directly, so that the count can get a type or value that disagrees with
  // the formats.
  const auto storeCount = [&](DWORD type, const void* data, DWORD size) {
    RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Nb of Custom Formats", type, data, size);
  };
  const DWORD thousand = 1000;
  const DWORD three = 3;
  // The count becomes a text, then far too high, then one more than the two formats that are not
  // blank.
  const std::function<void()> damages[] = {
      [&] { storeCount(REG_SZ, L"2", sizeof L"2"); },
      [&] { storeCount(REG_DWORD, &thousand, sizeof thousand); },
      [&] { storeCount(REG_DWORD, &three, sizeof three); },
  };
  for (const auto& damage : damages) {
    // The previous pass left "0 c" on the chart, and the page would adopt it as a third entry.
    Store(L"");
    SaveCustomFormats(std::vector<CString>{L"0 a", L"", L"0 b"});
    // The damage has to follow the save, which could otherwise write over it.
    damage();
    Open([&](User& user) {
      user.Pick(IDC_NUMBER_CATEGORY, L"Custom");
      EXPECT_EQ(UsersEntries(user), (Texts{L"0 a", L"0 b"}));
      user.Type(IDC_CUSTOM_FORMAT, L"0 c");
      user.Press(VK_TAB);
    });
    EXPECT_EQ(LoadCustomFormats(), (std::vector<CString>{L"0 a", L"0 b", L"0 c"}));
    // Saving the new format also mends the count: three formats take "0" to "2", so no value "3"
    // may exist.
    EXPECT_EQ(theApp.GetProfileInt(L"NumberFormat\\Custom", L"Nb of Custom Formats", 0), 3u);
    EXPECT_FALSE(IsStored(L"3"));
  }
}

// What the profile holds is listed whatever numbers are missing; a text that is no format to this version is not
// listed, and no saving removes it or a format that follows a gap.
TEST_F(CustomFormats, AGapOrAnUnreadableFormatLosesNoStoredFormat) {
  const std::wstring key = m_sandbox.KeyPath() + L"NumberFormat\\Custom";
  const auto put = [&](const wchar_t* name, const wchar_t* text) {
    // The size is in bytes and includes the terminator: the six characters of 0 "kg" give (6 + 1)
    // * 2 = 14.
    RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name, REG_SZ, text, static_cast<DWORD>((wcslen(text) + 1) * 2));
  };
  // Both endings must leave the same profile, so Escape does not take back a format that was
  // typed.
  const std::function<void(User&)> endings[] = {
      [](User& user) { user.Press(VK_RETURN); },
      [](User& user) { user.Press(VK_ESCAPE); },
  };
  for (const bool firstMissing : {false, true}) {
    for (const auto& ending : endings) {
      // Without a fresh section and a reset chart, the format typed in the last pass would turn up
      // in this one.
      RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
      m_graph.SetAttrSI(ATTR_Y1_FORMAT, NumberFormat{});
      if (!firstMissing) put(L"0", L"0 \"kg\"");
      put(L"1", L"[Yellow]#,##0");
      put(L"2", L"0 [Unknown]");
      put(L"3", L"[Cyan]0.00 \"s\"");
      put(L"5", L"[Color10]0");
      // A count of 4 covers "0" to "3", so the format under "5" lies beyond it and must be listed
      // all the same.
      theApp.WriteProfileInt(L"NumberFormat\\Custom", L"Nb of Custom Formats", 4);
      Texts listed = {L"[Yellow]#,##0", L"[Cyan]0.00 \"s\"", L"[Color10]0"};
      if (!firstMissing) listed.insert(listed.begin(), L"0 \"kg\"");
      Open([&](User& user) {
        user.Pick(IDC_NUMBER_CATEGORY, L"Custom");
        EXPECT_EQ(UsersEntries(user), listed);
        user.Type(IDC_CUSTOM_FORMAT, L"0.0 \"new\"");
        ending(user);
      });
      std::vector<CString> stored(listed.begin(), listed.end());
      stored.emplace_back(L"0.0 \"new\"");
      EXPECT_EQ(LoadCustomFormats(), stored);
      EXPECT_EQ(theApp.GetProfileString(L"NumberFormat\\Custom", L"2"), L"0 [Unknown]");
      const UINT count = theApp.GetProfileInt(L"NumberFormat\\Custom", L"Nb of Custom Formats", 0);
      // The unreadable text under "2" needs a number too: with "0" present, five readable formats
      // ask for a count of at least 6.
      EXPECT_GE(count, stored.size() + 1);
      for (UINT number = count; number < count + 2; ++number) {
        EXPECT_FALSE(IsStored(CString::Formatted(L"%d", number)));
      }
    }
  }
}

TEST_F(CustomFormats, RemovingClosesTheGapAndMovesOn) {
  SaveCustomFormats(std::vector<CString>{L"0 a", L"0 b"});
  Store(L"0 a");
  Open([&](User& user) {
    user.Click(IDC_REMOVE_CUSTOM_FORMAT);
    EXPECT_EQ(LoadCustomFormats(), std::vector<CString>{L"0 b"});
    EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), L"12345 b");
    user.Click(IDC_REMOVE_CUSTOM_FORMAT);
    EXPECT_TRUE(LoadCustomFormats().empty());
    // With no user format left, the chart falls back to a built-in one.
    EXPECT_STREQ(Stored().customFormat, L"0.00E+000");
    EXPECT_FALSE(user.IsEnabled(IDC_REMOVE_CUSTOM_FORMAT));
    // The button that was clicked is now disabled, and a disabled window that kept the focus would
    // leave the keyboard dead.
    EXPECT_EQ(GetFocus(), user.Control(IDC_CUSTOM_FORMATS));
  });
}

TEST_F(CustomFormats, AChartsOwnFormatIsAdoptedAndKeepsItsCase) {
  // The first pass adds "0 m" to the list. In the second, "0 M" matches that entry without regard
  // to case, so no entry is added, yet the chart keeps its capital.
  for (const wchar_t* text : {L"0 m", L"0 M"}) {
    Store(text);
    Open([&](User& user) {
      EXPECT_EQ(UsersEntries(user), Texts{L"0 m"});
      EXPECT_EQ(user.Selection(IDC_CUSTOM_FORMATS), static_cast<int>(kBuiltInCount));
    });
    EXPECT_STREQ(Stored().customFormat, text);
  }
}

TEST_F(CustomFormats, QuotedSymbolsBecomeTheViewingLocales) {
  const test::ScopedLocale german(L"de-DE");
  // The quoted $ becomes the euro sign and the quoted slash a dot, while the quoted colon and the
  // bare $ at the end stay as they are.
  EXPECT_STREQ(CustomFormatForViewingLocale(L"'$'0'/'0':'0 $"), L"€0.0':'0 $");
}

}  // namespace
