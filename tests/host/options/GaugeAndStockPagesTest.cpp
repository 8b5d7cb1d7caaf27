/*
 * Checks that the gauge and stock pages of the chart options write what a user enters and leave
 * the rest of the chart as it was. The fixtures load a gauge or a stock chart, and a test sets
 * further attributes before it opens the page. Input is played inside the ChartOptions callback,
 * with the preview compared around single steps, and the chart is read after the call has
 * returned.
 */
#include "host/options/OptionsTest.h"
#include "resources/options/GaugeIds.h"
#include "resources/options/StockIds.h"

namespace {

using test::User;
using enum OptionsPageKind;

class GaugePages : public test::OptionsTest {
 protected:
  GaugePages() { m_chart.Load(L"gauge"); }
};

TEST_F(GaugePages, TheAppearancePageShapesTheDial) {
  ChartOptions(GaugeGeneral, [](User& user) {
    user.Inspect("gauge");
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_START_ANGLE_SLIDER, 270); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(IDC_STOP_ANGLE_EDIT, L"90"); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_DIAL_THICKNESS_SLIDER, 7); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_GAUGES_PER_ROW_SLIDER, 1); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(IDC_BEVELED_FRAME); }));
  });
  const GaugeInfo gauge = m_chart.Read(ATTR_GAUGE);
  EXPECT_EQ(gauge.startAngle, 270);
  EXPECT_EQ(gauge.stopAngle, 90);
  // The slider counts in steps of 20 units, so position 7 is stored as 140.
  EXPECT_EQ(gauge.thickness, 140);
}

TEST_F(GaugePages, ABandKeepsItsValuesWhileItIsOff) {
  constexpr int kBand = 2;
  ChartOptions(GaugeBands, [](User& user) {
    // The band is switched on first because its minimum and maximum are disabled while it is off.
    // Control ids run in step with the bands array, so IDC_BAND + 2 belongs to bands[2].
    user.Tick(IDC_BAND + kBand);
    user.Type(IDC_BAND_MINIMUM + kBand, L"12.5");
    // 1e999 is too large for a double. The field must still accept the 60 typed after it, and that
    // is the value expected in the chart.
    user.Type(IDC_BAND_MAXIMUM + kBand, L"1e999");
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(IDC_BAND_MAXIMUM + kBand, L"60"); }));
    user.Inspect("gauge-bands");
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(IDC_BAND + kBand); }));
    EXPECT_FALSE(user.IsEnabled(IDC_BAND_MINIMUM + kBand));
    EXPECT_FALSE(user.IsEnabled(IDC_BAND_MAXIMUM + kBand));
  });
  const GaugeBand band = m_chart.Read(ATTR_GAUGE).bands[kBand];
  EXPECT_FALSE(band.on);
  EXPECT_EQ(band.start, 12.5);
  EXPECT_EQ(band.end, 60);
}

TEST_F(GaugePages, ShowingABandDoesNotRoundIt) {
  GaugeInfo gauge = m_chart.Read(ATTR_GAUGE);
  // A third has no exact decimal text: the field shows 0.33333333, and storing that would change
  // the value. The exact comparison at the end proves that closing the page did not read the
  // untouched field back into the chart.
  gauge.bands[4] = {true, {}, 1.0 / 3, 50};
  m_chart.Write(ATTR_GAUGE, gauge);
  ChartOptions(GaugeBands, [](User& user) {
    EXPECT_TRUE(user.IsTicked(IDC_BAND + 4));
    EXPECT_EQ(user.Text(IDC_BAND_MINIMUM + 4), L"0.33333333");
    EXPECT_EQ(user.Text(IDC_BAND_MAXIMUM + 4), L"50");
  });
  EXPECT_EQ(m_chart.Read(ATTR_GAUGE).bands[4].start, 1.0 / 3);
}

class StockPage : public test::OptionsTest {
 protected:
  StockPage() { m_chart.Load(L"stock"); }
};

