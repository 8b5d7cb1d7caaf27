/*
 * Checks the label by counting pixels of a known colour in its picture, as it has no other sign of
 * what it painted. The setters return the label and can be chained; the flashing test waits for a
 * state to appear rather than for a fixed time.
 */
#include "Sampler.h"

namespace {

using test::User;
using Label = SamplerTest;

TEST_F(Label, PaintsInItsOwnColoursAndFont) {
  Run([&](User& user) {
    // A font name of 40 characters is longer than the 32 that a LOGFONT holds, and the label must
    // still paint.
    user.Do(
        [&] { m_dialog.label.SetBkColor(kOddColor).SetTextColor(test::kPureWhite).SetFontName(CString(L'x', 40)); });
    const std::size_t background = user.Look(IDC_SAMPLER_LABEL).Count(kOddColor);
    EXPECT_GT(background, 2000u);

    user.Do([&] { m_dialog.label.SetFontName(L"Arial").SetFontSize(18).SetFontBold(TRUE).SetSunken(TRUE); });
    // Larger, bold text and a sunken edge cover more of the background.
    EXPECT_LT(user.Look(IDC_SAMPLER_LABEL).Count(kOddColor), background);
    EXPECT_GT(user.Look(IDC_SAMPLER_LABEL).Count(test::kPureWhite), 50u);
  });
}

TEST_F(Label, FlashesAndComesToRestAsItWas) {
  Run([&](User& user) {
    user.Do([&] { m_dialog.label.SetBkColor(kOddColor).FlashText(TRUE); });
    user.WaitUntil([&] { return user.Text(IDC_SAMPLER_LABEL).empty(); });

    user.Do([&] { m_dialog.label.FlashBackground(TRUE); });
    // Starting the other kind of flashing brings back the text that was blanked.
    EXPECT_EQ(user.Text(IDC_SAMPLER_LABEL), L"Label");
    const auto showsOwnColor = [&] { return user.Look(IDC_SAMPLER_LABEL).Count(kOddColor) > 0; };
    // Seen once with and once without its colour, so it really alternates.
    user.WaitUntil(showsOwnColor);
    user.WaitUntil([&] { return !showsOwnColor(); });

    user.Do([&] { m_dialog.label.FlashBackground(FALSE); });
    EXPECT_TRUE(showsOwnColor());
  });
}

}  // namespace
