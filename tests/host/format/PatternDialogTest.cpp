/*
 * Drives three pattern dialogs, for fills, text and lines, with simulated clicks and keys, and
 * checks what they write to a chart. The fixture selects an element and its Run opens one dialog
 * on that selection while a story plays the user; the assertions then read the attributes back or
 * compare the chart's bytes. A table pairs each dialog with its element and attributes, so the
 * same steps can be repeated for all three. The fixed tests cover clicks, arrow keys, previews and
 * cancelling, and the seeded ones check that pressing OK on random states writes just what was
 * shown.
 */
#include <climits>

#include "resources/common/CommonIds.h"
#include "resources/format/PatternIds.h"
#include "support/ChartTest.h"
#include "support/ColorChoice.h"
#include "support/Colors.h"
#include "support/Windows.h"
#include "support/random/ChartStates.h"
#include "support/random/Rounds.h"

namespace {

using test::PaletteColor;
using test::User;
using Prompt = decltype(&PromptFillPatternDialog);

constexpr int kColumns = 8;
// Eight columns by seven rows give cells 0 to 55, numbered row by row. A cell's number is also the
// pattern index it stores, so clicking cell 12 is expected to write 12.
constexpr int kRows = 7;

// Each export, the element that it is tried on, and what it writes there.
struct Target {
  // The type is taken from the fill export, so an export with another signature would not compile
  // in the table.
  Prompt prompt;
  short object;
  Attr<short> mode;
  Attr<short> pattern;
  Attr<EngineColor> foreground;
  Attr<EngineColor> background;
};

// The fill and line rows share an element and a background attribute, so a loop over the table has
// to reload the chart or one row would start from the colours the previous one left.
constexpr Target kTargets[] = {
    {PromptFillPatternDialog, OBJ_SERIES_RISER, ATTR_FILL_MODE, ATTR_FILL_PATTERN, ATTR_FILL_COLOR,
     ATTR_PATTERN_BACKGROUND},
    {PromptTextPatternDialog, OBJ_TITLE, ATTR_TEXT_MODE, ATTR_TEXT_PATTERN, ATTR_TEXT_COLOR,
     ATTR_TEXT_PATTERN_BACKGROUND},
    {PromptLinePatternDialog, OBJ_SERIES_RISER, ATTR_LINE_MODE, ATTR_LINE_PATTERN, ATTR_LINE_COLOR,
     ATTR_PATTERN_BACKGROUND},
};

class PatternDialog : public test::ChartTest {
 protected:
  // Tests that never call Select themselves work on this selection, which suits Run's default fill
  // dialog.
  PatternDialog() { m_chart.Select(OBJ_SERIES_RISER); }

  int Run(const Story& story, Prompt prompt = PromptFillPatternDialog) {
    return test::Drive([&] { return prompt(m_window, nullptr, &m_chart.graph, &m_chart.selection, &m_applied); },
                       story);
  }

  // Takes a cell from 0 to 55. Cell 12 is column 12 % 8 = 4 in row 12 / 8 = 1, both counted from
  // zero. Aiming at the middle leaves slack for the pixels that the integer divisions drop.
  static void ClickCell(User& user, int cell) {
    const HWND grid = user.Control(IDC_PATTERN_GRID);
    const RECT rect = test::WindowRect(grid);
    const int width = (rect.right - rect.left) / kColumns;
    const int height = (rect.bottom - rect.top) / kRows;
    user.ClickAt(grid, {cell % kColumns * width + width / 2, cell / kColumns * height + height / 2});
  }

  static void ChooseBlueOnYellow(User& user) {
    ChooseFromWell(user, IDC_PATTERN_FOREGROUND, PaletteColor::Blue);
    ChooseFromWell(user, IDC_PATTERN_BACKGROUND, PaletteColor::Yellow);
  }
};

TEST_F(PatternDialog, EachExportWritesItsOwnAttributes) {
  for (const Target& target : kTargets) {
    SCOPED_TRACE(target.pattern.id);
    m_chart.Load(L"column");
    m_chart.Select(target.object);
    // Starting from no paint makes the later PAINT_COLOR check meaningful: the mode can only have
    // come from the dialog.
    m_chart.WriteSelected(target.mode, PAINT_NONE);
    const int result = Run(
        [](User& user) {
          ClickCell(user, 12);
          ChooseBlueOnYellow(user);
          user.Click(IDOK);
        },
        target.prompt);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_applied, 1);
    EXPECT_EQ(m_chart.ReadSelected(target.mode), PAINT_COLOR);
    EXPECT_EQ(m_chart.ReadSelected(target.pattern), 12);
    // Engine channels are 16 bits wide with the 8-bit palette value in the high byte, so full blue
    // reads back as 0xFF00.
    EXPECT_EQ(m_chart.ReadSelected(target.foreground), (EngineColor{0, 0, 0xFF00}));
    EXPECT_EQ(m_chart.ReadSelected(target.background), (EngineColor{0xFF00, 0xFF00, 0}));
    // Series 1 must keep its solid pattern, which shows that the write went to the selected
    // element and not to its neighbours.
    EXPECT_EQ(m_chart.Read(OBJ_SERIES_RISER, 1, 0, target.pattern), PATTERN_SOLID) << "is not selected";
  }
}

