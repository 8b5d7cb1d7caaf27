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
    EXPECT_EQ(combo.FindColor(kWhite), 15);

    user.Do([&] { combo.SelectColor(kBlue); });
    EXPECT_EQ(combo.SelectColor(kOddColor), -1);
    EXPECT_EQ(user.SelectedText(IDC_SAMPLER_COLOR_COMBO), L"Blue");
    EXPECT_GT(user.Look(IDC_SAMPLER_COLOR_COMBO).Count(kBlue), 50u);
  });
}

TEST_F(NamedColors, SortedListWithoutStringsOrdersByBrightness) {
  Run([&](User& user) {
    VColorList& list = m_dialog.colorList;
    user.Do([&] {
      for (const COLORREF color : {kWhite, kOddColor, kRed}) list.AddColor(color, L"");
    });
    EXPECT_EQ(list.FindColor(kOddColor), 0);
    EXPECT_EQ(list.FindColor(kRed), 1);
    EXPECT_EQ(list.FindColor(kWhite), 2);
    EXPECT_EQ(user.Look(IDC_SAMPLER_COLOR_LIST).Count(kRed), 16u * 2u);
  });
}

}  // namespace
