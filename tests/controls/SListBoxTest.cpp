#include "controls/SListBox.h"

#include <gtest/gtest.h>

#include "support/ControlHost.h"
#include "support/Windows.h"

namespace {

using test::User;

constexpr int kList = 101;
constexpr int kShortItem = 0;
constexpr int kLongItem = 1;
constexpr int kOtherLongItem = 2;
constexpr wchar_t kLongText[] = L"Research & development, northern region";

HWND ToolTipWindow() {
  for (HWND window : test::ThreadWindows()) {
    if (test::WindowClass(window) == TOOLTIPS_CLASSW) return window;
  }
  return nullptr;
}

class SListBox : public testing::Test {
 protected:
  void Play(const test::Story& story) {
    host.Play(
        [this] {
          host.Add(list, kList, WC_LISTBOXW, WS_BORDER | WS_HSCROLL, {10, 10, 110, 110});
          for (const wchar_t* text : {L"Sales", kLongText, kLongText}) list.AddString(text);
        },
        story);
  }

  CRect ItemOnScreen(int index) {
    CRect item;
    list.GetItemRect(index, item);
    list.ClientToScreen(item);
    return item;
  }

  // Offers the list a mouse move over an item, as the message loop would.
  void MoveOver(int index) {
    const CPoint onScreen = ItemOnScreen(index).CenterPoint();
    CPoint point = onScreen;
    list.ScreenToClient(&point);
    MSG move{list.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y), GetTickCount(), onScreen};
    list.PreTranslateMessage(&move);
  }

  // Rests the mouse on an item until its tip shows.
  HWND ShowTip(User& user, int index) {
    const CPoint middle = ItemOnScreen(index).CenterPoint();
    user.WaitUntil([&] {
      // Checked each time, because the display may report an earlier position of the cursor late.
      if (CPoint cursor; GetCursorPos(&cursor) && cursor != middle) {
        // Windows moves the display's cursor only to a point other than the last it was given, which the display may
        // have left since: a step aside first.
        SetCursorPos(middle.x + 1, middle.y);
        SetCursorPos(middle.x, middle.y);
        MoveOver(index);
      }
      return IsWindowVisible(ToolTipWindow());
    });
    return ToolTipWindow();
  }

  // Clicks the tip where it covers the middle of its item.
  HWND ClickOnTip(User& user, int index) {
    const HWND tip = ShowTip(user, index);
    CPoint point = ItemOnScreen(index).CenterPoint();
    ScreenToClient(tip, &point);
    user.ClickAt(tip, point);
    return tip;
  }

  test::ControlHost host;
  CSListBox list;
};

TEST_F(SListBox, HasAToolOnlyForTheClippedItemUnderTheMouse) {
  Play([&](User&) {
    for (int item : {kShortItem, kOtherLongItem, kLongItem, kLongItem, kShortItem}) {
      MoveOver(item);
      EXPECT_EQ(CToolTipCtrl(ToolTipWindow()).GetToolCount(), item == kShortItem ? 0 : 1);
    }
  });
}

TEST_F(SListBox, ShowsAClippedItemInPlaceUntilAKeyIsPressed) {
  Play([&](User& user) {
    const CWnd tip(ShowTip(user, kLongItem));
    EXPECT_STREQ(tip.GetWindowText(), kLongText);
    EXPECT_EQ(tip.GetWindowRect().TopLeft(), ItemOnScreen(kLongItem).TopLeft() - CSize(1, 2));

    user.Press(VK_DOWN);
    EXPECT_FALSE(tip.IsWindowVisible());
  });
}

// As a system delivers it that lets no click through a transparent tip.
TEST_F(SListBox, AClickOnTheTipChoosesTheItemBeneath) {
  Play([&](User& user) {
    const HWND tip = ClickOnTip(user, kOtherLongItem);
    EXPECT_EQ(list.GetCurSel(), kOtherLongItem);
    EXPECT_FALSE(IsWindowVisible(tip));
  });
}

// A click puts the tip away while the mouse stays on the item; it shows again once the mouse has left and come back, so
// that a list with one long item can be read again.
TEST_F(SListBox, ShowsTheTipAgainWhenTheMouseReturnsAfterAClick) {
  Play([&](User& user) {
    const HWND tip = ClickOnTip(user, kLongItem);
    ASSERT_FALSE(IsWindowVisible(tip));

    const CPoint outside(list.GetWindowRect().right + 10, ItemOnScreen(kLongItem).CenterPoint().y);
    user.Do([&] { SetCursorPos(outside.x, outside.y); });
    // Windows tells a window that the mouse has left it within one hover time.
    UINT hoverTime = 0;
    SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &hoverTime, 0);
    const DWORD moved = GetTickCount();
    user.WaitUntil([&] { return GetTickCount() - moved > 2 * hoverTime; });
    EXPECT_TRUE(IsWindowVisible(ShowTip(user, kLongItem)));
  });
}

TEST_F(SListBox, KeepsTheTipOnTheScreen) {
  Play([&](User& user) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    host.SetWindowPos(nullptr, screenWidth - 130, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect tip;
    ASSERT_TRUE(list.GetTipRect(kLongItem, tip));
    EXPECT_EQ(tip.right, screenWidth);
    EXPECT_EQ(tip.top, ItemOnScreen(kLongItem).top);
    EXPECT_EQ(CWnd(ShowTip(user, kLongItem)).GetWindowRect().right, screenWidth) << "the tip's frame passes its text";
  });
}

}  // namespace
