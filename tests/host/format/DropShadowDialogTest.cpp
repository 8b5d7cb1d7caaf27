/*
 * Drives the drop shadow dialog with a scripted user and checks the record that it edits in place.
 * Run opens the dialog on m_shadow, the story works the controls, and Record turns the result into
 * an array that can be compared and printed. The preview is checked by measuring pixels, the
 * sliders by asking the controls. GeneratedShadow repeats the round trip with records drawn from a
 * seed.
 */
#include <commctrl.h>

#include <algorithm>

#include "resources/format/DropShadowIds.h"
#include "support/ChartTest.h"
#include "support/ColorChoice.h"
#include "support/Colors.h"
#include "support/random/ChartStates.h"
#include "support/random/Rounds.h"

namespace {

using test::User;

// The bottom right corner of what has that colour.
std::pair<int, int> CornerOf(const test::Picture& picture, COLORREF color) {
  // Rows are read from top to bottom, so y is simply the last match, while x needs the maximum
  // over the rows. The two may come from different pixels. A colour that does not occur gives (0,
  // 0).
  std::pair corner(0, 0);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y) == color) corner = {std::max(corner.first, x), y};
    }
  }
  return corner;
}

class DropShadowDialog : public test::ChartTest {
 protected:
  int Run(const Story& story) {
    return test::Drive([&] { return PromptDropShadowDialog(m_window, nullptr, &m_shadow, &m_applied); }, story);
  }

  std::array<int, 5> Record() const {
    return {m_shadow.offsetX, m_shadow.offsetY, m_shadow.red, m_shadow.green, m_shadow.blue};
  }

  // How far the blue shadow lies from the red letter.
  static std::pair<int, int> PreviewOffset(const User& user) {
    const test::Picture preview = user.Look(IDC_SHADOW_PREVIEW);
    const auto [shadowX, shadowY] = CornerOf(preview, test::kPureBlue);
    const auto [letterX, letterY] = CornerOf(preview, test::kPureRed);
    return {shadowX - letterX, shadowY - letterY};
  }

  DropShadowRecord m_shadow{};
};

