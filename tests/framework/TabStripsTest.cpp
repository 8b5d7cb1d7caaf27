/*
 * Tests a tab control whose tabs can be disabled and a vertical strip of axis tabs, both living in
 * a plain host window. Play fills the two controls and then runs a story of mouse and keyboard
 * input against them. The stories check the selection, the notifications that reached the host
 * and, where looks matter, pictures of the controls.
 */
#include <gtest/gtest.h>

#include "framework/TabCtrlEx.h"
#include "framework/TabStripsIds.h"
#include "framework/VerticalTab.h"
#include "mfc/Exception.h"
#include "mfc/ImageList.h"
#include "support/ControlHost.h"

namespace {

using test::User;

constexpr int kTabs = 101;
constexpr int kAxes = 102;
constexpr int kFirstAxisId = 10;

class TabStrips : public testing::Test {
 protected:
  // An axisCount of 0 leaves the vertical strip empty, for stories that use the horizontal tabs
  // alone. With 2, the strip gets the ids 10 and 11, the first captioned as the group axis and the
  // second as a data axis.
  void Play(int axisCount, const test::Story& story) {
    host.Play(
        [&] {
          host.Add(tabs, kTabs, WC_TABCONTROLW, 0, {40, 10, 400, 290});
          for (const wchar_t* caption : {L"Layout", L"Scales", L"Numbers", L"Grids", L"Title"}) {
            tabs.InsertItem(tabs.GetItemCount(), caption);
          }
          host.Add(axes, kAxes, WC_STATICW, 0, {17, 40, 41, 280});
          for (int index = 0; index < axisCount; ++index) {
            axes.AddTab(kFirstAxisId + index, index == 0 ? IDS_TEST_GROUP_AXIS : IDS_TEST_DATA_AXIS);
          }
        },
        story);
  }

  // The order matters: every tab is enabled first, because SetCurSel refuses a disabled one and an
  // earlier case may have left some. The disabling comes last and must not name the current tab,
  // or the selection would move on.
  void Arrange(int current, const std::vector<int>& disabled) {
    for (int index = 0; index < tabs.GetItemCount(); ++index) tabs.EnableTab(index, TRUE);
    tabs.SetCurSel(current);
    for (int index : disabled) tabs.EnableTab(index, FALSE);
  }

