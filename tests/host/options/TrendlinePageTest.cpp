/*
 * Tests the trendline page of the series dialog. The fixture selects a riser of series 0, Give
 * sets up attributes on a series, Open plays a story and ends with OK, and Of reads the stored
 * result. A trend type is a flag of its own on the series, so the tests check that a new type
 * clears the last one. They also cover the limits that the number of groups sets for order and
 * period, and that series other than the one edited keep their trendlines.
 */
#include "demo/Attributes.h"
#include "host/options/OptionsTest.h"
#include "resources/options/TrendlineIds.h"

namespace {

using test::User;

class TrendlinePage : public test::OptionsTest {
 protected:
  // The page edits the selected series, so without this it would have nothing to work on.
  TrendlinePage() { AddToSelection(OBJ_SERIES_RISER, 0, 0); }

  void Open(const Story& story) { SeriesOptions(OptionsPageKind::SeriesTrendline, story); }
  // Trend attributes belong to the series; the riser of group 0 serves to reach them.
  short Of(short series, Attr<short> attribute) const { return m_chart.Read(OBJ_SERIES_RISER, series, 0, attribute); }
  void Give(short series, Attr<short> attribute, short value) {
    demo::Set(m_chart.graph, OBJ_SERIES_RISER, attribute, value, series);
  }
};

TEST_F(TrendlinePage, SwitchingOnStartsWithALinearTrendOfTheSelectedSeries) {
  // A known label makes the automatic name predictable: the type followed by the series in
  // brackets.
  SetGraphSeriesLabel(m_chart.graph, 0, L"Sales");
  Open([](User& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_TREND_TYPE));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(IDC_SHOW_TRENDLINES); }));
    EXPECT_EQ(user.Text(IDC_TREND_AUTOMATIC_NAME), L"Linear (Sales)");
    for (const int check : {IDC_TREND_EQUATION, IDC_TREND_COEFFICIENTS, IDC_TREND_SERIES_COLOR}) {
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(check); })) << check;
    }
    user.Inspect("trendline");
  });
  for (const auto flag :
       {ATTR_TREND_LINEAR, ATTR_TREND_EQUATION_SHOWN, ATTR_TREND_COEFFICIENTS_SHOWN, ATTR_TREND_SERIES_COLOR}) {
    EXPECT_EQ(Of(0, flag), 1);
    // Series 1 is not selected and must stay without a trendline.
    EXPECT_EQ(Of(1, flag), 0);
  }

  // The box is ticked when the page opens again, so the same click now switches the trendline off.
  Open([](User& user) { user.Click(IDC_SHOW_TRENDLINES); });
  EXPECT_EQ(Of(0, ATTR_TREND_LINEAR), 0);
}

TEST_F(TrendlinePage, TheNameIsThatOfTheSeriesAsTheChartShowsIt) {
  // With the series reversed, the selected place shows another series, and the automatic name has
  // to follow what the chart shows.
  m_chart.Write(ATTR_REVERSE_SERIES, TRUE);
  Open([](User& user) {
    user.Click(IDC_SHOW_TRENDLINES);
    EXPECT_EQ(user.Text(IDC_TREND_AUTOMATIC_NAME), L"Linear (West)");
  });
}

TEST_F(TrendlinePage, RadarsAndGaugesDrawEachTypeAndItsEquation) {
  const std::pair<const wchar_t*, short> charts[] = {{L"radar", OBJ_SERIES_MARKER}, {L"gauge", OBJ_GAUGE_NEEDLE}};
  for (const auto& [chart, selected] : charts) {
    SCOPED_TRACE(test::Narrow(chart));
    m_chart.Load(chart);
    // Neither chart is selected by its risers: a radar has markers and a gauge has needles. This
    // also replaces the selection made by the constructor, which belonged to the chart loaded
    // before.
    m_chart.Select(selected);
    Open([&](User& user) {
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(IDC_SHOW_TRENDLINES); }));
      for (const int check : {IDC_TREND_EQUATION, IDC_TREND_COEFFICIENTS, IDC_TREND_SERIES_COLOR}) {
        EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(check); })) << check;
      }
      user.Inspect("trendline-" + test::Narrow(chart));
      for (const std::wstring& type : user.Items(IDC_TREND_TYPE)) {
        // Picking the type that is already chosen would leave the preview as it is, so it is
        // passed over.
        if (type == user.SelectedText(IDC_TREND_TYPE)) continue;
        EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_TREND_TYPE, type); })) << test::Narrow(type);
      }
    });
  }
}

