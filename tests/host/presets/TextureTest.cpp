/*
 * Plays a user in the texture dialogs, where each sub-folder of Textures is a tab and its bitmaps
 * are the cells. Tests put solid or four-coloured bitmaps there, run a dialog through Browse or
 * Prompt, and read the effect that it wrote to the selected object. The chart names its texture by
 * an upper-case path and holds flip and placement apart from the file. The registry may hold a
 * flip state for a texture, which counts when the chart's fill gives none.
 */
#include "host/presets/PresetTest.h"
#include "resources/presets/TextureIds.h"
#include "support/BitmapFile.h"

namespace test {
namespace {

class TextureTest : public PresetTest {
 protected:
  TextureTest() : PresetTest(L"Textures") { m_chart.Select(OBJ_SERIES_RISER); }

  void PutTextures(const Names& names, COLORREF color = kPureRed) const {
    for (const std::wstring& name : names) PutFile(name + L".bmp", BitmapFile::Solid(color));
  }

  // Numbers start at 10000 so that the names have equally many digits and sort as text in the
  // order of the numbers.
  static Names Numbered(int count) {
    Names names;
    for (int number = 0; number < count; ++number) names.push_back(L"Many\\" + std::to_wstring(10000 + number));
    return names;
  }

  SfxPicture Fill() const { return m_chart.ReadSelected(ATTR_FILL_EFFECT).picture; }

