/*
 * Drives the 3D viewing angle dialog as a user would, and compares the view that reaches the chart
 * or a preset file with one worked out apart from the dialog. Expected views come from replaying
 * steps through Customize3DView on a separate chart, so arrows, spin buttons and drags are
 * measured against the library's own arithmetic. The page table ties the regions of each tab to
 * their steps, spin buttons and drags, and three tests loop over it. Applying a view changes the
 * fixture's chart, so what a test expects has to be worked out before the action, from the view as
 * it then is.
 */
#include <torvane/view3d.h>

#include <set>

#include "host/presets/PresetTest.h"
#include "presets/view/ViewRegions.h"
#include "resources/presets/ViewAngleIds.h"
#include "support/Display.h"

namespace test {
namespace {

// The arrow outlines are given in a picture of this size, and Middle scales them to the size that
// the picture has on the page.
constexpr SIZE kPictureSize{123, 111};
// The tests count pixels of exactly these two colours, so they have to match what the page draws.
constexpr COLORREF kArrow = RGB(0x2F, 0x6F, 0xB5);
constexpr COLORREF kLitArrow = RGB(0xF0, 0x8A, 0x00);

struct Step {
  short code;
  short amount;
};

class ViewAngleTest : public PresetTest {
 protected:
  ViewAngleTest() : PresetTest(L"3D View Angles") { m_chart.Load(L"3d-bar"); }

  // The result is the dialog's own, and m_applied tells besides whether a view was applied. With a
  // null caption the dialog shows "Choose a Viewing Angle".
  int Open(const Story& story, const char* caption = nullptr) {
    return Drive([&] { return Prompt3DViewAnglePresetDialog(m_window, nullptr, &m_chart.graph, &m_applied, caption); },
                 story);
  }

  // Plays the story in the advanced layout, on a tab.
  void OnTab(const wchar_t* tab, const Story& story) {
    Open([&](User& user) {
      user.Click(IDC_ADVANCED_OPTIONS);
      user.ChooseTab(tab);
      story(user);
    });
  }

  View3DRecord View() const { return m_chart.Read(ATTR_3D_VIEW); }

  // The Apply button is hidden, but answers.
  View3DRecord AppliedView(User& user) const {
    user.Do([dialog = user.Front()] { SendMessageW(dialog, WM_COMMAND, IDC_APPLY, 0); });
    // The applied view stays in the chart, so a later View() or Turned() in the same story starts
    // from it.
    return View();
  }

  // Replays the steps in order on a chart of its own, so that m_chart stays as it is. Without
  // steps it answers the view as the chart reads it back.
  static View3DRecord Stepped(const View3DRecord& view, std::initializer_list<Step> steps) {
    TestChart chart(L"3d-bar");
    chart.Write(ATTR_3D_VIEW, view);
    for (const Step& step : steps) Customize3DView(chart.graph, step.code, step.amount);
    return chart.Read(ATTR_3D_VIEW);
  }

  // Turns on from the chart's view at the time of the call, not from that of a new chart.
  View3DRecord Turned(short amount) const { return Stepped(View(), {{TV_VIEW_ROTATE_LEFT, amount}}); }

  void PutView(const std::wstring& name, const View3DRecord& view) const {
    PutFile(name, "");
    TestChart chart(L"3d-bar");
    chart.Write(ATTR_3D_VIEW, view);
    // A failed save ends only this helper. The test is marked as failed but runs on without a
    // usable preset.
    ASSERT_EQ(SaveMatrixFile((m_folder / name).c_str(), chart.graph), TV_OK);
  }

  View3DRecord StoredView(const std::wstring& name) const {
    TestChart chart(L"3d-bar");
    // An ASSERT cannot be used in a function that returns a value. After a failed load the test
    // has failed, and the record read below is no evidence of what the file holds.
    EXPECT_EQ(LoadMatrixFile((m_folder / name).c_str(), chart.graph), TV_OK);
    return chart.Read(ATTR_3D_VIEW);
  }

  static HWND Page(const User& user) { return GetParent(user.Control(IDC_VIEW_ARROWS)); }

