/*
 * Checks how CNumberEdit formats, reads, filters and judges numbers, and what it does when the
 * focus leaves a bad entry. The formatting tests use an edit without a window; the later tests
 * share a fixture, whose Play builds two edits and a Cancel button in a host and then runs a
 * User's story on them. Leaving the box triggers the check: a good entry becomes the value to fall
 * back to, while a bad one is replaced, as a rule after a message.
 */
#include "framework/NumberEdit.h"

#include <gtest/gtest.h>

#include "framework/BaseDialog.h"
#include "support/ControlHost.h"
#include "support/ScopedLocale.h"
#include "support/Windows.h"

namespace {

using test::User;

constexpr int kFirst = 101;
constexpr int kSecond = 102;

// Asked of Windows, not written out, because the French separator is a kind of no-break space that
// differs between Windows versions.
std::wstring ThousandSeparatorOf(const wchar_t* locale) {
  wchar_t separator[LOCALE_NAME_MAX_LENGTH] = L"";
  GetLocaleInfoEx(locale, LOCALE_STHOUSAND, separator, LOCALE_NAME_MAX_LENGTH);
  return separator;
}

TEST(NumberEditText, ShowsNumbersAsBrieflyAsItCan) {
  const test::ScopedLocale english(L"en-US");
  CNumberEdit edit;
  // Plain digits run from 0.000001 to 1000000 and an exponent takes over outside: 1e6 is written
  // out, 2e6 is not. Negative zero loses its sign.
  const std::pair<double, const wchar_t*> reals[] = {
      {0, L"0"},       {-0.0, L"0"},          {100, L"100"},       {-0.25, L"-0.25"}, {1e6, L"1000000"},
      {2e6, L"2e+06"}, {-1.5e7, L"-1.5e+07"}, {1e-6, L"0.000001"}, {1e-7, L"1e-07"},  {1e100, L"1e+100"},
  };
  for (const auto& [value, text] : reals) EXPECT_STREQ(edit.FormatValue(value), text);

  edit.SetRealMode(FALSE);
  // Halves round upwards, so 2.5 gives 3 but -2.5 gives -2, and values beyond an int stop at its
  // limits.
  const std::pair<double, const wchar_t*> integers[] = {
      {2.5, L"3"}, {-2.5, L"-2"}, {2e6, L"2000000"}, {1e300, L"2147483647"}, {-1e300, L"-2147483648"}};
  for (const auto& [value, text] : integers) EXPECT_STREQ(edit.FormatValue(value), text);
}

TEST(NumberEditText, FollowsTheViewingLocale) {
  const test::ScopedLocale german(L"de-DE");
  const CNumberEdit edit;
  EXPECT_STREQ(edit.FormatValue(1234.5), L"1234,5");
  EXPECT_STREQ(edit.FormatValue(1.5e7), L"1,5e+07");
  EXPECT_EQ(edit.ParseText(L"1.234,5"), 1234.5);
  EXPECT_EQ(edit.ParseText(L"1,5e+07"), 1.5e7);
}

// What a paste puts in the box is judged as what is typed: a text that is no number of the viewing locale is refused,
// and not read up to where it stops making sense.
TEST(NumberEditText, ReadsOnlyNumbersAsTheViewingLocaleWritesThem) {
  // Groups behind a separator need exactly three digits and at least one digit before them, so
  // 12,34 and 1,2345 and ,123 are refused. In integer mode the separator is still allowed, but a
  // fraction or an exponent is not. For French, an ordinary space is refused and the locale's own
  // separator taken.
  const struct {
    const wchar_t* locale;
    std::wstring text;
    BOOL valid;
    BOOL real = TRUE;
  } cases[] = {
      {L"en-US", L"", TRUE},
      {L"en-US", L"1,234.5", TRUE},
      {L"en-US", L"-1,234,567.25", TRUE},
      {L"en-US", L".5", TRUE},
      {L"en-US", L"2e+06", TRUE},
      {L"en-US", L"1e-07", TRUE},
      {L"en-US", L"1.234,5", FALSE},
      {L"en-US", L"12,34", FALSE},
      {L"en-US", L"1,2345", FALSE},
      {L"en-US", L",123", FALSE},
      {L"en-US", L"1-2", FALSE},
      {L"en-US", L"1e", FALSE},
      {L"en-US", L"-", FALSE},
      {L"en-US", L"1 234", FALSE},
      {L"en-US", L"1,234", TRUE, FALSE},
      {L"en-US", L"12.5", FALSE, FALSE},
      {L"en-US", L"1e3", FALSE, FALSE},
      {L"de-DE", L"1.234,5", TRUE},
      {L"de-DE", L"1,5e+07", TRUE},
      {L"de-DE", L"1,234.5", FALSE},
      {L"de-DE", L"1.2345", FALSE},
      {L"fr-FR", L"1234,5", TRUE},
      {L"fr-FR", L"1.234,5", FALSE},
      {L"fr-FR", L"1 234,5", FALSE},
      {L"fr-FR", L"1" + ThousandSeparatorOf(L"fr-FR") + L"234,5", TRUE},
      // A locale that Windows does not know.
      {L"999999", L"0.5", TRUE},
  };
  test::ControlHost host;
  host.Play([] {},
            [&](User&) {
              for (const auto& [locale, text, valid, real] : cases) {
                const test::ScopedLocale viewing(locale);
                CNumberEdit edit;
                host.Add(edit, kFirst, WC_EDITW, WS_BORDER, {10, 10, 110, 30});
                edit.SetRealMode(real);
                edit.SetWindowText(text.c_str());
                EXPECT_EQ(edit.IsValid(), valid) << test::Narrow(locale) << " " << test::Narrow(text);
                edit.DestroyWindow();
              }
            });
}

class NumberEdit : public testing::Test {
 protected:
  // Each Play builds the controls again with the range 0 to 100 and the value 50, so a test may
  // play more than once from the same start.
  int Play(const test::Story& story) {
    return host.Play(
        [this] {
          host.Add(edit, kFirst, WC_EDITW, WS_BORDER | ES_AUTOHSCROLL, {10, 10, 110, 30});
          host.Add(other, kSecond, WC_EDITW, WS_BORDER, {10, 40, 110, 60});
          host.Add(cancel, IDCANCEL, WC_BUTTONW, BS_PUSHBUTTON, {120, 40, 190, 60});
          edit.SetRange(0, 100);
          edit.SetValue(50);
        },
        story);
  }