TEST_F(StockPage, ValuesCanBeRaisedAndTyped) {
  // Known starting values make the steps below real changes, since setting a control to what it
  // already holds would leave the preview alone.
  m_chart.Write(ATTR_STOCK_GAP_WIDTH, 0);
  m_chart.Write(ATTR_STOCK_TICK_LENGTH, 150);
  ChartOptions(StockGeneral, [](User& user) {
    user.Inspect("stock");
    EXPECT_EQ(user.Position(IDC_TICK_LENGTH_SLIDER), 150);
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_STOCK_GAP_SLIDER, 40); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(IDC_TICK_LENGTH_EDIT, L"60"); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_TICK_HEIGHT_SLIDER, 100); }));
    user.Focus(IDC_TICK_LENGTH_EDIT);
    // The arrow key adds one to the 60 typed before, and the slider has to follow the edit field
    // to 61.
    user.Press(VK_UP);
    EXPECT_EQ(user.Position(IDC_TICK_LENGTH_SLIDER), 61);
  });
  EXPECT_EQ(m_chart.Read(ATTR_STOCK_GAP_WIDTH), 40);
  EXPECT_EQ(m_chart.Read(ATTR_STOCK_TICK_LENGTH), 61);
  EXPECT_EQ(m_chart.Read(ATTR_STOCK_TICK_HEIGHT), 100);
}

TEST_F(StockPage, TheCloseTickNeedsClosingPrices) {
  m_chart.Write(ATTR_DATA_VARIANT, VARIANT_STOCK_HIGH_LOW);
  ChartOptions(StockGeneral, [](User& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_SHOW_CLOSE_TICK));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(IDC_STOCK_OPEN_HIGH_LOW_CLOSE); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(IDC_SHOW_CLOSE_TICK); }));
    // This variant has no closing price either, so the tick that was just switched on must be
    // cleared in the chart as well as disabled on the page.
    user.Click(IDC_STOCK_HIGH_LOW_OPEN);
    EXPECT_FALSE(user.IsEnabled(IDC_SHOW_CLOSE_TICK));
  });
  EXPECT_EQ(m_chart.Read(ATTR_STOCK_CLOSE_TICK_SHOWN), 0);
  EXPECT_EQ(m_chart.Read(ATTR_DATA_VARIANT), VARIANT_STOCK_HIGH_LOW_OPEN);
}

TEST_F(StockPage, TheCloseTickLeavesTheChartTypeAlone) {
  m_chart.Load(L"candle");
  // The variant with volume has to survive a click on an unrelated box, so closing the page must
  // not derive the variant or the chart type anew from the radios.
  m_chart.Write(ATTR_DATA_VARIANT, VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE_VOLUME);
  ChartOptions(StockGeneral, [](User& user) { user.Click(IDC_SHOW_CLOSE_TICK); });
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).minor, MINOR_STOCK_CANDLE);
  EXPECT_EQ(m_chart.Read(ATTR_DATA_VARIANT), VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE_VOLUME);
}

TEST_F(StockPage, APriceRadioKeepsTheLookThatThePageHasNoControlFor) {
  for (const ChartMinor look : {MINOR_STOCK, MINOR_STOCK_DUAL, MINOR_STOCK_CANDLE}) {
    SCOPED_TRACE(look);
    m_chart.Write(ATTR_CHART_TYPE, {MAJOR_SPECIAL, look});
    // The variant is set back on every pass, otherwise the radio would already be chosen for the
    // second look and the click would change nothing.
    m_chart.Write(ATTR_DATA_VARIANT, VARIANT_STOCK_HIGH_LOW);
    ChartOptions(StockGeneral,
                 [](User& user) { EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(IDC_STOCK_HIGH_LOW_CLOSE); })); });
    EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).minor, look);
    EXPECT_EQ(m_chart.Read(ATTR_DATA_VARIANT), VARIANT_STOCK_HIGH_LOW_CLOSE);
  }
}

}  // namespace
