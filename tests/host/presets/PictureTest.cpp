/*
 * Plays a user in the picture dialogs on a chart with a riser selected, using copies of the
 * library's built-in metafile as sample pictures. The dialogs list pictures from paths in the
 * registry and from clip art folders, or the built-in one when there are none. So a test first
 * puts files and registry entries in place, then opens a dialog and reads the chart. Several tests
 * open a dialog twice, as the second opening shows what the first one stored.
 */
#include <dlgs.h>

#include "host/presets/PresetTest.h"
#include "library/RegistryKey.h"
#include "resources/presets/PictureIds.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kCustomSection[] = L"Custom Pictures";
// The built-in picture has this colour at its upper right, so the place where it turns up tells
// how the picture is flipped.
constexpr COLORREF kSun = RGB(0xFF, 0xC9, 0x3C);

// While it lives, HKEY_LOCAL_MACHINE is an empty key of the test's own.
class OwnMachineKey {
 public:
  // What a test writes under Machine in the sandbox's key is what the process then finds below
  // HKEY_LOCAL_MACHINE.
  explicit OwnMachineKey(const Sandbox& sandbox) {
    HKEY key = nullptr;
    RegCreateKeyW(HKEY_CURRENT_USER, (sandbox.KeyPath() + L"Machine").c_str(), &key);
    m_key.reset(key);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, key);
  }
  // Null gives the process its real key back, which later tests need. This runs before m_key is
  // destroyed.
  ~OwnMachineKey() { RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr); }

 private:
  RegistryKey m_key;
};

class PictureTest : public PresetTest {
 protected:
  PictureTest() : PresetTest(L"Mine") { m_chart.Select(OBJ_SERIES_RISER); }

  // A copy of the built-in picture.
  static std::string Metafile() {
    const HMODULE library = GetModuleHandleW(L"TolvaDialogs.dll");
    const HRSRC resource = FindResourceW(library, MAKEINTRESOURCEW(IDR_BUILT_IN_PICTURE), L"WMF");
    return {static_cast<const char*>(LockResource(LoadResource(library, resource))), SizeofResource(library, resource)};
  }

  // Numbers the entries from 0 in the order given. The files need not exist, which the tests of
  // lost pictures rely on.
  void Remember(const Names& files) const {
    int number = 0;
    for (const std::wstring& file : files) WriteProfile(kCustomSection, std::to_wstring(number++), m_folder / file);
  }

  void PutCustom(const Names& files) const {
    for (const std::wstring& file : files) PutFile(file, Metafile());
    Remember(files);
  }

  void BrowseFor(User& user, const std::wstring& file) const {
    user.Click(IDC_BROWSE_PICTURE);
    // Depending on its style, the common file dialog has its name field as cmb13 or edt1. With a
    // full path, the folder that it opens in does not matter.
    SetWindowTextW(user.Control(user.Find(cmb13) ? cmb13 : edt1), (m_folder / file).c_str());
    user.Press(VK_RETURN);
  }

  SfxPicture Fill() const { return m_chart.ReadSelected(ATTR_FILL_EFFECT).picture; }

  int Browse(const Story& story) {
    return Prompt(PromptFillPicturesDialog, [&](User& user) {
      user.Click(IDC_ADVANCED_OPTIONS);
      story(user);
    });
  }
};

TEST_F(PictureTest, TheBuiltInPictureKeepsItsFileOnlyOnceApplied) {
  fs::create_directories(m_folder);
  const fs::path temporaryFolder = fs::temp_directory_path();
  // The built-in picture is written to the temporary folder, so with TMP set to m_folder, Files
  // sees it come and go.
  SetEnvironmentVariableW(L"TMP", m_folder.c_str());

  Prompt(PromptFillPicturesDialog, [&](User& user) {
    EXPECT_EQ(Names{L"Default"}, user.Items(IDC_PRESET_NAMES));
    EXPECT_EQ(Names{L"Tolva"}, user.Items(IDC_PICTURE_VENDORS));
    EXPECT_GT(user.Look(IDC_PRESET_GRID).Count(kSun), 0u);
    EXPECT_EQ(1u, Files().size());
    user.Inspect("pictures");
  });
  EXPECT_EQ(Names{}, Files());

  EXPECT_EQ(IDOK, Browse([](User& user) { user.Click(IDOK); }));
  EXPECT_EQ(1, m_applied);
  EXPECT_EQ(PICTURE_STRETCHED, Fill().placement);
  // Fill holds an absolute path, and joining that to m_folder yields the absolute path itself.
  EXPECT_EQ(Metafile(), FileBytes(Fill().path));
  SetEnvironmentVariableW(L"TMP", temporaryFolder.c_str());
}