  test::ScopedLocale english{L"en-US"};
  test::ControlHost host;
  CNumberEdit edit;
  CNumberEdit other;
  CButton cancel;
};

TEST_F(NumberEdit, TakesOnlyTheCharactersOfANumber) {
  Play([&](User& user) {
    // The x, the space, the + and the # are dropped, one lower-case e is kept, and the backspace
    // takes back the 3 before the 4 comes in.
    user.Type(kFirst, L"-1,x2 .5E+e3#\b4");
    EXPECT_EQ(user.Text(kFirst), L"-1,2.5e4");

    edit.SetRealMode(FALSE);
    user.Type(kFirst, L"-1,2.5e4");
    // Goes past the filter: the % lands in the box although it is no part of a number.
    edit.SendCharDirect(L'%');
    EXPECT_EQ(user.Text(kFirst), L"-1,254%");
  });
}

TEST_F(NumberEdit, JudgesAndClampsItsEntry) {
  // Strict excludes the limits themselves. GetValue clamps to the range but not to the lower
  // limit, so 101 reads as 100 while 3 under a lower limit of 5 stays 3. An empty box is valid
  // until a lower limit is on, and 1e999 overflows to the maximum.
  const struct {
    const wchar_t* text;
    BOOL strict;
    BOOL lowerLimit;
    BOOL valid;
    double value;
  } cases[] = {
      {L"0", FALSE, FALSE, TRUE, 0},     {L"100", FALSE, FALSE, TRUE, 100},  {L"0", TRUE, FALSE, FALSE, 0},
      {L"100", TRUE, FALSE, FALSE, 100}, {L"101", FALSE, FALSE, FALSE, 100}, {L"3", FALSE, TRUE, FALSE, 3},
      {L"", FALSE, FALSE, TRUE, 0},      {L"", FALSE, TRUE, FALSE, 0},       {L"1e999", FALSE, FALSE, FALSE, 100},
      {L"nan", FALSE, FALSE, FALSE, 0},
  };
  Play([&](User&) {
    for (const auto& [text, strict, lowerLimit, valid, value] : cases) {
      edit.SetRange(0, 100, strict);
      edit.SetLowerLimit(lowerLimit, 5);
      edit.SetWindowText(text);
      // Neither TRUE nor FALSE, so the check below fails if GetValue leaves it alone.
      BOOL empty = -1;
      EXPECT_EQ(edit.IsValid(), valid) << text;
      EXPECT_EQ(edit.GetValue(&empty), value) << text;
      EXPECT_EQ(empty, *text == 0) << text;
    }
  });
}

TEST_F(NumberEdit, RefusesABadEntryOnceAndGoesBackToItsValue) {
  Play([&](User& user) {
    // The box that the focus is on its way to is invalid too, and must not join in.
    other.SetRange(1, 2);
    edit.SetLowerLimit(TRUE, 5);
    user.Type(kFirst, L"70");
    edit.UpdateValue();
    user.Type(kFirst, L"3");
    user.Press(VK_TAB);

    EXPECT_EQ(user.Caption(), L"Error");
    EXPECT_EQ(user.Answer(), L"Invalid entry: You have to enter a value between 5 and 100");
    EXPECT_EQ(user.Front(), host.m_hWnd);
    EXPECT_EQ(user.Text(kFirst), L"70");
    EXPECT_TRUE(edit.HasFocus());
    EXPECT_EQ(edit.SendMessage(EM_GETSEL), MAKELRESULT(0, 2));
  });
}

// The entry that the box took last, not the value that it was given, however its range has moved since.
TEST_F(NumberEdit, FallsBackToTheLastEntryThatItTook) {
  Play([&](User& user) {
    user.Type(kFirst, L"70");
    user.Focus(kSecond);
    // The 50 from the setup is now out of range, while 70 is still inside.
    edit.SetRange(60, 100);
    user.Type(kFirst, L"300");
    user.Focus(kSecond);
    EXPECT_EQ(user.Answer(), L"Invalid entry: You have to enter a value between 60 and 100");
    EXPECT_EQ(user.Text(kFirst), L"70");
  });
}

TEST_F(NumberEdit, KeepsQuietWhenItIsLeftForASlider) {
  struct AllSlider final : CBaseDialog {
    // Puts whatever point is asked about on a slider, so that the box goes back to 50 without a
    // message.
    BOOL IsPointOnSlider(CPoint) const override { return TRUE; }
  } owner;
  edit.SetOwnerDialog(&owner);
  Play([&](User& user) {
    user.Type(kFirst, L"300");
    user.Focus(kSecond);
    EXPECT_EQ(user.Front(), host.m_hWnd);
    EXPECT_EQ(user.Text(kFirst), L"50");
    EXPECT_TRUE(edit.HasFocus());
  });
}

TEST_F(NumberEdit, FallsBackToTheNearestValueThatItsRangeTakesNow) {
  // A strict limit cannot be the fallback itself, so the nearest value inside is: 39 for integers
  // below 40, and for reals a step that grows with the limit, 0.00000001 below 40 but 0.01 below
  // 1e7.
  const struct {
    double stored;
    double minimum;
    double maximum;
    BOOL strict;
    BOOL real;
    const wchar_t* shown;
  } cases[] = {
      {50, 60, 80, FALSE, TRUE, L"60"}, {50, 0, 40, FALSE, TRUE, L"40"}, {50, 0, 40, TRUE, TRUE, L"39.99999999"},
      {50, 0, 40, TRUE, FALSE, L"39"},  {-5, 0, 40, TRUE, FALSE, L"1"},  {5e7, 0, 1e7, TRUE, TRUE, L"9.99999999e+06"},
  };
  Play([&](User& user) {
    for (const auto& [stored, minimum, maximum, strict, real, shown] : cases) {
      edit.SetRealMode(real);
      edit.SetRange(-1e9, 1e9);
      edit.SetValue(stored);
      edit.SetRange(minimum, maximum, strict);
      user.Type(kFirst, L"-10");
      user.Focus(kSecond);
      EXPECT_TRUE(user.Answer().starts_with(L"Invalid entry")) << test::Narrow(shown);
      EXPECT_EQ(user.Text(kFirst), shown);
      user.Focus(kSecond);
      EXPECT_TRUE(other.HasFocus()) << "complained again over " << test::Narrow(shown);
    }
  });
}

TEST_F(NumberEdit, LetsItsDialogBeCancelledOverABadEntry) {
  const std::function<void(User&)> cancels[] = {
      [](User& user) { user.Press(VK_ESCAPE); },
      [](User& user) { user.Click(IDCANCEL); },
      [](User& user) { user.Do([&] { PostMessageW(user.Front(), WM_SYSCOMMAND, SC_CLOSE, 0); }); },
  };
  for (const auto& cancel : cancels) {
    const int result = Play([&](User& user) {
      user.Type(kFirst, L"300");
      cancel(user);
      // The host is gone and no box is in front: the 300 was not complained about.
      EXPECT_EQ(user.Front(), nullptr);
    });
    EXPECT_EQ(result, IDCANCEL);
  }
}

}  // namespace
