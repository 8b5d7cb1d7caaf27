/*
 * Checks a list box that lays its items out as a grid, both as a plain container and as a window
 * on screen. Tests of order and range call the fixture's grid directly and create no window; the
 * others hand a story to Play, which creates the window, adds items numbered from 0 and lets a
 * simulated user act on it. Since an item's colour follows from its number, one pixel tells a
 * story which item a cell shows, and so how far the view is scrolled.
 */
#include "controls/MultiColListBox.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include "mfc/DC.h"
#include "mfc/Exception.h"
#include "support/ControlHost.h"

namespace {

using test::User;

constexpr int kGrid = 101;
constexpr int kScrollBar = 1000;

// Sorts by its number, and paints itself in a colour made from it.
class CNumberedItem final : public CLBItem {
 public:
  explicit CNumberedItem(int number) : CLBItem(CString::Formatted(L"%d", number)), m_number(number) {}

  // Red fits its byte up to number 31 (248); 32 would wrap to the colour of 0, so tests that look
  // at pixels must stay below that.
  static COLORREF ColorOf(int number) { return RGB(number * 8, 200, 100); }

  // The cast is unchecked, so a grid under test may hold no other kind of item. The count is
  // static: a test that reads it has to reset it first.
  int Compare(const CLBItem& other) const override {
    ++comparisons;
    return m_number - static_cast<const CNumberedItem&>(other).m_number;
  }
  void Draw(CDC* dc, const CRect& cell) override { dc->FillSolidRect(cell, ColorOf(m_number)); }
  void Hook(INT_PTR, INT_PTR, INT_PTR) override {}

  static inline int comparisons = 0;

 private:
  int m_number;
};

class MultiColListBox : public testing::Test {
 protected:
  void Add(int number, BOOL sort = FALSE) { grid.AddItem(std::make_unique<CNumberedItem>(number), sort); }

  // The default place is 280 by 283 pixels, room for three columns of four rows: 12 items fit
  // exactly, and the 13th starts a fifth row that has to be scrolled to.
  void Play(int itemCount, const test::Story& story, const CRect& place = {10, 10, 290, 293}) {
    host.Play(
        [&] {
          host.Add(grid, kGrid, WC_STATICW, SS_NOTIFY, place);
          grid.UpdateScrollBar();
          for (int number = 0; number < itemCount; ++number) Add(number);
        },
        story);
  }

  // Joins the names without a separator, so items 1, 3 and 5 read as "135".
  CString Names() const {
    CString names;
    for (int index = 0; index < grid.GetCount(); ++index) names += grid.GetItem(index)->GetName();
    return names;
  }

  // Works for an index past the last item too, which gives a story an empty cell to click on.
  CPoint Middle(int index) const { return grid.GetCellRect(index).CenterPoint(); }

