// What all browsers share, seen through the gradient browser.
#include "host/presets/GradientTest.h"

namespace test {
namespace {

using BrowserTest = GradientTest;

// What PutABC leaves in the folder, in the order of Files(). A test that still finds this list has
// added, lost and renamed no file.
const Names kABC = {L"A.kvh", L"B.kvh", L"C.kvh"};

TEST_F(BrowserTest, TheAdvancedLayoutStaysOnTheScreenAndFoldsBack) {
  Browse([](User& user) {
    const HWND dialog = user.Front();
    const RECT compact = WindowRect(dialog);
    const int width = compact.right - compact.left;
    const int okOffset = WindowRect(user.Control(IDOK)).left - compact.left;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    // With its right edge on the screen's edge, the folded dialog has no room to unfold to the
    // right.
    user.Do([&] { SetWindowPos(dialog, nullptr, screenWidth - width, compact.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER); });

    user.Click(IDC_ADVANCED_OPTIONS);
    // The right edge has not moved, so the added width went to the left. OK now lies farther from
    // the left edge than the whole folded dialog was wide.
    EXPECT_EQ(screenWidth, WindowRect(dialog).right);
    EXPECT_GT(WindowRect(user.Control(IDOK)).left - WindowRect(dialog).left, width);
    // There is only "Default".
    EXPECT_FALSE(user.IsEnabled(IDC_NEXT_PRESET));
    EXPECT_FALSE(user.IsEnabled(IDC_DELETE_PRESET));

    // Unfolding moved the dialog, hence the comparison of its width and of OK's offset, not of
    // screen positions.
    user.Click(IDC_PRESETS_ONLY);
    EXPECT_EQ(width, WindowRect(dialog).right - WindowRect(dialog).left);
    EXPECT_EQ(okOffset, WindowRect(user.Control(IDOK)).left - WindowRect(dialog).left);
    // Return, not a click on OK, shows that OK is still the default button after folding.
    user.Press(VK_RETURN);
    EXPECT_EQ(nullptr, user.Front());
  });
  EXPECT_EQ(1, m_applied);
}

TEST_F(BrowserTest, TheNamesFollowTheGridWhereTheSystemWouldSortOtherwise) {
  const Names names = {L"a b", L"a-c", L"ab", L"Z", L"\u00E4"};
  // The angle is the name's index, which the pointer difference yields because the loop variable
  // refers to the element itself. "Z" gets 3, the angle expected below once that name is picked.
  for (const std::wstring& name : names) PutFile(name + L".kvh", WashAt(&name - names.data()));
  BrowseAdvanced([&](User& user) {
    EXPECT_EQ(names, user.Items(IDC_PRESET_NAMES));
    ClickCell(user, 1);
    EXPECT_EQ(L"a-c", CurrentName(user));
    user.Pick(IDC_PRESET_NAMES, L"Z");
    EXPECT_EQ(L"3", user.Text(IDC_WASH_ANGLE));
  });
}

TEST_F(BrowserTest, StepsAndScansWrapAround) {
  PutABC();
  BrowseAdvanced([](User& user) {
    // From A, the first preset, a step back wraps to C, and a step forward from there wraps to A.
    user.Click(IDC_PREVIOUS_PRESET);
    EXPECT_EQ(L"C", CurrentName(user));
    user.Click(IDC_NEXT_PRESET);
    EXPECT_EQ(L"A", CurrentName(user));

    user.Click(IDC_FAST_FORWARD);
    // Checked without waiting: the scan takes its first step with the click.
    EXPECT_NE(L"A", CurrentName(user));
    user.WaitUntil([&] { return CurrentName(user) == L"C"; });
    user.Click(IDC_FAST_REWIND);
    // Going back from C, the first stop is B, where the scan is halted.
    user.WaitUntil([&] { return CurrentName(user) != L"C"; });
    user.Click(IDC_STOP_SCAN);
    // A scan that was still running would have 1200 ms to leave B.
    const ULONGLONG stopped = GetTickCount64();
    user.WaitUntil([&] { return GetTickCount64() > stopped + 1200; });
    EXPECT_EQ(L"B", CurrentName(user));
  });
}

TEST_F(BrowserTest, TheNameMustBeFitForAFile) {
  const std::wstring longest = LongestName(L".kvh");
  // One character more than the path has room for, while the longest name itself is accepted and
  // saved below.
  const std::wstring tooLong = longest + L'x';
  BrowseAdvanced([&](User& user) {
    user.Click(IDC_SAVE_PRESET_AS);
    EXPECT_EQ(L"Enter the Gradient Preset Name", user.Caption());
    // Reads the verdict from OK's state and presses nothing, so one prompt serves for all the
    // names. Setting the text directly also gets the tab character in, which a key press might
    // not.
    const auto accepts = [&](const std::wstring& name) {
      user.Do([&] { SetWindowTextW(user.Control(IDC_PRESET_NAME), name.c_str()); });
      return user.IsEnabled(IDOK);
    };
    // Device names are refused in any case, and also with an extension or a trailing space,
    // because Windows may still take them for the device. The list needs elements of one type,
    // hence c_str().
    for (const std::wstring name :
         {L"", L"..\\up", L"a/b", L"a:b", L"a*", L"a\tb", L"nul", L"Com1.x", L"CON ", tooLong.c_str()}) {
      EXPECT_FALSE(accepts(name)) << Narrow(name);
    }
    // Each of these is fit once ".kvh" follows: a lone dot gives "..kvh". COM10 has one digit too
    // many for a device name, and in "x.nul" the device name stands after the dot.
    for (const std::wstring name : {L" ", L".", L"Console", L"COM10", L"100%s", L"x.nul", longest.c_str()}) {
      EXPECT_TRUE(accepts(name)) << Narrow(name);
    }
    GiveName(user, longest);
  });
  // Default.kvh is there because the test put no preset of its own in the folder.
  EXPECT_EQ((Names{L"Default.kvh", longest + L".kvh"}), Files());
}

TEST_F(BrowserTest, SaveAsAsksBeforeOverwriting) {
  PutABC();
  BrowseAdvanced([](User& user) {
    user.Click(IDC_SAVE_PRESET_AS);
    GiveName(user, L"C");
    // No leads back to the prompt, which again offers the current name, A. That is why the next
    // name is given without another click on Save As.
    EXPECT_EQ(L"Do you want to overwrite C ?", user.Answer(IDNO));
    EXPECT_EQ(L"A", user.Text(IDC_PRESET_NAME));
    GiveName(user, L"B");
    user.Answer(IDYES);
    EXPECT_EQ((Names{L"A", L"B", L"C"}), user.Items(IDC_PRESET_NAMES));
    EXPECT_EQ(L"B", CurrentName(user));
  });
  EXPECT_EQ(kABC, Files());
  // B has taken over the angle of A, and the refused C keeps its own.
  EXPECT_EQ(WashAt(10), FileBytes(L"B.kvh"));
  EXPECT_EQ(WashAt(30), FileBytes(L"C.kvh"));
}

TEST_F(BrowserTest, LeavingAnEditedPresetOffersToSaveIt) {
  PutABC();
  BrowseAdvanced([](User& user) {
    user.Type(IDC_WASH_ANGLE, L"11");
    // Leaving the edited A for B brings up the name prompt. The name given wins over the cell
    // clicked: D becomes current, not B.
    ClickCell(user, 1);
    GiveName(user, L"D");
    EXPECT_EQ(L"D", CurrentName(user));

    user.Type(IDC_WASH_ANGLE, L"12");
    user.Pick(IDC_PRESET_NAMES, L"A");
    // Cancelling the prompt drops the edit but not the move: A is shown with its stored 10, and D
    // keeps 11.
    user.Click(IDCANCEL);
    EXPECT_EQ(L"10", user.Text(IDC_WASH_ANGLE));

    user.Type(IDC_WASH_ANGLE, L"13");
    // Cell 0 is A itself, so no preset is left and the edit stays. OK then prompts for a name, and
    // cancelling that still applies 13 to the chart while A.kvh keeps 10.
    ClickCell(user, 0);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(13, Fill().wash.angle);
  EXPECT_EQ(WashAt(10), FileBytes(L"A.kvh"));
  EXPECT_EQ(WashAt(11), FileBytes(L"D.kvh"));
}

TEST_F(BrowserTest, RenamesAndDeletes) {
  PutABC();
  BrowseAdvanced([&](User& user) {
    user.Click(IDC_RENAME_PRESET);
    // A preset's own name counts as taken too. Saying Yes must not delete the file as the one to
    // be overwritten.
    GiveName(user, L"A");
    EXPECT_EQ(L"Do you want to overwrite A ?", user.Answer(IDYES));
    EXPECT_EQ(kABC, Files());

    user.Click(IDC_RENAME_PRESET);
    // A's file replaces C's, so two names remain and C.kvh ends up with the angle 10.
    GiveName(user, L"C");
    user.Answer(IDYES);
    EXPECT_EQ((Names{L"B", L"C"}), user.Items(IDC_PRESET_NAMES));
    EXPECT_EQ(L"C", CurrentName(user));

    ClickCell(user, 0);
    // Deleting B makes its neighbour C current. As the last preset left, C cannot be deleted.
    user.Click(IDC_DELETE_PRESET);
    EXPECT_EQ(L"C", CurrentName(user));
    EXPECT_FALSE(user.IsEnabled(IDC_DELETE_PRESET));
  });
  EXPECT_EQ(Names{L"C.kvh"}, Files());
  EXPECT_EQ(WashAt(10), FileBytes(L"C.kvh"));
}

TEST_F(BrowserTest, ANameChangedOnlyInCaseIsTheFilesNameToo) {
  PutFile(L"Ember.kvh", WashAt(10));
  // Holds no wash, so renaming it has to move the bytes as they are.
  PutFile(L"Notes.kvh", "somebody's notes");
  PutFile(L"Sunset.kvh", WashAt(20));
  const Names respelt = {L"ember", L"notes", L"sunset"};
  Browse([&](User& user) {
    // Dismisses the report on the damaged Notes.kvh, which comes up on opening.
    user.Answer();
    user.Click(IDC_ADVANCED_OPTIONS);
    user.Click(IDC_RENAME_PRESET);
    GiveName(user, L"ember");
    // Windows file names ignore case, so "ember" is found to exist and the question comes up,
    // although the file in the way is the preset's own.
    user.Answer(IDYES);

    user.Pick(IDC_PRESET_NAMES, L"Notes");
    user.Click(IDC_RENAME_PRESET);
    GiveName(user, L"notes");
    user.Answer(IDYES);

    user.Pick(IDC_PRESET_NAMES, L"Sunset");
    user.Type(IDC_WASH_ANGLE, L"25");
    user.Click(IDC_SAVE_PRESET_AS);
    // Saving under the respelt name has to change both the content, to the angle 25, and the
    // spelling of the file name.
    GiveName(user, L"sunset");
    user.Answer(IDYES);
    EXPECT_EQ(respelt, user.Items(IDC_PRESET_NAMES));
    EXPECT_EQ(L"sunset", CurrentName(user));
  });
  EXPECT_EQ((Names{L"ember.kvh", L"notes.kvh", L"sunset.kvh"}), Files());
  EXPECT_EQ(WashAt(10) + "somebody's notes" + WashAt(25),
            FileBytes(L"ember.kvh") + FileBytes(L"notes.kvh") + FileBytes(L"sunset.kvh"));
  // A second browser takes its names from the folder, not from the list the first one kept.
  Browse([&](User& user) {
    user.Answer();
    EXPECT_EQ(respelt, user.Items(IDC_PRESET_NAMES));
  });
}

TEST_F(BrowserTest, RenamingToAnotherNameOfTheSameFileKeepsIt) {
  PutFile(L"Northern lights.kvh", WashAt(10));
  wchar_t shortPath[MAX_PATH] = L"";
  // Yields the 8.3 alias, such as NORTHE~1.KVH, a second name for the same file. On a volume
  // without such aliases the long name comes back and the preset is renamed to itself.
  GetShortPathNameW((m_folder / L"Northern lights.kvh").c_str(), shortPath, MAX_PATH);
  BrowseAdvanced([&](User& user) {
    user.Click(IDC_RENAME_PRESET);
    GiveName(user, std::filesystem::path(shortPath).stem().native());
    // A rename that first deleted the file in its way would delete the preset here.
    user.Answer(IDYES);
    EXPECT_EQ(1u, user.Items(IDC_PRESET_NAMES).size());
  });
  // The final name depends on whether the volume has aliases, so the count is checked and not the
  // name. It is asserted because front() needs an element.
  ASSERT_EQ(1u, Files().size());
  EXPECT_EQ(WashAt(10), FileBytes(Files().front()));
}

TEST_F(BrowserTest, ABackupWithALongerExtensionIsNoPreset) {
  PutFile(L"Evening.kvh", WashAt(10));
  // The 8.3 alias of this file ends in .KVH, so a Windows search for *.kvh can find it as well.
  PutFile(L"Evening.kvh_old", WashAt(20));
  Browse([](User& user) { EXPECT_EQ(Names{L"Evening"}, user.Items(IDC_PRESET_NAMES)); });
}

TEST_F(BrowserTest, RenamingADamagedPresetMovesItsFile) {
  PutFile(L"A.kvh", "somebody's notes");
  PutFile(L"B.kvh", WashAt(20));
  Browse([](User& user) {
    user.Answer();
    user.Click(IDC_ADVANCED_OPTIONS);
    // There is no valid wash to save, but renaming needs just the file.
    EXPECT_FALSE(user.IsEnabled(IDC_SAVE_PRESET));
    user.Click(IDC_RENAME_PRESET);
    GiveName(user, L"Notes");
    EXPECT_EQ((Names{L"B", L"Notes"}), user.Items(IDC_PRESET_NAMES));
    EXPECT_EQ(L"Notes", CurrentName(user));
  });
  EXPECT_EQ((Names{L"B.kvh", L"Notes.kvh"}), Files());
  EXPECT_EQ("somebody's notes", FileBytes(L"Notes.kvh"));
}

TEST_F(BrowserTest, DuplicatesAnyName) {
  const std::wstring longest = LongestName(L".kvh");
  // Copies stay in the folder, so the order counts: the second copy of Wave finds (1) taken. A
  // copy with a number counts on from it, 7 to 8, while "Copy of Y" has none and is treated like
  // any other name. 99999999999 does not fit 32 bits, and counting starts at 1. The longest name
  // loses its first 12 characters, the length of "Copy of  (1)", and its copy is again as long as
  // the path allows.
  const std::pair<std::wstring, std::wstring> kCopies[] = {
      {L"Wave", L"Copy of Wave (1)"},
      {L"Wave", L"Copy of Wave (2)"},
      {L"Copy of X (7)", L"Copy of X (8)"},
      {L"Copy of Y", L"Copy of Copy of Y (1)"},
      {L"Copy of (", L"Copy of  (1)"},
      {L"Copy of %s (99999999999)", L"Copy of %s (1)"},
      {longest, L"Copy of " + longest.substr(std::wstring_view(L"Copy of  (1)").size()) + L" (1)"},
  };
  // The name's length serves as the angle. MAX_PATH keeps it below 260, within the 0 to 359 that
  // an angle may have.
  for (const auto& [original, copy] : kCopies) PutFile(original + L".kvh", WashAt(original.size()));
  BrowseAdvanced([&](User& user) {
    for (const auto& [original, copy] : kCopies) {
      user.Pick(IDC_PRESET_NAMES, original);
      user.Click(IDC_DUPLICATE_PRESET);
      EXPECT_EQ(copy, CurrentName(user));
      EXPECT_EQ(WashAt(original.size()), FileBytes(copy + L".kvh"));
    }
  });
}

// The gradients' folder of a data folder whose path leaves room for names of so many characters, which the library is
// given.
std::filesystem::path GradientsWithRoomFor(const Sandbox& sandbox, std::size_t room) {
  const std::wstring& root = sandbox.Folder();
  // The literal's size is 15 with its terminator, which stands for the backslash behind the
  // padding. With room for 11 characters, root and padding share 259 - 11 - 15 = 233. The root
  // must be shorter than that, as the unsigned difference would wrap.
  const std::wstring data =
      root + std::wstring(MAX_PATH - 1 - room - root.size() - std::size(L"Gradients\\.kvh"), L'd') + L'\\';
  const std::filesystem::path folder = data + L"Gradients";
  EXPECT_EQ(MAX_PATH - 1, (folder / (std::wstring(room, L'x') + L".kvh")).native().size());
  create_directories(folder);
  // Points the library to the new data folder, so callers have to use the returned path and not
  // m_folder.
  InitTolvaDialog(nullptr, HKEY_CURRENT_USER, sandbox.KeyPath().c_str(), data.c_str());
  return folder;
}

// No copy has a name of 11 characters or fewer.
TEST_F(BrowserTest, DuplicateRefusesANameThatThePromptWouldRefuse) {
  const std::filesystem::path folder = GradientsWithRoomFor(m_sandbox, 11);
  WriteBytes(folder / L"W.kvh", WashAt(5));
  BrowseAdvanced([&](User& user) {
    user.Click(IDC_DUPLICATE_PRESET);
    // The shortest copy name, "Copy of  (1)", has 12 characters, one more than there is room for,
    // even with nothing left of the original.
    EXPECT_EQ(L"Unable to open the wash file\n" + (folder / L"Copy of  (1).kvh").native(), user.Answer());
    EXPECT_EQ(Names{L"W"}, user.Items(IDC_PRESET_NAMES));
  });
  EXPECT_EQ(1, std::ranges::distance(std::filesystem::directory_iterator(folder)));
}

// Nor are the names that the browser gives presets by itself stored where the prompt would refuse them.
TEST_F(BrowserTest, MakesNoFileWhosePathIsTooLong) {
  const std::filesystem::path folder = GradientsWithRoomFor(m_sandbox, 6);
  SfxRecord wash = Fill();
  // A gradient that matches no file makes the browser add "Current" besides "Default". Both have 7
  // characters, one too many here.
  wash.type = SFX_WASH;
  m_chart.WriteSelected(ATTR_FILL_EFFECT, wash);
  Browse([&](User& user) {
    for (const wchar_t* name : {L"Default.kvh", L"Current.kvh"}) {
      EXPECT_EQ(L"Unable to open the wash file\n" + (folder / name).native(), user.Answer());
    }
    EXPECT_EQ((Names{L"Current", L"Default"}), user.Items(IDC_PRESET_NAMES));
    // OK tries to store the current preset again and reports the failure again, but the gradient
    // is applied all the same.
    user.Click(IDOK);
    EXPECT_EQ(L"Unable to open the wash file\n" + (folder / L"Current.kvh").native(), user.Answer());
  });
  EXPECT_EQ(1, m_applied);
  EXPECT_EQ(0, std::ranges::distance(std::filesystem::directory_iterator(folder)));
}

TEST_F(BrowserTest, ACommandThatFailsSaysSoAndLosesNothing) {
  PutABC();
  const auto lockA = LockFile(L"A.kvh");
  const auto lockB = LockFile(L"B.kvh");
  BrowseAdvanced([&](User& user) {
    user.Type(IDC_WASH_ANGLE, L"99");
    user.Click(IDC_SAVE_PRESET);
    EXPECT_EQ(SaveFailed(L"A"), user.Answer());

    ClickCell(user, 2);
    // Leaving the edited A prompts for a name. As B cannot be written, the browser stays on A and
    // keeps the 99.
    GiveName(user, L"B");
    user.Answer(IDYES);
    EXPECT_EQ(SaveFailed(L"B"), user.Answer());
    EXPECT_EQ(L"99", user.Text(IDC_WASH_ANGLE));

    user.Click(IDC_DELETE_PRESET);
    EXPECT_EQ(L"Unable to delete the preset A", user.Answer());

    user.Click(IDC_PREVIOUS_PRESET);
    user.Click(IDC_RENAME_PRESET);
    GiveName(user, L"B");
    user.Answer(IDYES);
    EXPECT_EQ(SaveFailed(L"B"), user.Answer());
    EXPECT_EQ((Names{L"A", L"B", L"C"}), user.Items(IDC_PRESET_NAMES));
  });
  EXPECT_EQ(kABC, Files());
  // The 99 has reached no file, and each preset still has its own angle.
  EXPECT_EQ(WashAt(10) + WashAt(20) + WashAt(30), FileBytes(L"A.kvh") + FileBytes(L"B.kvh") + FileBytes(L"C.kvh"));
}

TEST_F(BrowserTest, WorksWhereNothingCanBeStored) {
  // A file in the folder's place keeps the folder from being created, and with it each preset.
  WriteBytes(m_folder, "a file where the folder should be");
  Browse([&](User& user) {
    EXPECT_EQ(SaveFailed(L"Default"), user.Answer());
    user.Click(IDOK);
    EXPECT_EQ(SaveFailed(L"Default"), user.Answer());
  });
  EXPECT_EQ(SFX_WASH, Fill().type);
}

// A file shows that it has been loaded by being reported.
TEST_F(BrowserTest, LoadsOnlyThePresetsInViewAndEachThumbnailOnce) {
  // The damaged preset is the last of 30, out of view at first, so opening the browser reports
  // nothing.
  for (int i = 10; i < 40; ++i) PutFile(std::to_wstring(i) + L".kvh", i == 39 ? "bad" : WashAt(i));
  Browse([&](User& user) {
    user.Focus(IDC_PRESET_GRID);
    // The thumbnail of 11 is loaded by now. Were it loaded again on paging back, its report would
    // come up first and the answer below would not name 39.
    PutFile(L"11.kvh", "spoilt since");
    user.Press(VK_NEXT);
    user.Press(VK_PRIOR);
    user.Press(VK_NEXT);
    user.Press(VK_NEXT);
    EXPECT_EQ(L"Invalid wash file\n" + (m_folder / L"39.kvh").native(), user.Answer());
  });
}

}  // namespace
}  // namespace test