TEST_F(TrendlinePage, EachTypeReplacesTheLastAndEnablesWhatItUses) {
  const std::pair<const wchar_t*, Attr<short>> types[] = {
      {L"Logarithmic", ATTR_TREND_LOGARITHMIC},
      {L"Polynomial", ATTR_TREND_POLYNOMIAL},
      {L"Exponential", ATTR_TREND_EXPONENTIAL},
      {L"Moving Average", ATTR_TREND_MOVING_AVERAGE},
  };
  // Holds the type that the next pass should find cleared. The first pass replaces the linear
  // trend set here.
  Attr<short> last = ATTR_TREND_LINEAR;
  Give(0, last, true);
  for (const auto& [name, flag] : types) {
    Open([&](User& user) { EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_TREND_TYPE, name); })); });
    EXPECT_EQ(Of(0, flag), 1);
    // Exchange hands back the previous type and stores the new one. In the first pass this checks
    // that linear is off and leaves logarithmic to be checked in the second.
    EXPECT_EQ(Of(0, std::exchange(last, flag)), 0);
    // Opened again, so the list and the enabled boxes come from the stored flag and not from the
    // pick just made.
    Open([&](User& user) {
      EXPECT_EQ(user.SelectedText(IDC_TREND_TYPE), name);
      EXPECT_EQ(user.IsEnabled(IDC_TREND_ORDER), flag.id == ATTR_TREND_POLYNOMIAL.id);
      EXPECT_EQ(user.IsEnabled(IDC_TREND_PERIOD), flag.id == ATTR_TREND_MOVING_AVERAGE.id);
      // The two are opposites: a moving average has a period but no equation, and the other types
      // have an equation but no period.
      EXPECT_NE(user.IsEnabled(IDC_TREND_EQUATION), user.IsEnabled(IDC_TREND_PERIOD));
    });
  }
}

TEST_F(TrendlinePage, TheOrderAndThePeriodStayWithinWhatFourGroupsAllow) {
  Give(0, ATTR_TREND_POLYNOMIAL, true);
  // An order of 0 is below the lowest allowed. The page shows 2 instead, and OK stores it although
  // nobody typed anything.
  Give(0, ATTR_TREND_ORDER, 0);
  Open([](User& user) { EXPECT_EQ(user.Text(IDC_TREND_ORDER), L"2"); });
  EXPECT_EQ(Of(0, ATTR_TREND_ORDER), 2);

  Open([](User& user) {
    // Too large for a double, so the check has to cope with overflow as well as with a number out
    // of range. Moving the focus away triggers the check, and the message names the limit of 4.
    user.Type(IDC_TREND_ORDER, L"1e999");
    user.Focus(IDC_TREND_TYPE);
    EXPECT_NE(user.Answer().find(L"4"), std::wstring::npos);
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(IDC_TREND_ORDER, L"3"); }));
    user.Pick(IDC_TREND_TYPE, L"Moving Average");
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(IDC_TREND_PERIOD, L"9"); }));
    user.Focus(IDC_TREND_TYPE);
    // The message about the 9 must be answered before the box can take another entry.
    user.Answer();
    user.Type(IDC_TREND_PERIOD, L"3");
  });
  // The order typed earlier is kept although the type has since changed to a moving average.
  EXPECT_EQ(Of(0, ATTR_TREND_ORDER), 3);
  EXPECT_EQ(Of(0, ATTR_TREND_PERIOD), 3);
}

TEST_F(TrendlinePage, EnterHearsAPeriodThatIsTooLongAndKeepsTheDialogOpen) {
  Give(0, ATTR_TREND_MOVING_AVERAGE, true);
  Give(0, ATTR_TREND_PERIOD, 2);
  Open([](User& user) {
    user.Type(IDC_TREND_PERIOD, L"99");
    user.Press(VK_RETURN);
    EXPECT_NE(user.Answer().find(L"Invalid entry"), std::wstring::npos);
    // The refused 99 gives way to the stored 2. Reading the box also shows that Enter did not
    // close the dialog; the opener's OK does so afterwards and writes the 2.
    EXPECT_EQ(user.Text(IDC_TREND_PERIOD), L"2");
  });
  EXPECT_EQ(Of(0, ATTR_TREND_PERIOD), 2);
}

TEST_F(TrendlinePage, TwoGroupsAreTooFewForAMovingAverage) {
  const short firstRow = TV_FIRST_DATA_ROW;
  const short firstColumn = TV_FIRST_DATA_COLUMN;
  const short lastColumn = firstColumn + 1;
  // The same row serves as first and last, and the columns span two, which leaves one series with
  // two groups.
  SetDataRange(m_chart.graph, &firstRow, &firstColumn, &firstRow, &lastColumn);
  Give(0, ATTR_TREND_MOVING_AVERAGE, true);
  Open([](User& user) {
    // Moving Average normally ends the list, so a list that ends with Exponential does not offer
    // it.
    EXPECT_EQ(user.Items(IDC_TREND_TYPE).back(), L"Exponential");
    EXPECT_FALSE(user.IsTicked(IDC_SHOW_TRENDLINES));
  });
  // The flag was set before the page opened. As the type is no longer available, OK clears it.
  EXPECT_EQ(Of(0, ATTR_TREND_MOVING_AVERAGE), 0);
}

TEST_F(TrendlinePage, OpeningKeepsTheTrendlineOfAnotherSelectedSeries) {
  AddToSelection(OBJ_SERIES_RISER, 1, 0);
  Give(1, ATTR_TREND_POLYNOMIAL, true);
  Give(1, ATTR_TREND_ORDER, 3);
  // The page shows series 0, which has no trendline, so the box is clear. OK must not carry that
  // over to series 1, which is selected as well and has a polynomial of order 3.
  Open([](User& user) { EXPECT_FALSE(user.IsTicked(IDC_SHOW_TRENDLINES)); });
  EXPECT_EQ(Of(1, ATTR_TREND_POLYNOMIAL), 1);
  EXPECT_EQ(Of(1, ATTR_TREND_ORDER), 3);
}

}  // namespace