  // The middle of an outline, in the page's picture at whatever size it has.
  static POINT Middle(const User& user, ArrowOutline outline) {
    const RECT picture = WindowRect(user.Control(IDC_VIEW_ARROWS));
    POINT sum{};
    for (const POINT& corner : outline) sum = {sum.x + corner.x, sum.y + corner.y};
    const int count = static_cast<int>(outline.size());
    // Scaling the sum and dividing once rounds only once. Corners at x 10, 20 and 30 sum to 60,
    // and in a picture 246 wide that gives 60 * 246 / (123 * 3) = 40, twice their mean of 20.
    return {MulDiv(sum.x, picture.right - picture.left, kPictureSize.cx * count),
            MulDiv(sum.y, picture.bottom - picture.top, kPictureSize.cy * count)};
  }

  // Holds the button down until the repeat timer has fired so often, whatever the time; answers how the page looked.
  static Picture Hold(User& user, POINT point, int repeats = 0) {
    // WM_TIMER carries the timer's id, so this has to be the one that the page uses for its
    // repeats.
    constexpr UINT_PTR kRepeatTimer = 1;
    Picture held;
    user.Do([&, page = Page(user)] {
      SendMessageW(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
      for (int i = 0; i < repeats; ++i) SendMessageW(page, WM_TIMER, kRepeatTimer, 0);
      // The picture is taken before the button goes up, while the pressed arrow is still lit.
      held = Picture::Of(page);
      SendMessageW(page, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    });
    return held;
  }

  static void Spin(User& user, int id, bool right) {
    const HWND spin = user.Control(id);
    RECT area{};
    GetClientRect(spin, &area);
    // Aims at the middle of one half of the control. In an area 40 wide, the right button is
    // clicked at x 30 and the left one at x 10.
    const LPARAM point = MAKELPARAM(area.right * (right ? 3 : 1) / 4, area.bottom / 2);
    user.Do([=] {
      SendMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, point);
      SendMessageW(spin, WM_LBUTTONUP, 0, point);
    });
  }
};

TEST_F(ViewAngleTest, AppliesOnlyTheViewAndFindsItAgain) {
  const View3DRecord original = View();
  const View3DRecord side = Turned(80);
  const std::string chart = m_chart.Bytes();
  PutView(L"Front.kvn", original);
  PutView(L"Side.kvn", side);

  const auto chooseSide = [](User& user) {
    EXPECT_EQ(user.Caption(), L"Choose a Viewing Angle");
    // The dialog starts on the preset whose view equals the chart's, here Front.
    EXPECT_EQ(CurrentName(user), L"Front");
    ClickCell(user, 1);
    user.Click(IDOK);
  };
  EXPECT_EQ(Open(chooseSide), IDOK);
  EXPECT_EQ(m_applied, TRUE);
  EXPECT_EQ(View(), side);

  const auto look = [](User& user) {
    EXPECT_EQ(user.Caption(), L"Camera");
    EXPECT_EQ(CurrentName(user), L"Side");
    ClickCell(user, 0);
  };
  // The story ends without OK, so the cell it clicked must not reach the chart, and m_applied must
  // go back from TRUE to FALSE.
  EXPECT_EQ(Open(look, "Camera"), IDCANCEL);
  EXPECT_EQ(m_applied, FALSE);
  EXPECT_EQ(View(), side);
  EXPECT_EQ(Files(), (Names{L"Front.kvn", L"Side.kvn"}));
  // With the old view put back, the chart must match its first bytes, which shows that the dialog
  // changed nothing else.
  m_chart.Write(ATTR_3D_VIEW, original);
  EXPECT_EQ(m_chart.Bytes(), chart);
}

TEST_F(ViewAngleTest, AViewThatNoPresetHasBecomesCurrent) {
  const View3DRecord standard = View();
  for (const short amount : {40, 60}) {
    // The second round turns 60 further from the view of the first, so Current.kvn already exists
    // and has to be overwritten, while Default.kvn keeps the standard view.
    m_chart.Write(ATTR_3D_VIEW, Turned(amount));
    Open([](User& user) { EXPECT_EQ(CurrentName(user), L"Current"); });
    EXPECT_EQ(Files(), (Names{L"Current.kvn", L"Default.kvn"}));
    EXPECT_EQ(StoredView(L"Current.kvn"), View());
    EXPECT_EQ(StoredView(L"Default.kvn"), standard);
  }
}

TEST_F(ViewAngleTest, StoresEditsUnderNewNamesAndStartsFromTheChosenPreset) {
  const View3DRecord side = Turned(80);
  PutView(L"Front.kvn", View());
  PutView(L"Side.kvn", side);
  OnTab(L"Pan", [](User& user) {
    user.Pick(IDC_PRESET_NAMES, L"Side");
    Spin(user, IDC_VIEW_ZOOM, true);
    user.Click(IDC_SAVE_PRESET_AS);
    EXPECT_EQ(user.Caption(), L"Enter 3D Viewing Angle Preset Name");
    GiveName(user, L"Near");
    // The copy of Near is renamed to Close and Near is then deleted, so Close.kvn shows that the
    // copy held the edit by itself.
    user.Click(IDC_DUPLICATE_PRESET);
    user.Click(IDC_RENAME_PRESET);
    GiveName(user, L"Close");
    user.Pick(IDC_PRESET_NAMES, L"Near");
    user.Click(IDC_DELETE_PRESET);
  });
  EXPECT_EQ(Files(), (Names{L"Close.kvn", L"Front.kvn", L"Side.kvn"}));
  // One click of a spin button goes twice as far as the arrow, whose zoom step is 2, hence 4.
  EXPECT_EQ(StoredView(L"Close.kvn"), Stepped(side, {{TV_VIEW_ZOOM_IN, 4}}));
  EXPECT_EQ(StoredView(L"Side.kvn"), side);
}

TEST_F(ViewAngleTest, AFileThatDoesNotLoadIsNamedShowsNothingAndIsNeitherAppliedNorRewritten) {
  m_chart.Write(ATTR_3D_VIEW, Turned(80));
  const View3DRecord before = View();
  PutView(L"Mine.kvn", before);
  const std::string truncated = FileBytes(L"Mine.kvn").substr(0, 30);
  PutFile(L"Broken.kvn", truncated);
  const std::wstring unread = L"Unable to read the preset file\n" + (m_folder / L"Broken.kvn").native();

  Open([&](User& user) {
    EXPECT_EQ(unread, user.Answer());
    user.Click(IDC_ADVANCED_OPTIONS);
    // Counted while the intact preset is shown, as the comparison needs a preview that is known to
    // have a picture.
    const std::size_t colors = user.Look(IDC_PREVIEW).ColorCount();
    user.Pick(IDC_PRESET_NAMES, L"Broken");
    EXPECT_GT(colors, 2u);
    EXPECT_LE(user.Look(IDC_PREVIEW).ColorCount(), 2u);
    user.Click(IDOK);
    // OK on the broken preset gives the message again and leaves the dialog open, so the story has
    // to cancel it.
    EXPECT_EQ(unread, user.Answer());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(m_applied, FALSE);
  EXPECT_EQ(View(), before);
  EXPECT_EQ(FileBytes(L"Broken.kvn"), truncated);
}

TEST_F(ViewAngleTest, TheSuppliedViewsLoadAndOneIsThatOfANewChart) {
  m_sandbox.CopySampleData();
  // Comparing the two answers checks both ways: Standard.kvn must hold the view of a new chart,
  // and every other file must differ from it.
  for (const std::wstring& file : Files()) EXPECT_EQ(StoredView(file) == View(), file == L"Standard.kvn");
  Open([](User& user) {
    EXPECT_EQ(CurrentName(user), L"Standard");
    user.Inspect("view-angles");
  });
}

// What one tab should do. A region is an index into both arrows and steps, so the two must have
// the same length and order, and spins has half as many entries.
struct PageCase {
  const wchar_t* tab;
  const char* shot;
  std::span<const ArrowOutline> arrows;
  std::vector<Step> steps;  // by region
  std::vector<int> spins;   // each for the next two regions
  // On these spin buttons the even region of the pair belongs to the left button instead of the
  // right one.
  std::set<int> reversedSpins;
  std::array<int, 3> drags;  // the regions of a drag to the left, upwards, and to the left with the right button
};

const PageCase kPages[] = {
    {L"Rotate",
     "view-rotate",
     kRotationArrows,
     {{3, 4}, {0, 4}, {4, 4}, {1, 4}, {2, 4}, {5, 4}},
     {IDC_VIEW_ROTATE_Y, IDC_VIEW_ROTATE_X, IDC_VIEW_ROTATE_Z},
     {IDC_VIEW_ROTATE_X, IDC_VIEW_ROTATE_Z},
     {2, 0, 4}},
    {L"Pan",
     "view-pan",
     kPanArrows,
     {{27, 10}, {24, 10}, {28, 10}, {25, 10}, {30, 2}, {33, 2}},
     {IDC_VIEW_PAN_X, IDC_VIEW_PAN_Y, IDC_VIEW_ZOOM},
     {},
     {1, 2, 4}},
    {L"Move",
     "view-move",
     kMoveArrows,
     {{9, 10}, {6, 10}, {10, 10}, {7, 10}, {11, 10}, {8, 10}},
     {IDC_VIEW_MOVE_X, IDC_VIEW_MOVE_Y, IDC_VIEW_MOVE_Z},
     {},
     {1, 2, 4}},
    {L"Walls",
     "view-walls",
     kWallArrows,
     {{15, 10},
      {12, 10},
      {16, 10},
      {13, 10},
      {17, 10},
      {14, 10},
      {21, 10},
      {18, 10},
      {22, 10},
      {19, 10},
      {23, 10},
      {20, 10}},
     {IDC_WALL_LENGTH_X, IDC_WALL_LENGTH_Y, IDC_WALL_LENGTH_Z, IDC_WALL_THICKNESS_X, IDC_WALL_THICKNESS_Y,
      IDC_WALL_THICKNESS_Z},
     {},
     {1, 2, 5}},
};

// The product is an int, which braces would not narrow to short without the cast. Times(2, {3, 4})
// is {3, 8}.
Step Times(int factor, Step step) { return {step.code, static_cast<short>(step.amount * factor)}; }

// An arrow that stuck out of its outline would not light up whole.
TEST_F(ViewAngleTest, EveryArrowStepsOnceAndLightsUpAloneAtAnyFontSize) {
  const WORD usual = test::HostFontPoints() ? test::HostFontPoints() : 8;
  for (const WORD points : {WORD{11}, usual}) {  // the usual size last, as the font stays set
    SetDialogFont(L"MS Shell Dlg", points);
    for (const PageCase& page : kPages) {
      SCOPED_TRACE(testing::Message() << page.shot << " at " << points << " points");
      OnTab(page.tab, [&](User& user) {
        user.Inspect(page.shot + std::to_string(points));
        const Picture idle = Picture::Of(Page(user));
        std::size_t lit = 0;
        for (std::size_t region = 0; region < page.arrows.size(); ++region) {
          // Worked out afresh for each region, as the steps of the earlier ones have already been
          // applied to the chart.
          const View3DRecord expected = Stepped(View(), {page.steps[region]});
          lit += Hold(user, Middle(user, page.arrows[region])).Count(kLitArrow);
          EXPECT_EQ(AppliedView(user), expected) << "region " << region;
        }
        // Without this, a page that drew no arrows at all would pass the next check with 0 against
        // 0.
        EXPECT_GT(lit, 0u);
        // Each arrow is lit once, so the lit pixels add up to those of the idle page. An arrow lit
        // in part makes the sum too small, and two lit together make it too large. The margin is a
        // fiftieth, 100 pixels for 5000.
        EXPECT_NEAR(lit, idle.Count(kArrow), idle.Count(kArrow) / 50);
        EXPECT_EQ(Picture::Of(Page(user)), idle);
      });
    }
  }
}

TEST_F(ViewAngleTest, EverySpinButtonStepsTwiceAsFarAndShowsIt) {
  for (const PageCase& page : kPages) {
    OnTab(page.tab, [&](User& user) {
      for (std::size_t region = 0; region < page.steps.size(); ++region) {
        SCOPED_TRACE(testing::Message() << page.shot << " region " << region);
        const int spin = page.spins[region / 2];
        // An even region goes with the right button unless its spin is reversed. On the Rotate
        // tab, region 2 belongs to spins[1], IDC_VIEW_ROTATE_X, which is reversed, so it takes the
        // left button.
        const bool right = (region % 2 == 0) != page.reversedSpins.contains(spin);
        const Step step = Times(2, page.steps[region]);
        // One step is for the key and one for the click. Region 0 of the Rotate tab has {3, 4}, so
        // {3, 8} is replayed twice.
        const View3DRecord expected = Stepped(View(), {step, step});
        const Picture before = user.Look(IDC_PREVIEW);
        user.Focus(spin);
        user.Press(right ? VK_RIGHT : VK_LEFT);
        // The click finds the button at the end of its range.
        Spin(user, spin, right);
        EXPECT_EQ(AppliedView(user), expected);
        EXPECT_NE(user.Look(IDC_PREVIEW), before);
      }
    });
  }
}

TEST_F(ViewAngleTest, DraggingInThePreviewStepsByPixels) {
  for (const PageCase& page : kPages) {
    SCOPED_TRACE(page.shot);
    OnTab(page.tab, [&](User& user) {
      const POINT from = InPreview(user, 50, 50);
      // Window coordinates grow downwards, so this is 6 pixels to the left and 10 upwards.
      const POINT to{from.x - 6, from.y - 10};
      const auto [left, up, depth] = page.drags;
      // Each pixel counts as one arrow step. On the Pan tab, the left drag gives 6 * 10 and 10 *
      // 10, and the right drag 6 * 2, as its upward part counts for nothing.
      const View3DRecord expected =
          Stepped(View(), {Times(6, page.steps[left]), Times(10, page.steps[up]), Times(6, page.steps[depth])});
      user.Drag(user.Front(), from, to);
      RightDrag(user, from, to);
      EXPECT_EQ(AppliedView(user), expected);
      // The highlight may outlast the drag, so the test waits for it to go out instead of looking
      // once.
      user.WaitUntil([&] { return Picture::Of(Page(user)).Count(kLitArrow) == 0; });
    });
  }
}

TEST_F(ViewAngleTest, AHeldArrowSpeedsUpFivefoldAndStopsWhenTheMouseIsLost) {
  OnTab(L"Rotate", [&](User& user) {
    const POINT arrow = Middle(user, kRotationArrows[kRotateLeft]);
    // The press steps by 4, and the five repeats by 2, 3, 4, 5 and again 5 times that, 80 in all.
    const View3DRecord expected = Turned(4 + 8 + 12 + 16 + 20 + 20);
    Hold(user, arrow, 5);
    EXPECT_EQ(AppliedView(user), expected);

    const HWND page = Page(user);
    user.Do([=] { SendMessageW(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(arrow.x, arrow.y)); });
    const Picture pressed = user.Look(IDC_PREVIEW);
    // No timer message is sent here, so the preview can change only through the page's own timer.
    user.WaitUntil([&] { return user.Look(IDC_PREVIEW) != pressed; });
    // The button was never released, so losing the capture alone has to put the arrow out.
    user.Do(ReleaseCapture);
    EXPECT_EQ(Picture::Of(page).Count(kLitArrow), 0u);
  });
}

TEST_F(ViewAngleTest, ClicksThatHitNothingAreNoEdit) {
  const View3DRecord before = View();
  OnTab(L"Rotate", [](User& user) {
    Hold(user, {3, 3}, 2);
    user.ClickAt(user.Front(), InPreview(user, 50, 50));
    // This drag ends in the preview but starts outside it, so it must not turn the view.
    user.Drag(user.Front(), InPreview(user, 105, 50), InPreview(user, 50, 50));
    user.Click(IDOK);
    EXPECT_EQ(user.Front(), nullptr);  // an edit would have asked for a name
  });
  EXPECT_EQ(View(), before);
}

TEST_F(ViewAngleTest, LinkedWallsTakeTheValueOfTheSteppedOne) {
  OnTab(L"Walls", [&](User& user) {
    const POINT arrow = Middle(user, kWallArrows[kLengthenY]);
    const std::size_t oneArrow = Hold(user, arrow).Count(kLitArrow);
    // Steps the thickness of Z alone, which later has to take on the value of X.
    Spin(user, IDC_WALL_THICKNESS_Z, true);
    View3DRecord expected = AppliedView(user);

    user.Tick(IDC_LINK_LENGTHS);
    EXPECT_FALSE(user.IsEnabled(IDC_WALL_LENGTH_Y) || user.IsEnabled(IDC_WALL_LENGTH_Z));
    EXPECT_TRUE(user.IsEnabled(IDC_WALL_LENGTH_X) && user.IsEnabled(IDC_WALL_THICKNESS_Y));
    // The press steps by 10 and its one repeat by 20. The arrow still works, although the spin
    // button for Y is disabled.
    expected = Stepped(expected, {{TV_VIEW_LENGTHEN_Y, 10 + 20}});
    expected.wallLength[CUBE_X] = expected.wallLength[CUBE_Z] = expected.wallLength[CUBE_Y];
    // The arrows of the linked walls light up too, so the count must be well above that of one
    // arrow.
    EXPECT_GT(Hold(user, arrow, 1).Count(kLitArrow), oneArrow * 3 / 2);
    EXPECT_EQ(AppliedView(user), expected);

    // These drags stand for the lengths of Z and Y, which follow X while linked, so they must
    // change nothing.
    RightDrag(user, InPreview(user, 50, 50), InPreview(user, 20, 50));
    user.Drag(user.Front(), InPreview(user, 50, 50), InPreview(user, 50, 20));
    EXPECT_EQ(AppliedView(user), expected);

    user.Tick(IDC_LINK_THICKNESSES);
    Spin(user, IDC_WALL_THICKNESS_X, false);
    // The value lies in the record that Stepped returns, not in the one being filled, so it cannot
    // change on the way.
    std::ranges::fill(expected.wallThickness, Stepped(expected, {{TV_VIEW_THIN_X, 20}}).wallThickness[CUBE_X]);
    EXPECT_EQ(AppliedView(user), expected);
  });
}

TEST_F(ViewAngleTest, TheNextPresetStartsThePageAfresh) {
  const View3DRecord side = Turned(80);
  PutView(L"Front.kvn", View());
  PutView(L"Side.kvn", side);
  OnTab(L"Walls", [&](User& user) {
    user.Tick(IDC_LINK_LENGTHS);
    user.Tick(IDC_LINK_THICKNESSES);
    user.Click(IDC_NEXT_PRESET);
    EXPECT_EQ(CurrentName(user), L"Side");
    EXPECT_FALSE(user.IsTicked(IDC_LINK_LENGTHS) || user.IsTicked(IDC_LINK_THICKNESSES));
    EXPECT_TRUE(user.IsEnabled(IDC_WALL_LENGTH_Y) && user.IsEnabled(IDC_WALL_THICKNESS_Z));
    // Only the length of X may change, by twice the arrow's 10, which shows that the link is
    // really gone and not just its tick.
    Spin(user, IDC_WALL_LENGTH_X, true);
    EXPECT_EQ(AppliedView(user), Stepped(side, {{TV_VIEW_LENGTHEN_X, 20}}));
  });
}

TEST_F(ViewAngleTest, LeavesNothingBehind) {
  ExpectNoLeak([&] {
    OnTab(L"Walls", [](User& user) {
      // The drag makes an edit that is never stored, and the story then leaves the page it was
      // made on.
      user.Drag(user.Front(), InPreview(user, 50, 50), InPreview(user, 20, 20));
      user.ChooseTab(L"Move");
    });
  });
}

}  // namespace
}  // namespace test