  test::ControlHost host;
  CMultiColListBox grid;
};

TEST_F(MultiColListBox, KeepsItsItemsInOrderAndItsSelectionInRange) {
  Add(5);
  Add(1);
  // The sorted add also puts the two earlier, unsorted items in order: 5, 1 and then 3 become 1,
  // 3, 5.
  Add(3, TRUE);
  EXPECT_STREQ(Names(), L"135");
  grid.ReplaceItem(0, std::make_unique<CNumberedItem>(4));
  EXPECT_STREQ(Names(), L"345");

  grid.SetCurSel(2, TRUE);
  EXPECT_THROW(grid.SetCurSel(3, TRUE), CInvalidArgException);
  EXPECT_THROW(grid.DeleteItem(-1), CInvalidArgException);
  // The selection starts on the last of three items. Each deletion at the front leaves one item
  // fewer, so it falls to 1, then 0, then -1 for an empty grid.
  for (int expected : {1, 0, -1}) {
    grid.DeleteItem(0);
    EXPECT_EQ(grid.GetCurSel(), expected);
  }
  EXPECT_EQ(grid.GetItem(0), nullptr);
}

TEST_F(MultiColListBox, AddsInOrderWithFewComparisons) {
  constexpr int kBits = 10;
  constexpr int kCount = 1 << kBits;
  CNumberedItem::comparisons = 0;
  // Falling numbers make each new item belong at the front. Halving the search range needs at most
  // 10 comparisons per item, 10240 in all, where a scan from the back would need about half a
  // million.
  for (int number = kCount; number > 0; --number) Add(number, TRUE);
  EXPECT_LE(CNumberedItem::comparisons, kCount * kBits);
  EXPECT_STREQ(Names().Left(11), L"12345678910");
}

TEST_F(MultiColListBox, SelectionFramesItsPictureAndHidesNoneOfIt) {
  Play(2, [&](User& user) {
    for (const bool focused : {false, true}) {
      if (focused) user.Focus(kGrid);
      const test::Picture grid = user.Look(kGrid);
      // Equal pixel counts for the selected and the unselected cell show that the frame covers
      // none of the picture, with or without the focus.
      EXPECT_EQ(grid.Count(CNumberedItem::ColorOf(0)), grid.Count(CNumberedItem::ColorOf(1))) << focused;
      EXPECT_GT(grid.Count(GetSysColor(COLOR_HIGHLIGHT)), 0u);
    }
  });
}

TEST_F(MultiColListBox, KeysMoveTheSelectionAndTheView) {
  // Each step starts from the state the one before it left, so their order matters. Item 12 is
  // alone in the fifth row: Down from 11 finds no item 14 below and settles on 12. Page Up first
  // scrolls from row 1 to row 0 with the selection still on 12, and only the next press, with no
  // row left to scroll, moves it to 0.
  const struct {
    UINT key;
    int selection;
    int topRow;
  } steps[] = {
      {VK_LEFT, 0, 0},  {VK_UP, 0, 0},     {VK_RIGHT, 1, 0},  {VK_RIGHT, 2, 0}, {VK_RIGHT, 2, 0},
      {VK_DOWN, 5, 0},  {VK_DOWN, 8, 0},   {VK_DOWN, 11, 0},  {VK_DOWN, 12, 1}, {VK_DOWN, 12, 1},
      {VK_LEFT, 12, 1}, {VK_RIGHT, 12, 1}, {VK_PRIOR, 12, 0}, {VK_PRIOR, 0, 0}, {VK_NEXT, 0, 1},
      {VK_NEXT, 12, 1}, {VK_HOME, 0, 0},   {VK_END, 12, 1},   {VK_UP, 9, 1},
  };
  Play(13, [&](User& user) {
    user.Focus(kGrid);
    for (const auto& step : steps) {
      SCOPED_TRACE(&step - steps);
      const int before = grid.GetCurSel();
      user.Press(step.key);
      EXPECT_EQ(grid.GetCurSel(), step.selection);
      EXPECT_EQ(grid.Item<CScrollBar>(kScrollBar).GetScrollPos(), step.topRow);
      EXPECT_EQ(host.Heard(LBN_SELCHANGE), step.selection != before);

      // A scroll may move old pixels and paint only what is new, so the picture is compared with
      // one taken after a full repaint.
      const test::Picture scrolled = user.Look(kGrid);
      user.Do([&] { grid.Invalidate(); });
      EXPECT_EQ(user.Look(kGrid), scrolled) << "scrolling left stale pixels";
    }
  });
}

TEST_F(MultiColListBox, ScrollsOnlyWhenItHasToAndReturnsToTheTopOnAChange) {
  Play(12, [&](User& user) {
    const auto firstCell = [&] { return user.Look(kGrid).At(40, 35); };
    EXPECT_FALSE(user.IsShown(kScrollBar));
    user.Do([&] { Add(12); });
    EXPECT_TRUE(user.IsShown(kScrollBar));

    // Thirteen items make five rows, four of them visible, so the last possible top row is 1.
    // Position 7 is cut to that, and the first cell shows item 3.
    user.Do([&] { grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 7)); });
    EXPECT_EQ(firstCell(), CNumberedItem::ColorOf(3));
    user.Do([&] { Add(13); });
    EXPECT_EQ(firstCell(), CNumberedItem::ColorOf(0));
  });
}

