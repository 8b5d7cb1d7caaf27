#include "host/options/OptionsTest.h"

namespace {

using test::User;
using enum OptionsPageKind;

class OptionsDialog : public test::OptionsTest {};

TEST_F(OptionsDialog, TakesTheCaptionOfItsModeUnlessTheHostGivesOne) {
  ChartOptions(None, [](User& user) { EXPECT_EQ(user.Caption(), L"Chart Options"); });
  SeriesOptions(None, [](User& user) { EXPECT_EQ(user.Caption(), L"Series Options"); });
  m_caption = "";
  VisualEffects(None, [](User& user) { EXPECT_EQ(user.Caption(), L"Visualize Dialog"); });
  m_caption = "Effects";
  VisualEffects(None, [](User& user) { EXPECT_EQ(user.Caption(), L"Effects"); });
}

}  // namespace
