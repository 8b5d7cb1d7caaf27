/*
 * Opens the chart type dialog on an empty slot and checks which help topic it reports as the user
 * moves through it. One callback runs the modal dialog while the story picks each family by name
 * and then changes the tab, asking the live dialog for its topic after each step.
 */
#include "charttype/ChartTypeDialog.h"
#include "engine/Graph.h"
#include "resources/charttype/ChartTypeIds.h"
#include "support/LibraryTest.h"
#include "support/User.h"

namespace {

using HelpTopics = test::LibraryTest;

TEST_F(HelpTopics, FollowTheFamilyAndTheTab) {
  // Topics need not be unique: Bar and Column share 14027.
  const std::pair<const wchar_t*, int> families[] = {
      {L"Area", 14025},  {L"Bar", 14027},     {L"Bubble", 14087},    {L"Column", 14027},  {L"Funnel", 14149},
      {L"Gantt", 14145}, {L"Gauge", 10848},   {L"Histogram", 14088}, {L"Line", 14024},    {L"Pie", 14026},
      {L"Radar", 14154}, {L"Scatter", 14086}, {L"Stock", 14140},     {L"Surface", 14089},
  };
  CChartTypeDialog::GraphSlot slot;
  CChartTypeDialog dialog(nullptr, nullptr, &slot, TRUE, nullptr, nullptr, TRUE);
  test::Drive([&] { return static_cast<int>(dialog.DoModal()); },
              [&](test::User& user) {
                for (const auto& [family, topic] : families) {
                  user.Pick(IDC_FAMILIES, family);
                  EXPECT_EQ(dialog.GetHelpID(), topic);
                }
                // Surface is still the last family picked, yet the custom tab's own topic wins.
                user.ChooseTab(L"Custom");
                EXPECT_EQ(dialog.GetHelpID(), 14020);
              });
}

}  // namespace