TEST_F(PictureTest, EveryExportFillsTheAreasAndFindsItsPictureAgain) {
  // Two titles are the same, so only the path can bring back the right cell. The cells are the
  // Fern of One, the Fern of Two, then Tree. All three exports write the area fill, so Fill serves
  // for each.
  PutCustom({L"One\\Fern.wmf", L"Two\\Fern.wmf", L"Tree.wmf"});
  const struct {
    SelectionExport* prompt;
    int cell;
    const wchar_t* file;
  } kChoices[] = {
      {PromptFillPicturesDialog, 2, L"Tree.wmf"},
      {PromptTextPicturesDialog, 0, L"One\\Fern.wmf"},
      {PromptLinePicturesDialog, 1, L"Two\\Fern.wmf"},
  };
  for (const auto& choice : kChoices) {
    Prompt(choice.prompt, [&](User& user) {
      ClickCell(user, choice.cell);
      user.Click(IDOK);
    });
    EXPECT_EQ(UpperCasePath(choice.file), Fill().path);
    Prompt(choice.prompt, [&](User& user) { EXPECT_EQ(choice.cell, user.Selection(IDC_PRESET_NAMES)); });
  }
}

TEST_F(PictureTest, FlipsThePreviewAndTheChart) {
  PutCustom({L"Hills.wmf"});
  // State 2 is the horizontal flip, which takes the sun from 80, 20 percent to 20, 20.
  WriteProfile(L"Pictures\\Hills\\" + (m_folder / L"Hills.wmf").native(), L"Flipping State", 2);
  Browse([](User& user) {
    EXPECT_TRUE(user.IsTicked(IDC_FLIP_HORIZONTAL));
    const auto isSunAt = [&](int percentX, int percentY) {
      const Picture preview = user.Look(IDC_PREVIEW);
      return preview.At(preview.Width() * percentX / 100, preview.Height() * percentY / 100) == kSun;
    };
    EXPECT_TRUE(isSunAt(20, 20));
    user.Click(IDC_FLIP_BOTH);
    EXPECT_TRUE(isSunAt(20, 80));
    user.Click(IDC_FLIP_NONE);
    EXPECT_TRUE(isSunAt(80, 20));
    user.Click(IDC_FLIP_VERTICAL);
    EXPECT_TRUE(isSunAt(80, 80));
    user.Click(IDOK);
  });
  EXPECT_EQ(FLIP_VERTICAL, Fill().flip);
}

TEST_F(PictureTest, OpensWithTheChartsFlipAndOkKeepsIt) {
  PutCustom({L"Hills.wmf"});
  Browse([](User& user) {
    user.Click(IDC_FLIP_BOTH);
    user.Click(IDOK);
  });
  Browse([](User& user) {
    EXPECT_TRUE(user.IsTicked(IDC_FLIP_BOTH));
    user.Click(IDOK);
  });
  EXPECT_EQ(FLIP_BOTH, Fill().flip);
}

TEST_F(PictureTest, OnlyAFlatChartCanBeAPictograph) {
  PutCustom({L"Hills.wmf"});
  Browse([](User& user) {
    user.Tick(IDC_PICTOGRAPH);
    user.Click(IDOK);
  });
  EXPECT_EQ(1, m_chart.Read(ATTR_PICTOGRAPH));
  Browse([](User& user) { EXPECT_TRUE(user.IsTicked(IDC_PICTOGRAPH)); });

  // Depth hides the option, and OK must then clear the 1 that the first dialog wrote.
  m_chart.Write(ATTR_USE_DEPTH, 1);
  Browse([](User& user) {
    EXPECT_FALSE(user.IsShown(IDC_PICTOGRAPH));
    user.Click(IDOK);
  });
  EXPECT_EQ(0, m_chart.Read(ATTR_PICTOGRAPH));
}

TEST_F(PictureTest, RemembersBrowsedPicturesUnlessTheirTitleIsListed) {
  // "Tree" is merely the beginning of "Treetop" and is added; "TREETOP" differs from it only in
  // case and is not. Cancel does not undo the adding.
  PutCustom({L"Treetop.wmf"});
  PutFile(L"Tree.wmf", Metafile());
  PutFile(L"Other\\TREETOP.wmf", Metafile());
  Browse([&](User& user) {
    BrowseFor(user, L"Tree.wmf");
    BrowseFor(user, L"Other\\TREETOP.wmf");
    EXPECT_EQ(L"Tree", CurrentName(user));
    EXPECT_EQ(L"Tree", user.Text(IDC_PICTURE_FILE));
    user.Inspect("pictures-advanced");
    user.Click(IDCANCEL);
  });
  Browse([](User& user) { EXPECT_EQ((Names{L"Tree", L"Treetop"}), user.Items(IDC_PRESET_NAMES)); });
}

TEST_F(PictureTest, AFileThatHasGoneLeavesNoOtherPictureListedTwice) {
  PutFile(L"Kept.wmf", Metafile());
  Remember({L"Gone.wmf", L"Lost.wmf", L"Kept.wmf"});
  // The second round reads what OK in the first one left in the registry.
  for (const int button : {IDOK, IDCANCEL}) {
    Browse([&](User& user) {
      EXPECT_EQ(Names{L"Kept"}, user.Items(IDC_PRESET_NAMES));
      user.Click(button);
    });
  }
}

