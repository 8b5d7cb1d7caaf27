// The pages that no tab of the dialog lists.
#include "gridscale/GridScaleNumQuadrantTab.h"
#include "gridscale/LabelTabs.h"
#include "resources/gridscale/GridScaleIds.h"
#include "support/PageTest.h"

namespace {

using test::User;
using UnlistedPages = test::PageTest;

// The chart stores the crossing as a whole percentage, while the page shows it as a value on the
// scale. With a scale from 1 to 11, 29 percent is 1 + 0.29 * 10 = 3.9.
TEST_F(UnlistedPages, TheQuadrantsCrossAtAWholePercentageOfTheScale) {
  m_chart.Load(L"scatter");
  m_axis = AxisKind::X;
  m_chart.Write(ATTR_X_RANGE, {RANGE_MANUAL, {}, 11, 1});
  m_chart.Write(ATTR_QUADRANT_X_PERCENT, 29);
  OpenPage<CGridScaleNumQuadrantTab>([](User& user) {
    EXPECT_EQ(user.Text(IDC_QUADRANT_CROSSING), L"3.9");
    EXPECT_FALSE(user.IsEnabled(IDC_QUADRANT_CROSSING));
  });
  // Opening the page and pressing OK must not disturb the stored percentage.
  EXPECT_EQ(m_chart.Read(ATTR_QUADRANT_X_PERCENT), 29);

  OpenPage<CGridScaleNumQuadrantTab>([](User& user) {
    const test::Picture plain = user.Look(IDC_PREVIEW);
    user.Click(IDC_QUADRANTS_SHOWN);
    const test::Picture crossed = user.Look(IDC_PREVIEW);
    EXPECT_NE(crossed, plain);
    // This is (8.58 - 1) / 10 = 75.8 percent of the scale; the fraction is dropped, so 75 is
    // stored. The field takes input only once the quadrants are shown.
    user.Type(IDC_QUADRANT_CROSSING, L"8.58");
    EXPECT_NE(user.Look(IDC_PREVIEW), crossed);
    user.Inspect("axes-quadrants");
  });
  EXPECT_EQ(m_chart.Read(ATTR_QUADRANT_X_PERCENT), 75);
  EXPECT_EQ(m_chart.Read(ATTR_QUADRANT_Y_PERCENT), 50);
}

TEST_F(UnlistedPages, TheLabelPagesOpen) {
  OpenPage<CGridScaleNumLabelTab>([](User& user) {
    EXPECT_TRUE(user.IsShown(IDC_HIDE_MINIMUM_LABEL));
    user.Inspect("axes-numeric-labels");
  });
  // This page's constructor also takes a help topic, so it needs a factory of its own instead of
  // the OpenPage that takes just a type.
  OpenPage(
      [](CWnd* host, CDrawEnv* env, CGraph* graph, CSelList*) {
        auto page = std::make_unique<CGridScaleOrdLabelTab>(host, env, graph, HID_GROUP_AXIS_LAYOUT);
        EXPECT_EQ(page->GetHelpID(), HID_GROUP_AXIS_LAYOUT);
        return page;
      },
      [](User& user) {
        EXPECT_TRUE(user.IsShown(IDC_LABEL_SKIP));
        user.Inspect("axes-ordinal-labels");
      });
}

}  // namespace