// A list filled by appending is fitted by the sort that follows, which otherwise keeps the view where it is.
TEST_F(MultiColListBox, FitsAppendedItemsWhenSorted) {
  Play(12, [&](User& user) {
    user.Do([&] {
      for (const int number : {14, 12, 13}) grid.AppendItem(std::make_unique<CNumberedItem>(number));
      grid.SortItems();
    });
    EXPECT_TRUE(user.IsShown(kScrollBar));
    EXPECT_STREQ(Names().Right(6), L"121314");

    user.Do([&] {
      // Fifteen items still make five rows, so position 1 is valid and has to survive a sort that
      // changes nothing.
      grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 1));
      grid.SortItems();
    });
    EXPECT_EQ(user.Look(kGrid).At(40, 35), CNumberedItem::ColorOf(3));
  });
}

TEST_F(MultiColListBox, TheMouseSelectsOnlyCellsThatHoldAnItem) {
  Play(7, [&](User& user) {
    user.ClickAt(grid.m_hWnd, Middle(4));
    EXPECT_EQ(grid.GetCurSel(), 4);
    // With seven items, index 7 is an empty cell in the last row. The click leaves the selection
    // at 4 but is still announced, hence two notices for two clicks.
    user.ClickAt(grid.m_hWnd, Middle(7));
    EXPECT_EQ(grid.GetCurSel(), 4);
    EXPECT_EQ(host.Heard(LBN_SELCHANGE), 2);

    // The drag ends right of the grid and above it, which is brought back to the last column of
    // the first row, item 2. Passing over several cells gives a single notice.
    user.Drag(grid.m_hWnd, Middle(3), {350, -5});
    EXPECT_EQ(grid.GetCurSel(), 2);
    EXPECT_EQ(host.Heard(LBN_SELCHANGE), 1);
    EXPECT_FALSE(grid.HasCapture());
  });
}

TEST_F(MultiColListBox, IgnoresInputWhenEmptyOrTooSmallForACell) {
  Play(0,
       [&](User& user) {
         user.Focus(kGrid);
         for (UINT key : {VK_HOME, VK_END, VK_DOWN, VK_RIGHT, VK_PRIOR, VK_NEXT}) user.Press(key);
         EXPECT_EQ(grid.GetCurSel(), -1);
         Add(0);
         Add(1);
         // The window is three pixels each way, too small for a cell, yet a click must still give
         // an index that exists.
         user.ClickAt(grid.m_hWnd, {1, 1});
         EXPECT_EQ(grid.GetCurSel(), 0);
       },
       {10, 10, 13, 13});
}

TEST_F(MultiColListBox, TellsAScreenReaderWhichItemIsSelected) {
  // Paired with CoUninitialize at the end. A failing ASSERT_EQ leaves only the inner lambda, so
  // that call is still reached.
  CoInitialize(nullptr);
  Play(3, [&](User& user) {
    user.Do([&] {
      grid.SetCurSel(2, FALSE);
      IAccessible* reader = nullptr;
      ASSERT_EQ(AccessibleObjectFromWindow(grid.m_hWnd, OBJID_CLIENT, IID_PPV_ARGS(&reader)), S_OK);
      VARIANT child{};
      BSTR description = nullptr;
      // A zeroed VARIANT is VT_EMPTY, which names no child and is refused. As VT_I4 its value 0 is
      // CHILDID_SELF, the grid itself, whose description is the selected item's name.
      EXPECT_EQ(reader->get_accDescription(child, &description), E_INVALIDARG);
      child.vt = VT_I4;
      EXPECT_EQ(reader->get_accDescription(child, &description), S_OK);
      EXPECT_STREQ(description, L"2");
      SysFreeString(description);
      reader->Release();
    });
  });
  CoUninitialize();
}

}  // namespace