// A number missing between the stored pictures hides none after it, and a picture whose file is away is kept for later.
TEST_F(PictureTest, AGapHidesNoPictureAndOneThatIsAwayIsKept) {
  PutFile(L"First.wmf", Metafile());
  PutFile(L"Third.wmf", Metafile());
  PutFile(L"New.wmf", Metafile());
  // Entries 0 and 3 are missing, and the file of 2 is away. The new picture must not be stored
  // over entry 2, or Away could not come back below.
  WriteProfile(kCustomSection, L"1", m_folder / L"First.wmf");
  WriteProfile(kCustomSection, L"2", m_folder / L"Away.wmf");
  WriteProfile(kCustomSection, L"4", m_folder / L"Third.wmf");
  Browse([&](User& user) {
    EXPECT_EQ((Names{L"First", L"Third"}), user.Items(IDC_PRESET_NAMES));
    BrowseFor(user, L"New.wmf");
    user.Click(IDCANCEL);
  });
  PutFile(L"Away.wmf", Metafile());
  Browse([](User& user) { EXPECT_EQ((Names{L"Away", L"First", L"New", L"Third"}), user.Items(IDC_PRESET_NAMES)); });
}

TEST_F(PictureTest, ListsEachClipArtFolderOnceAndAtMost300Pictures) {
  const std::wstring software = L"Machine\\Software\\Microsoft\\";
  PutFile(L"Program\\Program.exe", "");
  PutFile(L"Media\\Cagcat10\\Anchor.wmf", Metafile());
  PutFile(L"Clipart\\Bell.wmf", Metafile());
  const std::wstring gallery = software + L"ClipArt Gallery\\3.0\\Office97 Popular Clipart";
  // The value names a file that is not there; the pictures come from its folder.
  WriteProfile(gallery, L"CAG", m_folder / L"Clipart\\POP97.CAG");
  // A user may only read the machine's keys.
  m_sandbox.MakeReadOnlyKey(gallery);
  // Both versions name the same folder, so Anchor would be listed twice if folders were not
  // compared. Each key is made read-only after its value is written.
  for (const wchar_t* version : {L"11.0", L"10.0"}) {
    const std::wstring installRoot = software + L"Office\\" + version + L"\\Common\\InstallRoot";
    WriteProfile(installRoot, L"Path", m_folder / L"Program\\");
    m_sandbox.MakeReadOnlyKey(installRoot);
  }
  const auto listed = [&] {
    const OwnMachineKey machine(m_sandbox);
    Names names;
    Browse([&](User& user) {
      names = user.Items(IDC_PRESET_NAMES);
      EXPECT_EQ(L"", user.Text(IDC_PICTURE_FILE));
      // The hidden tabs name where the pictures come from.
      EXPECT_FALSE(user.IsShown(IDC_PICTURE_VENDORS));
      EXPECT_EQ((Names{L"Tolva", L"Microsoft"}), user.Items(IDC_PICTURE_VENDORS));
      EXPECT_EQ(1, user.Selection(IDC_PICTURE_VENDORS));
    });
    return names;
  };
  EXPECT_EQ((Names{L"Anchor", L"Bell"}), listed());

  // With Anchor and Bell this makes 302 pictures, two more than may be listed.
  for (int number = 0; number < 300; ++number) {
    PutFile(L"Clipart\\Clip " + std::to_wstring(number) + L".wmf", Metafile());
  }
  EXPECT_EQ(300u, listed().size());
}

TEST_F(PictureTest, ADamagedMetafileIsNamedShowsWhiteAndIsNotApplied) {
  const std::string sound = Metafile();
  Remember({L"Bad.wmf"});
  const std::wstring unread = L"Unable to read the preset file\n" + (m_folder / L"Bad.wmf").native();
  for (const std::string& bytes : {std::string(), sound.substr(0, sound.size() / 2), std::string(4096, '\xFF')}) {
    PutFile(L"Bad.wmf", bytes);
    // Prompt and not Browse, as the message must be answered before the advanced options can be
    // clicked.
    Prompt(PromptFillPicturesDialog, [&](User& user) {
      EXPECT_EQ(unread, user.Answer());
      user.Click(IDC_ADVANCED_OPTIONS);
      const Picture preview = user.Look(IDC_PREVIEW);
      // All but a frame of one pixel: a preview of 100 by 80 would have 98 * 78 = 7644 white
      // pixels.
      EXPECT_EQ((preview.Width() - 2u) * (preview.Height() - 2u), preview.Count(RGB(255, 255, 255)));
      user.Click(IDC_FLIP_BOTH);
      user.Click(IDOK);
      // OK names the file again and leaves the dialog open, so it takes Cancel to close it.
      EXPECT_EQ(unread, user.Answer());
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(0, m_applied);
    EXPECT_EQ(SFX_NONE, m_chart.ReadSelected(ATTR_FILL_EFFECT).type);
  }
}

TEST_F(PictureTest, LeavesNothingBehind) {
  // No picture is stored here, so the run covers the built-in one.
  ExpectNoLeak([&] { Browse([](User& user) { user.Click(IDC_FLIP_BOTH); }); });
}

}  // namespace
}  // namespace test
