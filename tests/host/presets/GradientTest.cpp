/*
 * Drives the gradient browser through its controls and compares what they show with the bytes of
 * the preset files and the effect in the chart. Most checks on files and chart follow once Browse
 * or BrowseAdvanced has returned, when the dialog can change nothing more. Values pass from file
 * to controls, where they are held to the controls' ranges, and OK takes them on to the chart and
 * back to the file.
 */
#include "host/presets/GradientTest.h"

#include "support/ColorChoice.h"
#include "support/Display.h"

namespace test {
namespace {

TEST_F(GradientTest, AppliesAShippedGradientAndFindsItAgain) {
  m_sandbox.CopySampleData();
  const Names shipped = Files();
  const std::string ember = FileBytes(L"Ember.kvh");

  EXPECT_EQ(IDOK, Browse([](User& user) {
              user.Inspect("gradients");
              ClickCell(user, 4);
              user.Click(IDOK);
            }));
  EXPECT_EQ(1, m_applied);
  EXPECT_EQ(SFX_WASH, Fill().type);
  EXPECT_EQ(WASH_CIRCULAR, Fill().wash.washType);

  // The chart's fill now equals the content of Ember.kvh, which is how the preset is found again.
  BrowseAdvanced([](User& user) {
    EXPECT_EQ(L"Ember", CurrentName(user));
    EXPECT_TRUE(user.IsTicked(IDC_WASH_CIRCULAR));
    EXPECT_EQ(100, user.Position(IDC_WASH_Y_SLIDER));
    user.Inspect("gradients-advanced");
    // The story ends with the prompt still open, which must neither apply nor store anything.
    user.Click(IDC_SAVE_PRESET_AS);
    user.Inspect("preset-name");
  });
  EXPECT_EQ(0, m_applied);
  EXPECT_EQ(shipped, Files());
  EXPECT_EQ(ember, FileBytes(L"Ember.kvh"));
}

TEST_F(GradientTest, EachExportWritesItsOwnEffect) {
  const struct {
    decltype(PromptFillGradientsDialog)* prompt;
    Attr<SfxRecord> effect;
    const wchar_t* caption;
  } kTargets[] = {
      {PromptTextGradientsDialog, ATTR_TEXT_EFFECT, L"Choose a gradient to apply to the selected text"},
      {PromptLineGradientsDialog, ATTR_LINE_EFFECT, L"Choose a Gradient to apply to the selected lines"},
      {PromptFillGradientsDialog, ATTR_FILL_EFFECT, L"Choose a gradient to apply to the selected areas"},
  };
  PutABC();
  m_chart.Select(OBJ_TITLE);
  for (const auto& target : kTargets) {
    // Tested at the start of each round, this also shows that the earlier exports left this effect
    // alone.
    EXPECT_EQ(SFX_NONE, m_chart.ReadSelected(target.effect).type);
    const auto story = [&](User& user) {
      EXPECT_EQ(target.caption, user.Caption());
      user.Click(IDOK);
    };
    Browse(story, target.prompt);
    // 10 is the angle of A, the preset that is current when the browser opens on a chart without a
    // gradient.
    EXPECT_EQ(10, m_chart.ReadSelected(target.effect).wash.angle);
  }
}

TEST_F(GradientTest, KeepsAGradientThatMatchesNoFileAsCurrent) {
  // In the second round 90 matches neither Default.kvh nor the Current.kvh left with 45, which is
  // then overwritten.
  for (const int angle : {45, 90}) {
    SfxRecord wash{};
    wash.type = SFX_WASH;
    // Chart colours have 16 bits a channel, of which the file keeps the high byte: 0xFF00 becomes
    // 255, which is 255 for red and 255 * 65536 = 16711680 for blue.
    wash.wash.startColor.red = wash.wash.endColor.blue = 0xFF00;
    wash.wash.washType = WASH_LINEAR;
    wash.wash.angle = angle;
    m_chart.WriteSelected(ATTR_FILL_EFFECT, wash);

    Browse([](User& user) {
      EXPECT_EQ((Names{L"Current", L"Default"}), user.Items(IDC_PRESET_NAMES));
      EXPECT_EQ(L"Current", CurrentName(user));
    });
    EXPECT_EQ(WashAt(angle), FileBytes(L"Current.kvh"));
    EXPECT_EQ(WashAt(0), FileBytes(L"Default.kvh"));
  }
}

TEST_F(GradientTest, EveryEditShowsInThePreviewAndIsStored) {
  PutABC();
  BrowseAdvanced([](User& user) {
    // The order counts: the angle is typed while the wash is linear, and the centre is moved after
    // it has become circular. Each edit is compared with the picture just before it.
    const std::function<void()> edits[] = {
        [&] { ChooseFromWell(user, IDC_WASH_START_COLOR, PaletteColor::Yellow); },
        [&] { ChooseFromWell(user, IDC_WASH_END_COLOR, PaletteColor::Red); },
        [&] { user.Type(IDC_WASH_ANGLE, L"45.7"); },
        [&] { user.Click(IDC_WASH_CIRCULAR); },
        [&] { user.Type(IDC_WASH_X, L"70"); },
        [&] { user.Slide(IDC_WASH_Y_SLIDER, 30); },
        [&] { user.Click(IDC_WASH_RECTANGULAR); },
    };
    const Picture band = user.Look(IDC_WASH_BAND);
    for (const auto& edit : edits) {
      const Picture before = user.Look(IDC_PREVIEW);
      edit();
      EXPECT_NE(before, user.Look(IDC_PREVIEW)) << "edit " << &edit - edits;
    }
    EXPECT_NE(band, user.Look(IDC_WASH_BAND));
    // Text and slider follow each other both ways: X was typed and Y was slid.
    EXPECT_EQ(70, user.Position(IDC_WASH_X_SLIDER));
    EXPECT_EQ(L"30", user.Text(IDC_WASH_Y));
    user.Click(IDC_SAVE_PRESET);
  });
  // Yellow is 255 + 255 * 256 = 65535. The typed 45.7 is cut to 45, not rounded to 46.
  EXPECT_EQ(
      "WASH\r\nStart Color :65535\r\nEnd Color :255\r\nOffset X :70\r\nOffset Y :30\r\nAngle :45\r\nStep :0\r\n"
      "Scale :0\r\nType :10\r\n",
      FileBytes(L"A.kvh"));
}

TEST_F(GradientTest, DraggingInThePreviewMovesTheCentreAndTurnsTheAngle) {
  BrowseAdvanced([](User& user) {
    // The drag ends outside the preview, and the centre stops at the edges, 100 and 0.
    user.Drag(user.Front(), InPreview(user, 50, 50), InPreview(user, 130, -20));
    EXPECT_EQ(L"100", user.Text(IDC_WASH_X));
    EXPECT_EQ(L"0", user.Text(IDC_WASH_Y));

    // From now on only the handle can be dragged.
    user.Drag(user.Front(), InPreview(user, 50, 50), InPreview(user, 0, 100));
    EXPECT_EQ(100, user.Position(IDC_WASH_X_SLIDER));
    // Starts 2 from the handle, which sits at (100, 0), and still grabs it.
    user.Drag(user.Front(), InPreview(user, 98, 2), InPreview(user, 0, 100));
    EXPECT_EQ(0, user.Position(IDC_WASH_X_SLIDER));
    EXPECT_EQ(100, user.Position(IDC_WASH_Y_SLIDER));

    // A press soon after the last one comes as a double click.
    const POINT onHandle = InPreview(user, 3, 97);
    user.Do([&] { SendMessageW(user.Front(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onHandle.x, onHandle.y)); });
    user.Do([&] { SendMessageW(user.Front(), WM_LBUTTONUP, 0, MAKELPARAM(onHandle.x, onHandle.y)); });
    // The handle was at 0 and the press came at 3. The centre jumps to the press without any move
    // in between.
    EXPECT_GT(user.Position(IDC_WASH_X_SLIDER), 0);

    // A drag straight to the left means 270. Whole pixels make the angle inexact, hence the
    // tolerance.
    RightDrag(user, InPreview(user, 50, 50), InPreview(user, -25, 50));
    EXPECT_NEAR(270, std::stoi(user.Text(IDC_WASH_ANGLE)), 3);
  });
}

// A file may hold what no control can show. Its values are held to the controls' ranges as they are read, so that OK,
// which stores the current preset again, writes back what the dialog showed.
TEST_F(GradientTest, ReadsValuesByPositionAndHoldsThemToTheControls) {
  // Labels and even the colon may be missing, and text after a number is ignored. In the first
  // file 99999 becomes 100, "none" 0, the angle -32768 0, the step 32767, and the unknown type 99
  // linear. In the second the angle 360 is limited to 359, not turned to 0.
  const struct {
    std::string file;
    const wchar_t *offsetX, *offsetY, *angle;
    int radio;
    std::string stored;
  } kFiles[] = {
      {"WASH\nx:1\n:2\n99999\nnone\na: -32768b\nStep:99999\n:-99999\n:99", L"100", L"0", L"0", IDC_WASH_LINEAR,
       "WASH\r\nStart Color :1\r\nEnd Color :2\r\nOffset X :100\r\nOffset Y :0\r\nAngle :0\r\nStep :32767\r\n"
       "Scale :-32768\r\nType :14\r\n"},
      {"WASH\n:3\n:4\n:-1\n:101\n:360\n:-2\n:5\n:10", L"0", L"100", L"359", IDC_WASH_RECTANGULAR,
       "WASH\r\nStart Color :3\r\nEnd Color :4\r\nOffset X :0\r\nOffset Y :100\r\nAngle :359\r\nStep :-2\r\n"
       "Scale :5\r\nType :10\r\n"},
  };
  const SfxRecord noWash = Fill();
  for (const auto& row : kFiles) {
    SCOPED_TRACE(row.stored);
    // OK in the previous round left a gradient in the chart, which would otherwise decide what the
    // browser opens on.
    m_chart.WriteSelected(ATTR_FILL_EFFECT, noWash);
    PutFile(L"Odd.kvh", row.file);
    BrowseAdvanced([&](User& user) {
      EXPECT_EQ(row.offsetX, user.Text(IDC_WASH_X));
      EXPECT_EQ(row.offsetY, user.Text(IDC_WASH_Y));
      EXPECT_EQ(row.angle, user.Text(IDC_WASH_ANGLE));
      EXPECT_EQ(std::stoi(row.offsetX), user.Position(IDC_WASH_X_SLIDER));
      EXPECT_TRUE(user.IsTicked(row.radio));
      user.Click(IDOK);
      EXPECT_EQ(nullptr, user.Front());
    });
    EXPECT_EQ(row.stored, FileBytes(L"Odd.kvh"));
    EXPECT_EQ(std::stoi(row.angle), Fill().wash.angle);
    EXPECT_EQ(std::stoi(row.offsetX), Fill().wash.offsetX);
  }
}

TEST_F(GradientTest, ABadFileIsNamedOnceAndNeitherAppliedNorOverwritten) {
  // Drops "WASH" but keeps its line break, so another first line can be put before the values.
  const std::string values = WashAt(5).substr(4);
  // The fourth file ends after 40 characters, inside the end colour: "End Color :16711". The last
  // has a line of 1048576 digits where the start colour should be.
  const std::string kBadFiles[] = {
      "", "wash" + values, "WASH " + values, WashAt(5).substr(0, 40), "WASH\r\n" + std::string(1 << 20, '7') + values,
  };
  const std::wstring invalid = L"Invalid wash file\n" + (m_folder / L"Bad.kvh").native();
  PutFile(L"Good.kvh", WashAt(10));
  for (const std::string& bytes : kBadFiles) {
    PutFile(L"Bad.kvh", bytes);
    Browse([&](User& user) {
      EXPECT_EQ(invalid, user.Answer());
      // Going to Good and back to Bad brings no second report, but OK does, and it leaves the
      // dialog open.
      ClickCell(user, 1);
      ClickCell(user, 0);
      user.Click(IDOK);
      EXPECT_EQ(invalid, user.Answer());
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(0, m_applied);
    EXPECT_EQ(SFX_NONE, Fill().type);
    // Not EXPECT_EQ, which would print a megabyte on failure.
    EXPECT_TRUE(bytes == FileBytes(L"Bad.kvh"));
  }
}

// Button pictures grow with the dialog's units, so that a larger font leaves the player buttons a row as wide as the
// names above them, and the colour wells as tall beside the band as they are in the usual font.
TEST_F(GradientTest, ButtonPicturesGrowWithTheFont) {
  const auto proportions = [](User& user) {
    const RECT names = WindowRect(user.Control(IDC_PRESET_NAMES));
    const RECT band = WindowRect(user.Control(IDC_WASH_BAND));
    const RECT well = WindowRect(user.Control(IDC_WASH_START_COLOR));
    const double row =
        WindowRect(user.Control(IDC_FAST_FORWARD)).right - WindowRect(user.Control(IDC_FAST_REWIND)).left;
    return std::pair(row / (names.right - names.left), double(well.bottom - well.top) / (band.bottom - band.top));
  };
  PutABC();
  // HostFontPoints may be 0, in which case 8 points are restored at the end.
  const WORD usual = HostFontPoints() ? HostFontPoints() : 8;
  std::pair<double, double> expected;
  BrowseAdvanced([&](User& user) { expected = proportions(user); });
  SetDialogFont(kHostFontFace, 16);
  BrowseAdvanced([&](User& user) {
    user.Inspect("gradients-advanced-16");
    // Proportions are compared because pixel sizes differ between the fonts. The tolerances absorb
    // rounding to whole pixels.
    const auto [row, well] = proportions(user);
    EXPECT_NEAR(expected.first, row, 0.02);
    EXPECT_NEAR(expected.second, well, 0.05);
  });
  SetDialogFont(kHostFontFace, usual);  // as the font stays set
}

TEST_F(GradientTest, LeaksNothing) {
  ExpectNoLeak([&] {
    PutABC();
    BrowseAdvanced([](User& user) {
      // The copy becomes current, is renamed to D and deleted, so the body ends with the three
      // files it began with.
      user.Click(IDC_DUPLICATE_PRESET);
      user.Click(IDC_RENAME_PRESET);
      GiveName(user, L"D");
      user.Click(IDC_DELETE_PRESET);
    });
  });
}

}  // namespace
}  // namespace test
