/*
 * Plays a user in the model dialog and checks the fill pattern that it writes to the selected
 * chart object. A test puts bitmaps in the Models folder, runs the dialog through Browse with a
 * story of clicks, and reads Pattern. The number in a file's title links the two: model 12 is
 * pattern 10012. The dialog reports through m_applied whether it applied anything.
 */
#include "host/presets/PresetTest.h"
#include "support/BitmapFile.h"

#include <set>

namespace test {
namespace {

class ModelTest : public PresetTest {
 protected:
  ModelTest() : PresetTest(L"Models") { m_chart.Select(OBJ_SERIES_RISER); }

  void PutModels(const Names& titles) const {
    for (const std::wstring& title : titles) PutFile(title + L".bmp", BitmapFile::Solid(kPureRed));
  }

  // Around the middle of a cell in view, away from the frames.
  static std::set<COLORREF> CellColors(const Picture& grid, int cell) {
    // Cells count from 0, row by row. Only the middle half in each direction is read: of a cell 40
    // pixels wide, the columns 10 to 29.
    const int width = grid.Width() / CMultiColListBox::kColumns;
    const int height = grid.Height() / CMultiColListBox::kVisibleRows;
    const int left = width * (cell % CMultiColListBox::kColumns);
    const int top = height * (cell / CMultiColListBox::kColumns);
    std::set<COLORREF> colors;
    for (int y = top + height / 4; y < top + height * 3 / 4; ++y) {
      for (int x = left + width / 4; x < left + width * 3 / 4; ++x) colors.insert(grid.At(x, y));
    }
    return colors;
  }

  short Pattern() const { return m_chart.ReadSelected(ATTR_FILL_PATTERN); }
  int Browse(const Story& story) { return Prompt(PromptModelPresetDialog, story); }
};

TEST_F(ModelTest, AppliesAShippedModelEvenWhenCancelledAfterwards) {
  m_sandbox.CopySampleData();
  EXPECT_EQ(IDCANCEL, Browse([](User& user) {
              ClickCell(user, 5);
              user.Inspect("models");
              user.Click(IDC_APPLY);
              user.Click(IDCANCEL);
            }));
  EXPECT_EQ(1, m_applied);
  // Files is sorted as the cells are, and stoi stops at the extension: "0012.bmp" gives 12, so
  // pattern 10012.
  EXPECT_EQ(10000 + std::stoi(Files().at(5)), Pattern());
}

TEST_F(ModelTest, OpensOnTheModelOfTheChartElseOnTheFirst) {
  PutModels({L"0003", L"0012", L"0012 old", L"7"});
  // OK applies the current model, so the pattern left behind tells where the dialog opened. 10007
  // would need the title 0007, for which "7" does not count, and 12 is below the patterns of
  // models; both fall back to 0003.
  for (const auto& [held, chosen] : {std::pair<short, short>{10012, 10012}, {10007, 10003}, {12, 10003}}) {
    m_chart.WriteSelected(ATTR_FILL_PATTERN, held);
    Browse([](User& user) { user.Click(IDOK); });
    EXPECT_EQ(chosen, Pattern()) << held;
  }
}

TEST_F(ModelTest, TakesTheNumberFromTheTitleAndOffersOnlyThoseThatFit) {
  constexpr short kNotOffered = 0;
  // A pattern is a short, so 22767 + 10000 = 32767 is the last that fits. 4294967297 is 2^32 + 1
  // and must not wrap round to model 1. Text and negative numbers count as 0.
  const struct {
    const wchar_t* title;
    short pattern;
  } kTitles[] = {
      {L"22767", 32767}, {L"22768", kNotOffered}, {L"4294967297", kNotOffered}, {L"abc", 10000}, {L"-5", 10000},
  };
  for (const auto& row : kTitles) {
    SCOPED_TRACE(Narrow(row.title));
    std::filesystem::remove_all(m_folder);
    PutModels({row.title});
    Browse([&](User& user) {
      ASSERT_EQ(row.pattern != kNotOffered, user.IsEnabled(IDC_APPLY));
      if (row.pattern == kNotOffered) return;
      user.Click(IDC_APPLY);
      EXPECT_EQ(row.pattern, Pattern());
    });
  }
}

// A model gives the chart nothing but its number, so one whose picture is lost is still the user's to choose.
TEST_F(ModelTest, ABitmapThatDoesNotLoadIsNamedOnceDrawsNothingAndIsApplied) {
  PutModels({L"0001"});
  PutFile(L"0002.bmp", "no bitmap");
  m_chart.WriteSelected(ATTR_FILL_PATTERN, 10002);
  const std::wstring unread = L"Unable to read the preset file\n" + (m_folder / L"0002.bmp").native();
  Browse([&](User& user) {
    EXPECT_EQ(unread, user.Answer());
    // Cleared so that 10002 can only come back through Apply.
    m_chart.WriteSelected(ATTR_FILL_PATTERN, 0);
    user.Click(IDC_APPLY);
    EXPECT_FALSE(IsMessageBox(user.Front()));
    EXPECT_EQ(10002, Pattern());
    const Picture grid = user.Look(IDC_PRESET_GRID);
    EXPECT_TRUE(CellColors(grid, 0).contains(kPureRed));
    EXPECT_EQ(1u, CellColors(grid, 1).size());
    ClickCell(user, 0);
    ClickCell(user, 1);
    user.Click(IDOK);
    EXPECT_EQ(nullptr, user.Front());
  });
  EXPECT_EQ(1, m_applied);
  EXPECT_EQ(10002, Pattern());
}

TEST_F(ModelTest, RefusesAnEmptySelection) {
  m_chart.Select(OBJ_NONE);
  // A refused dialog leaves m_applied alone, where a cancelled one sets it to 0.
  EXPECT_EQ(-1, Browse([](User& user) { EXPECT_EQ(L"The selection list must not be empty!", user.Answer()); }));
  EXPECT_EQ(kUntouched, m_applied);
}

TEST_F(ModelTest, LeavesNothingBehind) {
  PutModels({L"0001"});
  PutFile(L"0002.bmp", "no bitmap");
  // The broken bitmap takes the run through the failed load and its message too.
  ExpectNoLeak([&] {
    Browse([](User& user) {
      user.Answer();
      ClickCell(user, 1);
    });
  });
}

}  // namespace
}  // namespace test