TEST_F(DropShadowDialog, ShadowFollowsItsCheckSlidersAndWell) {
  const int result = Run([&](User& user) {
    EXPECT_FALSE(user.IsTicked(IDC_SHADOW_ON));
    for (const int id : {IDC_SHADOW_OFFSET_X, IDC_SHADOW_OFFSET_Y, IDC_SHADOW_COLOR}) EXPECT_FALSE(user.IsEnabled(id));
    user.Inspect("drop-shadow-off");

    user.Tick(IDC_SHADOW_ON);
    user.Click(IDC_SHADOW_COLOR);
    user.Inspect("drop-shadow-colors");
    user.Press(VK_ESCAPE);
    ChooseFromWell(user, IDC_SHADOW_COLOR, test::PaletteColor::Blue);
    // No slider has been moved yet: ticking the box gave the shadow this offset by itself.
    EXPECT_EQ(user.Position(IDC_SHADOW_OFFSET_Y), 150);
    EXPECT_EQ(PreviewOffset(user), std::pair(6, 6));
    user.Inspect("drop-shadow");

    user.Slide(IDC_SHADOW_OFFSET_X, 700);
    user.Slide(IDC_SHADOW_OFFSET_Y, -700);
    // The preview shows 25 units of offset as one pixel: 150 gave 6 above, and 700 gives 28. A
    // negative vertical offset puts the shadow higher.
    EXPECT_EQ(PreviewOffset(user), std::pair(28, -28));
    user.Click(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(m_applied, 1);
  EXPECT_EQ(Record(), (std::array{700, -700, 0, 0, 65535}));
}

TEST_F(DropShadowDialog, OneOffsetCountsAsOnAndCancelRestoresNothing) {
  m_shadow = {0, -40, 0, 0, 65535};
  const int result = Run([&](User& user) {
    EXPECT_TRUE(user.IsTicked(IDC_SHADOW_ON));
    EXPECT_EQ(user.Position(IDC_SHADOW_OFFSET_Y), -40);
    EXPECT_GT(user.Look(IDC_SHADOW_COLOR).Count(test::kPureBlue), 100u);
    user.Tick(IDC_SHADOW_ON, false);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(m_applied, 0);
  // The dialog writes into the record while it is open. Unticking has already cleared the offsets,
  // Cancel does not bring back -40, and the colour stays.
  EXPECT_EQ(Record(), (std::array{0, 0, 0, 0, 65535}));
}

TEST_F(DropShadowDialog, ThumbsStandAtTheirOffsetsFromTheStart) {
  // Where the slider puts the thumb once the position has really changed.
  const auto settledThumb = [](HWND slider) {
    const LRESULT position = SendMessageW(slider, TBM_GETPOS, 0, 0);
    // The detour has to differ from the present position for the slider to move at all, so it goes
    // to 0, or to 1 when it stands at 0.
    SendMessageW(slider, TBM_SETPOS, TRUE, position == 0 ? 1 : 0);
    SendMessageW(slider, TBM_SETPOS, TRUE, position);
    RECT thumb{};
    SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return std::pair(thumb.left, thumb.right);
  };
  for (const DropShadowRecord shadow :
       {DropShadowRecord{}, DropShadowRecord{0, -40, 0, 0, 0}, DropShadowRecord{700, 0, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << shadow.offsetX << ", " << shadow.offsetY);
    m_shadow = shadow;
    Run([&](User& user) {
      for (const int id : {IDC_SHADOW_OFFSET_X, IDC_SHADOW_OFFSET_Y}) {
        const HWND slider = user.Control(id);
        RECT thumb{};
        // The thumb must be read before settledThumb is called, because that moves the slider and
        // would hide a thumb that was drawn in the wrong place.
        SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
        EXPECT_EQ(std::pair(thumb.left, thumb.right), settledThumb(slider)) << id;
      }
      user.Click(IDCANCEL);
    });
  }
}

class GeneratedShadow : public DropShadowDialog, public testing::WithParamInterface<int> {};

// OK with nothing touched hands the record back as it came, whatever it holds: the box is ticked for any offset, and
// the sliders and the well show the record.
TEST_P(GeneratedShadow, OkUntouchedKeepsTheRecord) {
  constexpr int kShadowsPerRound = 4;
  constexpr int kSliderReach = 700;
  constexpr int kChannelUnit = 257;
  test::TraceRound(GetParam());
  test::Dice dice(GetParam());
  for (int shadow = 0; shadow < kShadowsPerRound; ++shadow) {
    const bool on = !dice.OneIn(4);
    const EngineColor color = test::MakeEngineColor(dice);
    m_shadow = {on ? test::MakeShadowOffset(dice) : short{0}, on ? test::MakeShadowOffset(dice) : short{0}, color.red,
                color.green, color.blue};
    // Two offsets of zero mean no shadow, and the box would come up unticked although this case
    // expects it ticked.
    if (on && m_shadow.offsetX == 0 && m_shadow.offsetY == 0) m_shadow.offsetY = 1;
    const std::array before = Record();
    SCOPED_TRACE(::testing::PrintToString(before));
    Run([&](User& user) {
      EXPECT_EQ(user.IsTicked(IDC_SHADOW_ON), on);
      // An offset beyond the slider's reach is shown at its end, 1000 at 700 for instance, and yet
      // OK must return the 1000.
      EXPECT_EQ(user.Position(IDC_SHADOW_OFFSET_X), std::clamp<int>(m_shadow.offsetX, -kSliderReach, kSliderReach));
      EXPECT_EQ(user.Position(IDC_SHADOW_OFFSET_Y), std::clamp<int>(m_shadow.offsetY, -kSliderReach, kSliderReach));
      if (on) {
        // Engine channels have 16 bits: 65535 / 257 is 255, and 32768 / 257 is cut to 127.
        const COLORREF shown = RGB(color.red / kChannelUnit, color.green / kChannelUnit, color.blue / kChannelUnit);
        EXPECT_GT(user.Look(IDC_SHADOW_COLOR).Count(shown), 100u);
      }
      user.Click(IDOK);
    });
    EXPECT_EQ(Record(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, GeneratedShadow, test::Seeds(4), testing::PrintToStringParamName());

TEST_F(DropShadowDialog, LeavesNothingBehind) {
  test::ExpectNoLeak([&] {
    Run([](User& user) {
      user.Tick(IDC_SHADOW_ON);
      ChooseFromWell(user, IDC_SHADOW_COLOR, test::PaletteColor::Red);
      // The story stops with the colour popup open, so this state is covered by the leak check
      // too.
      user.Click(IDC_SHADOW_COLOR);
    });
  });
}

}  // namespace
