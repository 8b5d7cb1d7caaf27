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
  void Play(const std::function<void(User&)>& story) {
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

  void Hover(User& user, int index) {
    CPoint point = ItemOnScreen(index).CenterPoint();
    user.Do([&] { SetCursorPos(point.x, point.y); });
    list.ScreenToClient(&point);
    user.Do([&] { list.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); });
  }

  test::ControlHost host;
  CSListBox list;
};

TEST_F(SListBox, ShowsAClippedItemInPlaceUntilAKeyIsPressed) {
  Play([&](User& user) {
    Hover(user, kShortItem);
    const CToolTipCtrl tip(ToolTipWindow());
    EXPECT_EQ(tip.GetToolCount(), 0);

    Hover(user, kOtherLongItem);
    Hover(user, kLongItem);
    EXPECT_EQ(tip.GetToolCount(), 1);
    user.WaitUntil([&] { return tip.IsWindowVisible(); });
    EXPECT_STREQ(tip.GetWindowText(), kLongText);
    EXPECT_EQ(tip.GetWindowRect().TopLeft(), ItemOnScreen(kLongItem).TopLeft() - CSize(1, 2));

    user.Press(VK_DOWN);
    EXPECT_FALSE(tip.IsWindowVisible());
    Hover(user, kShortItem);
    EXPECT_EQ(tip.GetToolCount(), 0);
  });
}

TEST_F(SListBox, KeepsTheTipOnTheScreen) {
  Play([&](User&) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    host.SetWindowPos(nullptr, screenWidth - 130, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect tip;
    ASSERT_TRUE(list.GetTipRect(kLongItem, tip));
    EXPECT_EQ(tip.right, screenWidth);
    EXPECT_EQ(tip.top, ItemOnScreen(kLongItem).top);
  });
}

}  // namespace
