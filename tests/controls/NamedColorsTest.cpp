/*
 * Runs the sampler dialog and checks how its colour combo and colour list look colours up, select
 * them and order them.
 */
#include "Sampler.h"

namespace {

using test::User;
using NamedColors = SamplerTest;

TEST_F(NamedColors, ComboFindsAndShowsTheFirstEntryOfAColour) {
  Run([&](User& user) {
    VColorCombo& combo = m_dialog.colorCombo;
    user.Do([&] { combo.AddStandardColors(); });
    EXPECT_EQ(combo.GetCount(), 17);
    EXPECT_EQ(combo.GetText(1), L"Maroon");
    EXPECT_EQ(combo.FindColor(test::kPureWhite), 15);

    user.Do([&] { combo.SelectColor(test::kPureBlue); });
    // A colour that is not in the combo gives -1 and leaves the earlier choice, blue, selected.
    EXPECT_EQ(combo.SelectColor(kOddColor), -1);
    EXPECT_EQ(user.SelectedText(IDC_SAMPLER_COLOR_COMBO), L"Blue");
    EXPECT_GT(user.Look(IDC_SAMPLER_COLOR_COMBO).Count(test::kPureBlue), 50u);
  });
}

TEST_F(NamedColors, SortedListWithoutStringsOrdersByBrightness) {
  Run([&](User& user) {
    VColorList& list = m_dialog.colorList;
    user.Do([&] {
      for (const COLORREF color : {test::kPureWhite, kOddColor, test::kPureRed}) list.AddColor(color, L"");
    });
    // Added as white, odd, red, the colours are found from dark to bright: the odd one at 0, red
    // at 1, white at 2.
    EXPECT_EQ(list.FindColor(kOddColor), 0);
    EXPECT_EQ(list.FindColor(test::kPureRed), 1);
    EXPECT_EQ(list.FindColor(test::kPureWhite), 2);
    EXPECT_EQ(user.Look(IDC_SAMPLER_COLOR_LIST).Count(test::kPureRed), 16u * 2u);
  });
}

}  // namespace
