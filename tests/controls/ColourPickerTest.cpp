/*
 * Works the colour picker button and its popup through the mouse and the keyboard. A story opens
 * the popup, chooses or cancels, and then compares the messages that the host received with the
 * colour that the picker holds. Colours merely passed by the cursor send messages too, so most
 * checks filter those out and look at how the popup ended.
 */
#include "Sampler.h"
#include "controls/ColourPopup.h"

namespace {

using test::User;

// The picker starts out pure red, so choosing this cell changes nothing.
constexpr CColourPopup::Cell kRedCell{0, 5};
constexpr CColourPopup::Cell kBlueCell{0, 13};

class ColourPicker : public SamplerTest {
 protected:
  static CColourPopup& Popup(const User& user) {
    if (auto* popup = Front<CColourPopup>(user)) return *popup;
    throw std::runtime_error("no popup");
  }

  // Opens the popup by keyboard, with F4 or, where a test asks for it, the down arrow. The opening
  // messages are dropped here, so that a later Endings() sees only what came after.
  CColourPopup& Open(User& user, UINT key = VK_F4) {
    user.Focus(IDC_SAMPLER_PICKER);
    user.Press(key);
    m_dialog.TakeMessages();
    return Popup(user);
  }

  // Without those for the colours that the cursor passed.
  Messages Endings() {
    Messages messages = m_dialog.TakeMessages();
    std::erase(messages, WM_PICKER_SELCHANGE);
    return messages;
  }
};

TEST_F(ColourPicker, OutlastsTheOpeningClickAndReportsANewColour) {
  Run([&](User& user) {
    user.ClickAt(m_dialog.picker.m_hWnd, {5, 5});
    EXPECT_EQ(m_dialog.TakeMessages(), Messages{WM_PICKER_DROPDOWN});
    EXPECT_FALSE(m_dialog.picker.GetDroppedState());
    EXPECT_TRUE(Popup(user).HasCapture());
    user.Inspect("picker-popup");

    ClickCell(user, Popup(user), kBlueCell);
    // The change is reported first, then the closing, then that the choice was accepted.
    EXPECT_EQ(Endings(), (Messages{WM_PICKER_COLORCHANGED, WM_PICKER_CLOSEUP, WM_PICKER_SELENDOK}));
    EXPECT_EQ(m_dialog.changedTo, (PickerColorStruct{test::kPureBlue, FALSE}));
    EXPECT_EQ(m_dialog.last[WM_PICKER_COLORCHANGED].second, IDC_SAMPLER_PICKER);
    EXPECT_GT(user.Look(IDC_SAMPLER_PICKER).Count(test::kPureBlue), 500u);
    EXPECT_TRUE(m_dialog.picker.HasFocus());
    user.Click(IDOK);
  });
  // Read after the dialog has ended, since OK is what carries the colour into this member.
  EXPECT_EQ(m_dialog.pickerColour.colour, test::kPureBlue);
}

// Cancelling the colour dialog behind the More cell still ends the popup with WM_PICKER_SELENDOK.
// What tells it from a real choice is that WM_PICKER_COLORCHANGED does not come.
TEST_F(ColourPicker, ReportsNoChangeForTheSameColourOrACancelledDialog) {
  Run([&](User& user) {
    ClickCell(user, Open(user), kRedCell);
    EXPECT_EQ(Endings(), (Messages{WM_PICKER_CLOSEUP, WM_PICKER_SELENDOK}));

    ClickCell(user, Open(user), CColourPopup::kMoreCell);
    user.Click(IDCANCEL);
    EXPECT_EQ(Endings(), (Messages{WM_PICKER_CLOSEUP, WM_PICKER_SELENDOK}));
  });
}

TEST_F(ColourPicker, CancellingRestoresATrackedColour) {
  const std::pair<const char*, test::Story> ways[] = {
      {"escape", [](User& user) { user.Press(VK_ESCAPE); }},
      {"click outside",
       [](User& user) {
         user.ClickAt(user.Front(), {-20, -20});
       }},
      {"another window", [&](User& user) { user.Do([&] { SetActiveWindow(m_dialog.m_hWnd); }); }},
  };
  // With tracking on, the picker takes each colour that the cursor reaches, so cancelling has
  // something to undo.
  m_dialog.picker.SetTrackSelection(true);
  Run([&](User& user) {
    for (const auto& [name, cancel] : ways) {
      SCOPED_TRACE(name);
      Open(user, VK_DOWN);
      user.Press(VK_RIGHT);
      // Proves that the arrow already changed the picker; without this the check for red below
      // would pass even if nothing had been tracked.
      EXPECT_NE(m_dialog.picker.GetColour().colour, test::kPureRed);
      cancel(user);
      EXPECT_EQ(Endings(), (Messages{WM_PICKER_CLOSEUP, WM_PICKER_SELENDCANCEL}));
      EXPECT_EQ(m_dialog.picker.GetColour().colour, test::kPureRed);
      EXPECT_EQ(user.Front(), m_dialog.m_hWnd);
    }
  });
}

TEST_F(ColourPicker, ArrowsWrapWithinARowAndPassThroughMore) {
  const std::pair<std::vector<UINT>, COLORREF> walks[] = {
      {{VK_RIGHT, VK_LEFT}, RGB(0xFF, 0x00, 0xFF)},
      {{VK_LEFT, VK_RIGHT}, RGB(0xFF, 0xD0, 0xD0)},
      {{VK_LEFT, VK_DOWN, VK_DOWN}, RGB(0, 0, 0)},
      {{VK_DOWN, VK_UP, VK_UP, VK_UP}, RGB(0xFF, 0xAB, 0xAB)},
  };
  Run([&](User& user) {
    // The walks share one dialog, so each opens with the colour that the one before it chose.
    for (const auto& [keys, colour] : walks) {
      Open(user);
      for (const UINT key : keys) user.Press(key);
      user.Press(VK_RETURN);
      EXPECT_EQ(m_dialog.picker.GetColour().colour, colour);
    }
  });
}

TEST_F(ColourPicker, TransparentKeepsTheColourAndMoreEndsIt) {
  Run([&](User& user) {
    ClickCell(user, Open(user), CColourPopup::kTransparentCell);
    // Transparent is a flag beside the colour: red is kept in the structure but no longer painted.
    EXPECT_EQ(m_dialog.changedTo, (PickerColorStruct{test::kPureRed, TRUE}));
    EXPECT_EQ(user.Look(IDC_SAMPLER_PICKER).Count(test::kPureRed), 0u);

    ClickCell(user, Open(user), CColourPopup::kMoreCell);
    MixColor(user, kOddColor);
    EXPECT_EQ(m_dialog.changedTo, (PickerColorStruct{kOddColor, FALSE}));

    m_dialog.picker.SetAllowTransparent(false);
    // Without the option the cell is gone from a newly opened popup and reports an empty
    // rectangle.
    EXPECT_TRUE(Open(user).GetCellRect(CColourPopup::kTransparentCell).IsRectEmpty());
  });
}

TEST_F(ColourPicker, TextModeEditsOnlyTheTextColour) {
  m_dialog.picker.SetColour({kOddColor, FALSE});
  // kNoColour does not replace the colour set just before it, as the last check shows.
  m_dialog.picker.SetColour({CColourPicker::kNoColour, FALSE});
  m_dialog.picker.SetMode(CColourPicker::Mode::Text);
  Run([&](User& user) { ClickCell(user, Open(user), kBlueCell); });
  EXPECT_EQ(m_dialog.picker.GetTextColour().colour, test::kPureBlue);
  EXPECT_EQ(m_dialog.picker.GetColour().colour, kOddColor);
}

TEST_F(ColourPicker, OpensAboveItselfAtTheBottomOfTheScreen) {
  Run([&](User& user) {
    MoveIntoCorner(user, m_dialog.picker);
    const CRect picker = m_dialog.picker.GetWindowRect();
    // The popup's lower right corner meets the picker's upper right one.
    EXPECT_EQ(Open(user).GetWindowRect().BottomRight(), CPoint(picker.right, picker.top));
  });
}

}  // namespace