  int Browse(const Story& story) { return Prompt(PromptFillTexturesDialog, story); }
};

TEST_F(TextureTest, AppliesAShippedTextureAndFindsItAgain) {
  m_sandbox.CopySampleData();
  EXPECT_EQ(IDOK, Browse([](User& user) {
              EXPECT_EQ((Names{L"Assorted", L"Stone", L"Wood"}), user.Tabs());
              user.Inspect("textures");
              user.ChooseTab(L"Stone");
              ClickCell(user, 4);
              user.Click(IDOK);
            }));
  EXPECT_EQ(1, m_applied);
  EXPECT_EQ(SFX_PICTURE, m_chart.ReadSelected(ATTR_FILL_EFFECT).type);
  EXPECT_EQ(UpperCasePath(L"Stone\\Green Marble.bmp"), Fill().path);

  Browse([](User& user) {
    user.Click(IDC_ADVANCED_OPTIONS);
    EXPECT_EQ(L"Stone", user.CurrentTab());
    EXPECT_EQ(L"Green Marble", CurrentName(user));
    user.Inspect("textures-advanced");
  });
  EXPECT_EQ(0, m_applied);
}

TEST_F(TextureTest, EachExportWritesAndReadsItsOwnEffect) {
  const struct {
    SelectionExport* prompt;
    Attr<SfxRecord> effect;
    const wchar_t* target;
    const wchar_t* category;
  } kTargets[] = {
      {PromptFillTexturesDialog, ATTR_FILL_EFFECT, L"areas", L"A"},
      {PromptTextTexturesDialog, ATTR_TEXT_EFFECT, L"text", L"B"},
      {PromptLineTexturesDialog, ATTR_LINE_EFFECT, L"lines", L"C"},
  };
  // The titles are equal, so a dialog that looked for the title alone would open on the wrong tab.
  PutTextures({L"A\\Same", L"B\\Same", L"C\\Same"});
  m_chart.Select(OBJ_TITLE);
  for (const auto& row : kTargets) {
    Prompt(row.prompt, [&](User& user) {
      EXPECT_EQ(std::wstring(L"Choose a texture to apply to the selected ") + row.target, user.Caption());
      user.ChooseTab(row.category);
      user.Click(IDOK);
    });
  }
  // Read back only after all three have written, so that an export writing over another's effect
  // shows up.
  for (const auto& row : kTargets) {
    EXPECT_EQ(UpperCasePath(row.category + std::wstring(L"\\Same.bmp")), m_chart.ReadSelected(row.effect).picture.path);
    Prompt(row.prompt, [&](User& user) { EXPECT_EQ(row.category, user.CurrentTab()); });
  }
}

TEST_F(TextureTest, FindsAMovedTextureByItsTitle) {
  // As a file, "Oak 2.bmp" comes before "Oak.bmp".
  PutTextures({L"A\\Ash", L"B\\Oak", L"B\\Oak 2"});
  SfxRecord effect{};
  effect.type = SFX_EMBEDDED_PICTURE;
  // This path names no file of the folder, so the title has to decide, compared without regard to
  // case.
  wcscpy(effect.picture.path, L"Q:\\ELSEWHERE\\OAK 2.BMP");
  m_chart.WriteSelected(ATTR_FILL_EFFECT, effect);
  Browse([](User& user) { EXPECT_EQ(L"Oak 2", CurrentName(user)); });
}

// Each radio, the corner of `FourColors` that it shows at the top left, and the fill it makes.
constexpr struct {
  // A vertical flip brings the bottom left corner, blue, to the top; a horizontal one the top
  // right, green; both together the bottom right, yellow. Bricks flip nothing, so red stays.
  int radio;
  COLORREF topLeft;
  PictureFlip flip;
  PicturePlacement placement;
} kFlips[] = {
    {IDC_FLIP_NONE, kPureRed, FLIP_NONE, PICTURE_TILED},
    {IDC_FLIP_VERTICAL, kPureBlue, FLIP_VERTICAL, PICTURE_TILED},
    {IDC_FLIP_HORIZONTAL, kPureGreen, FLIP_HORIZONTAL, PICTURE_TILED},
    {IDC_FLIP_BOTH, kPureYellow, FLIP_BOTH, PICTURE_TILED},
    {IDC_BRICKS_HORIZONTAL, kPureRed, FLIP_NONE, PICTURE_BRICKS_HORIZONTAL},
    {IDC_BRICKS_VERTICAL, kPureRed, FLIP_NONE, PICTURE_BRICKS_VERTICAL},
};

TEST_F(TextureTest, FlipsReachThePreviewAndTheChartButNotTheFile) {
  PutFile(L"A\\Tile.bmp", FourColors().Bytes());
  for (const auto& row : kFlips) {
    SCOPED_TRACE(row.radio);
    Browse([&](User& user) {
      user.Click(IDC_ADVANCED_OPTIONS);
      // Each row starts from a flip, so that the rows without one have to undo it.
      user.Click(IDC_FLIP_VERTICAL);
      user.Click(row.radio);
      EXPECT_EQ(row.topLeft, user.Look(IDC_PREVIEW).At(1, 1));
      // From the first point, 40 pixels across and 60 down, the repeated tile has come round to
      // the same corner.
      EXPECT_EQ(row.topLeft, user.Look(IDC_PREVIEW).At(41, 61));
      user.Click(IDOK);
    });
    EXPECT_EQ(row.flip, Fill().flip);
    EXPECT_EQ(row.placement, Fill().placement);
  }
  EXPECT_EQ(FourColors().Bytes(), FileBytes(L"A\\Tile.bmp"));
}

TEST_F(TextureTest, StartsFromTheFlipStateInTheProfile) {
  PutTextures({L"Set.v2\\Bricks", L"Set.v2\\Nonsense"});
  // The key leaves out the ".v2" of the folder's name. State 5 is vertical bricks; 99 is no known
  // state and counts as no flip.
  WriteProfile(L"Textures\\Set\\Bricks", L"Flipping State", 5);
  WriteProfile(L"Textures\\Set\\Nonsense", L"Flipping State", 99);
  Browse([](User& user) {
    user.Click(IDC_ADVANCED_OPTIONS);
    EXPECT_TRUE(user.IsTicked(IDC_BRICKS_VERTICAL));
    user.Click(IDC_FLIP_BOTH);
    ClickCell(user, 1);
    EXPECT_TRUE(user.IsTicked(IDC_FLIP_NONE));
    // A flip that was clicked but not applied is lost when another texture is chosen, so cell 0
    // starts from its stored state again.
    ClickCell(user, 0);
    EXPECT_TRUE(user.IsTicked(IDC_BRICKS_VERTICAL));
  });
}

// OK on an untouched dialog must not undo the flip or the bricks of the chart's texture.
TEST_F(TextureTest, OpensWithTheChartsFlipAndOkKeepsIt) {
  PutFile(L"A\\Tile.bmp", FourColors().Bytes());
  // State 2, the horizontal flip, is at odds with every row but one, so a dialog that preferred
  // the profile to the chart would fail.
  WriteProfile(L"Textures\\A\\Tile", L"Flipping State", 2);
  const auto putFill = [&](PictureFlip flip, PicturePlacement placement) {
    SfxRecord effect{};
    effect.type = SFX_PICTURE;
    effect.picture.flip = flip;
    effect.picture.placement = placement;
    wcscpy(effect.picture.path, UpperCasePath(L"A\\Tile.bmp").c_str());
    m_chart.WriteSelected(ATTR_FILL_EFFECT, effect);
  };
  for (const auto& row : kFlips) {
    SCOPED_TRACE(row.radio);
    putFill(row.flip, row.placement);
    Browse([&](User& user) {
      user.Click(IDC_ADVANCED_OPTIONS);
      EXPECT_TRUE(user.IsTicked(row.radio));
      EXPECT_EQ(row.topLeft, user.Look(IDC_PREVIEW).At(1, 1));
      user.Click(IDOK);
    });
    EXPECT_EQ(row.flip, Fill().flip);
    EXPECT_EQ(row.placement, Fill().placement);
  }

  // A fill that no radio gives leaves the state of the profile.
  putFill(FLIP_BOTH, PICTURE_STRETCHED);
  Browse([](User& user) {
    user.Click(IDC_ADVANCED_OPTIONS);
    EXPECT_TRUE(user.IsTicked(IDC_FLIP_HORIZONTAL));
  });
}

TEST_F(TextureTest, StepsFromOneCategoryIntoTheNext) {
  PutTextures({L"A\\1", L"A\\2", L"B\\3", L"B\\4", L"C\\5", L"C\\6"});
  Browse([](User& user) {
    const auto step = [&](int button) {
      user.Click(button);
      return user.CurrentTab() + CurrentName(user);
    };
    user.Click(IDC_ADVANCED_OPTIONS);
    // The dialog opens on A1, so one step back wraps round to the last texture. The first step
    // forward below wraps from C6 to A1.
    EXPECT_EQ(L"C6", step(IDC_PREVIOUS_PRESET));
    for (const wchar_t* place : {L"A1", L"A2", L"B3", L"B4", L"C5"}) EXPECT_EQ(place, step(IDC_NEXT_PRESET));
  });
}

TEST_F(TextureTest, HasNothingToApplyWithoutATexture) {
  Browse([](User& user) { EXPECT_FALSE(user.IsEnabled(IDOK) || user.IsEnabled(IDC_ADVANCED_OPTIONS)); });

  PutTextures({L"A\\Red"});
  // A folder without bitmaps still gets a tab, but offers nothing to apply.
  PutFile(L"B\\Notes.txt", "");
  Browse([](User& user) {
    user.Click(IDC_ADVANCED_OPTIONS);
    user.ChooseTab(L"B");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    EXPECT_EQ(0u, user.Look(IDC_PREVIEW).Count(kPureRed));
    // With no texture shown, this click must not carry over to the one in A.
    user.Click(IDC_FLIP_BOTH);
    user.ChooseTab(L"A");
    EXPECT_TRUE(user.IsEnabled(IDOK) && user.IsTicked(IDC_FLIP_NONE));
  });
}

// The chart keeps a copy of the file that it is given, so a damaged one would take the place of a sound copy.
TEST_F(TextureTest, ADamagedBitmapIsNamedShowsNothingAndIsNotApplied) {
  const std::string sound = FourColors().Bytes();
  // Only the last byte is missing, so the header is whole. Cut sorts before Red, so the dialog
  // opens on it.
  PutFile(L"A\\Cut.bmp", sound.substr(0, sound.size() - 1));
  PutTextures({L"A\\Red", L"B\\Red"});
  const std::wstring unread = L"Unable to read the preset file\n" + (m_folder / L"A\\Cut.bmp").native();
  Browse([&](User& user) {
    EXPECT_EQ(unread, user.Answer());
    user.Click(IDC_ADVANCED_OPTIONS);
    // Its category, entered again, is listed anew, and the user has been told already.
    user.ChooseTab(L"B");
    user.ChooseTab(L"A");
    user.Click(IDC_FLIP_BOTH);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), user.Look(IDC_PREVIEW).At(1, 1));
    user.Click(IDOK);
    EXPECT_EQ(unread, user.Answer());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(0, m_applied);
  EXPECT_EQ(SFX_NONE, m_chart.ReadSelected(ATTR_FILL_EFFECT).type);

  Browse([](User& user) {
    // A new dialog names the damaged file anew, yet the sound texture beside it can be applied.
    user.Answer();
    ClickCell(user, 1);
    user.Click(IDOK);
  });
  EXPECT_EQ(UpperCasePath(L"A\\Red.bmp"), Fill().path);
}

TEST_F(TextureTest, LoadsOnlyTheThumbnailsInView) {
  PutTextures(Numbered(2000));
  Browse([&](User& user) {
    // Only what has not been loaded yet can show the new colour.
    PutTextures(Numbered(24), kPureGreen);
    user.Focus(IDC_PRESET_GRID);
    user.Press(VK_NEXT);
    // The 24 green files reach past the first page, whose cells were loaded while their files were
    // still red.
    EXPECT_GT(user.Look(IDC_PRESET_GRID).Count(kPureGreen), 0u);
    user.Press(VK_PRIOR);
    // The first page must come from the thumbnails already loaded, not from its files, which are
    // green by now.
    EXPECT_EQ(0u, user.Look(IDC_PRESET_GRID).Count(kPureGreen));
  });
}

TEST_F(TextureTest, LeavesNothingBehind) {
  PutTextures({L"A\\1", L"B\\2"});
  // The tab change, the flip and OK make the run load, redraw and apply before it is measured.
  ExpectNoLeak([&] {
    Browse([](User& user) {
      user.Click(IDC_ADVANCED_OPTIONS);
      user.ChooseTab(L"B");
      user.Click(IDC_FLIP_BOTH);
      user.Click(IDOK);
    });
  });
}

}  // namespace
}  // namespace test