TEST_F(PatternDialog, OnlyApplyChangesTheChart) {
  const std::string before = m_chart.Bytes();
  Run([](User& user) {
    ClickCell(user, 30);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(m_applied, 0);
  EXPECT_EQ(m_chart.Bytes(), before);

  Run([&](User& user) {
    ClickCell(user, 30);
    // Zeroed just before Apply, so that only the repaint caused by Apply is counted.
    m_window.paints = 0;
    user.Click(IDC_APPLY);
    EXPECT_EQ(m_window.paints, 1);
    // Cell 31 is chosen after Apply and then cancelled, so finding 30 at the end shows that Cancel
    // drops later choices but does not undo what was applied.
    ClickCell(user, 31);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(m_applied, 1);
  EXPECT_EQ(m_chart.ReadSelected(ATTR_FILL_PATTERN), 30);
}

TEST_F(PatternDialog, ArrowsRunAcrossRowsAndStopAtTheEdges) {
  // Left and right step by 1, up and down by 8, and a step beyond 0 to 55 does nothing: 47 down
  // gives 55, but 48 down would be 56 and stays at 48. Right from 7 wraps to 8 on the next row. A
  // model pattern has no cell, and left from it lands on 0.
  const struct {
    short from;
    UINT key;
    short to;
  } moves[] = {
      {47, VK_DOWN, 55}, {48, VK_DOWN, 48}, {7, VK_RIGHT, 8}, {55, VK_RIGHT, 55},
      {8, VK_LEFT, 7},   {0, VK_LEFT, 0},   {8, VK_UP, 0},    {PATTERN_FIRST_MODEL, VK_LEFT, 0},
  };
  for (const auto& move : moves) {
    m_chart.WriteSelected(ATTR_FILL_PATTERN, move.from);
    Run([&](User& user) {
      user.Press(move.key);
      user.Press(VK_RETURN);
    });
    EXPECT_EQ(m_chart.ReadSelected(ATTR_FILL_PATTERN), move.to) << "from " << move.from;
  }
}

TEST_F(PatternDialog, PreviewsEveryPatternDifferentlyInBothColours) {
  Run([](User& user) {
    ChooseBlueOnYellow(user);
    // The arrow keys must reach the grid, and the focus may still be on a colour well after the
    // choices above.
    user.Focus(IDC_PATTERN_GRID);
    std::vector<test::Picture> seen;
    // The counter is never sent to the dialog; it only names the pattern each press should reach.
    // This relies on the dialog opening on the pattern just before the first hatch.
    for (int pattern = PATTERN_FIRST_HATCH; pattern <= PATTERN_LAST_BITMAP; ++pattern) {
      user.Press(VK_RIGHT);
      const test::Picture preview = user.Look(IDC_PATTERN_PREVIEW);
      EXPECT_TRUE(preview.Count(test::kPureBlue) > 0 && preview.Count(test::kPureYellow) > 0) << pattern;
      EXPECT_EQ(std::ranges::count(seen, preview), 0) << pattern;
      // The palest shade is nearly all background.
      EXPECT_TRUE(pattern != PATTERN_FIRST_BITMAP ||
                  preview.Count(test::kPureYellow) > 10 * preview.Count(test::kPureBlue));
      seen.push_back(preview);
    }
    user.Inspect("pattern");
  });
}

TEST_F(PatternDialog, PatternWithoutACellPreviewsSolidAndIsKept) {
  // With a blue foreground, a solid preview can be recognised by counting blue pixels.
  m_chart.WriteSelected(ATTR_FILL_COLOR, {0, 0, 0xFF00});
  for (const short pattern : {PATTERN_LAST_BITMAP + 1, PATTERN_FIRST_MODEL + 3}) {
    m_chart.WriteSelected(ATTR_FILL_PATTERN, pattern);
    Run([](User& user) {
      const test::Picture preview = user.Look(IDC_PATTERN_PREVIEW);
      EXPECT_GT(preview.Count(test::kPureBlue), preview.Width() * preview.Height() * 0.9);
      user.Click(IDOK);
    });
    EXPECT_EQ(m_chart.ReadSelected(ATTR_FILL_PATTERN), pattern);
  }
}

TEST_F(PatternDialog, BackgroundOfAnUnfilledAreaOpensWhite) {
  m_chart.WriteSelected(ATTR_PATTERN_BACKGROUND, {0xFF00, 0xFF00, 0});
  Run([](User& user) { EXPECT_GT(user.Look(IDC_PATTERN_BACKGROUND).Count(test::kPureYellow), 100u); });
  // Only the fill mode changes between the two runs, and the yellow attribute is not rewritten, so
  // the white comes from the missing fill.
  m_chart.WriteSelected(ATTR_FILL_MODE, PAINT_NONE);
  Run([](User& user) { EXPECT_GT(user.Look(IDC_PATTERN_BACKGROUND).Count(test::kPureWhite), 100u); });
}

class GeneratedPattern : public PatternDialog, public testing::WithParamInterface<int> {};

// OK with nothing touched writes what the dialog shows, whatever the element held: its pattern, each colour as its well
// shows it (white behind an area without a fill), and the colour mode; nothing else of the chart changes, and a second
// look finds the chart as the first left it.
TEST_P(GeneratedPattern, OkUntouchedWritesWhatItShows) {
  constexpr std::size_t kWellShows = 100;
  // A well shows 8 bits a channel, so the low byte is lost: 0x12AB shows as 0x12, and the helper
  // below turns that into 0x1200, the value expected after OK.
  const auto shown = [](const EngineColor& color) {
    return RGB(HIBYTE(color.red), HIBYTE(color.green), HIBYTE(color.blue));
  };
  const auto written = [](COLORREF color) {
    const auto channel = [](BYTE value) { return static_cast<unsigned short>(value << CHAR_BIT); };
    return EngineColor{channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color))};
  };
  test::TraceRound(GetParam());
  test::Dice dice(GetParam());
  for (const Target& target : kTargets) {
    m_chart.Load(L"column");
    m_chart.Select(target.object);
    const short fill = dice.OneIn(2) ? short{PAINT_COLOR} : short{PAINT_NONE};
    // The fill target's mode is the fill mode itself.
    const bool ownMode = target.mode.id != ATTR_FILL_MODE.id;
    // For the fill target both names mean one attribute, so the values must agree or the second
    // write in put would override the first.
    const short mode = !ownMode ? fill : dice.OneIn(2) ? short{PAINT_COLOR} : short{PAINT_NONE};
    const short pattern = test::MakePatternIndex(dice);
    const EngineColor foreground = test::MakeEngineColor(dice);
    const EngineColor background = test::MakeEngineColor(dice);
    m_chart.WriteSelected(target.pattern, pattern);
    // An element whose colours or pattern change may switch its fill on: the modes go last.
    const auto put = [&] {
      m_chart.WriteSelected(target.foreground, foreground);
      m_chart.WriteSelected(target.background, background);
      m_chart.WriteSelected(ATTR_FILL_MODE, fill);
      m_chart.WriteSelected(target.mode, mode);
    };
    put();
    SCOPED_TRACE(::testing::Message() << "pattern attribute " << target.pattern.id << ", fill mode " << fill
                                      << ", mode " << mode << ", pattern " << pattern);
    const std::string before = m_chart.Bytes();

    // An area without a fill shows its background white.
    const COLORREF front = shown(foreground);
    // This depends on the fill mode for text and lines too, not on the target's own mode.
    const COLORREF back = fill == PAINT_COLOR ? shown(background) : RGB(0xFF, 0xFF, 0xFF);
    Run(
        [&](User& user) {
          EXPECT_GT(user.Look(IDC_PATTERN_FOREGROUND).Count(front), kWellShows);
          EXPECT_GT(user.Look(IDC_PATTERN_BACKGROUND).Count(back), kWellShows);
          user.Click(IDOK);
        },
        target.prompt);
    EXPECT_EQ(m_chart.ReadSelected(target.mode), PAINT_COLOR);
    EXPECT_EQ(m_chart.ReadSelected(target.pattern), pattern);
    EXPECT_EQ(m_chart.ReadSelected(target.foreground), written(front));
    // For an unfilled area this expects white to be stored, replacing the generated background.
    EXPECT_EQ(m_chart.ReadSelected(target.background), written(back));

    const std::string after = m_chart.Bytes();
    Run([](User& user) { user.Click(IDOK); }, target.prompt);
    EXPECT_TRUE(m_chart.Bytes() == after) << "a second look changed the chart";

    // Putting the generated colours and modes back must restore the earlier bytes, so any other
    // difference is something the dialog touched. The pattern needs no rewrite, as it was just
    // checked to be unchanged.
    put();
    EXPECT_TRUE(m_chart.Bytes() == before) << "more than the pattern and its colours changed";
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, GeneratedPattern, test::Seeds(4), testing::PrintToStringParamName());

TEST_F(PatternDialog, LeavesNothingBehind) {
  // The colour choices are the whole story, so the work of both wells falls inside the measured
  // run.
  test::ExpectNoLeak([&] { Run(ChooseBlueOnYellow); });
}

}  // namespace