  // Declared before the tab control, so it is destroyed after the control that draws from it.
  CImageList images;
  test::ControlHost host;
  CTabCtrlEx tabs;
  CVerticalTab axes;
};

// Left and Up step back, Right and Down step forward. From 0 with 3 and 4 disabled, Left wraps to
// 4, passes over 4 and 3 and stops at 2.
TEST_F(TabStrips, ArrowKeysSkipDisabledTabsAndWrapAround) {
  const struct {
    int from;
    std::vector<int> disabled;
    UINT key;
    int to;
  } cases[] = {
      {1, {2}, VK_RIGHT, 3},   {3, {2, 1}, VK_UP, 0}, {0, {2}, VK_LEFT, 4},
      {0, {3, 4}, VK_LEFT, 2}, {4, {0}, VK_DOWN, 1},  {3, {4}, VK_RIGHT, 0},
  };
  Play(0, [&](User& user) {
    user.Focus(kTabs);
    for (const auto& [from, disabled, key, to] : cases) {
      Arrange(from, disabled);
      user.Press(key);
      EXPECT_EQ(tabs.GetCurSel(), to) << "from " << from;
      // Reading a count also starts it afresh, so each case expects exactly 1 rather than a
      // running total.
      EXPECT_EQ(host.Heard(TCN_SELCHANGE), 1);
    }
  });
}

TEST_F(TabStrips, ADisabledTabRefusesClicksAndJumps) {
  Play(0, [&](User& user) {
    Arrange(1, {3});
    EXPECT_EQ(tabs.SetCurSel(3), -1);
    user.ChooseTab(L"Grids");
    EXPECT_EQ(user.CurrentTab(), L"Scales");
    // The refusal comes before the host is asked, so not even the first of the two notifications
    // is sent.
    EXPECT_EQ(host.Heard(TCN_SELCHANGING), 0);

    user.ChooseTab(L"Title");
    EXPECT_EQ(user.CurrentTab(), L"Title");
    EXPECT_EQ(host.Heard(TCN_SELCHANGING), 1);
    EXPECT_EQ(host.Heard(TCN_SELCHANGE), 1);
  });
}

TEST_F(TabStrips, DisablingTheCurrentTabMovesOnUnlessItIsTheLastOneLeft) {
  Play(0, [&](User&) {
    Arrange(4, {0, 2, 3});
    EXPECT_TRUE(tabs.EnableTab(4, FALSE));
    // The search runs forward from 4 and wraps: 0 is disabled, so 1 is next. That leaves 1 as the
    // only enabled tab, which is why disabling it fails below.
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(host.Heard(TCN_SELCHANGE), 1);

    EXPECT_FALSE(tabs.EnableTab(1, FALSE));
    EXPECT_TRUE(tabs.IsTabEnabled(1));
    // Five tabs have the indexes 0 to 4, so 5 is out of range.
    EXPECT_FALSE(tabs.EnableTab(5, TRUE));
  });
}

TEST_F(TabStrips, OnlyOwnerDrawingShowsThatATabIsDisabled) {
  Play(3, [&](User& user) {
    const auto lookWith = [&](BOOL enabled) {
      user.Do([&] { tabs.EnableTab(2, enabled); });
      return user.Look(kTabs);
    };
    EXPECT_EQ(lookWith(TRUE), lookWith(FALSE));

    const HICON icon = LoadIconW(nullptr, IDI_INFORMATION);
    // Without an image list there is nowhere to put the icon. Later calls return the image's
    // index, not the tab's: tab 2 gets image 1.
    EXPECT_EQ(tabs.AddTabIcon(0, icon), -1);
    images.Create(14, 14, ILC_COLOR32 | ILC_MASK, 0, 1);
    tabs.SetImageList(images);
    EXPECT_EQ(tabs.AddTabIcon(0, icon), 0);
    EXPECT_EQ(tabs.AddTabIcon(2, icon), 1);
    tabs.SetOwnerDraw();
    EXPECT_NE(lookWith(TRUE), lookWith(FALSE));
  });
}

TEST_F(TabStrips, VerticalTabsFollowMouseAndArrowsUpToEitherEnd) {
  Play(2, [&](User& user) {
    user.ClickAt(axes.m_hWnd, axes.GetTabRect(1).CenterPoint());
    user.ClickAt(axes.m_hWnd, axes.GetTabRect(1).CenterPoint());
    // This point hits no tab. Of the three clicks and the key press, only the first click changes
    // the selection, hence the single notification.
    user.ClickAt(axes.m_hWnd, {5, 1});
    user.Press(VK_UP);
    EXPECT_EQ(axes.GetCurSelID(), kFirstAxisId + 1);
    EXPECT_EQ(host.Heard(TCN_SELCHANGE), 1);
    const test::Picture upper = user.Look(kAxes);

    // The first tab is at the bottom, so Down goes from index 1 to 0 and the second press has
    // nowhere left to go.
    user.Press(VK_DOWN);
    user.Press(VK_DOWN);
    EXPECT_EQ(axes.GetCurSelID(), kFirstAxisId);
    EXPECT_EQ(host.Heard(TCN_SELCHANGE), 1);
    EXPECT_NE(user.Look(kAxes), upper);

    // No tab has the id 0, so nothing is selected afterwards; asking for the current id then
    // throws, and an arrow key starts at the first tab.
    user.Do([&] { axes.SetCurSelID(0); });
    EXPECT_THROW(axes.GetCurSelID(), CInvalidArgException);
    user.Press(VK_UP);
    EXPECT_EQ(axes.GetCurSelID(), kFirstAxisId);
  });
}

TEST_F(TabStrips, TooManyVerticalTabsOverlapAndAllStayWithinReach) {
  constexpr int kCount = 5;
  Play(kCount, [&](User& user) {
    EXPECT_EQ(axes.GetTabRect(kCount - 1).top, 0);
    for (int index = kCount - 1; index >= 0; --index) {
      // Aims near the top left corner, since the middle of a tab may lie under its neighbour when
      // they overlap.
      user.ClickAt(axes.m_hWnd, axes.GetTabRect(index).TopLeft() + CSize(10, 5));
      EXPECT_EQ(axes.GetCurSel(), index);
    }
  });
}

}  // namespace
