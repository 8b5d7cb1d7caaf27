/*
 * Covers the data label pages for ordinary charts, pies and funnels, both for the whole chart and
 * for a selected series or slice. The tests check which controls a chart offers, which of them
 * depend on one another, and which attributes they write. ChartOptions opens the page for the
 * chart and SeriesOptions the one for the selection; both take the user's actions as a callback,
 * and the chart is read after they return. Several tests open the page a second time, because a
 * stored combination must also be recognised when it is shown again.
 */
#include "host/options/OptionsTest.h"
#include "resources/options/LabelIds.h"

namespace {

using test::User;
using enum OptionsPageKind;

class LabelPages : public test::OptionsTest {
 protected:
  // LABEL_CONTENT_CHOSEN is masked out so that the tests can compare the remaining flags with
  // exact values.
  int Content() const { return m_chart.Read(ATTR_DATA_LABEL_CONTENT) & ~LABEL_CONTENT_CHOSEN; }
  int SliceContent(short series) const { return m_chart.Read(ATTR_SLICE_LABEL_CONTENT, {series, 0}).value; }

  // A disabled tab cannot be reached with the keyboard either.
  static bool NumbersFollow(User& user) {
    // Expects Data Labels to be the current tab and Numbers the next one to the right, as a single
    // key press has to get there. Data Labels is chosen again at the end, whatever was reached, so
    // a caller can go on using the controls of that page.
    user.Focus(IDC_TABS);
    user.Press(VK_RIGHT);
    const bool reached = user.CurrentTab() == L"Numbers";
    user.ChooseTab(L"Data Labels");
    return reached;
  }
};

TEST_F(LabelPages, EachChartShowsTheControlsThatChangeIt) {
  const std::vector<int> optional = {IDC_LABEL_LOCATION, IDC_LABEL_FORMAT, IDC_LABELS_AS_PERCENT, IDC_CUMULATIVE_VALUES,
                                     IDC_SHOW_STACK_TOTAL};
  // The lists are also the order in which the controls are operated. On the stacked chart the
  // total comes before the cumulative values, because choosing those disables the total.
  const std::pair<const wchar_t*, std::vector<int>> variants[] = {
      {L"column", {IDC_LABEL_LOCATION, IDC_LABEL_FORMAT}},
      {L"stacked", {IDC_SHOW_STACK_TOTAL, IDC_CUMULATIVE_VALUES, IDC_LABEL_LOCATION, IDC_LABEL_FORMAT}},
      {L"percent", {IDC_LABELS_AS_PERCENT, IDC_CUMULATIVE_VALUES, IDC_LABEL_LOCATION, IDC_LABEL_FORMAT}},
      {L"waterfall", {IDC_SHOW_STACK_TOTAL, IDC_LABEL_LOCATION, IDC_LABEL_FORMAT}},
      {L"radar", {IDC_LABEL_LOCATION, IDC_LABEL_FORMAT}},
      {L"stock", {IDC_LABEL_LOCATION, IDC_LABEL_FORMAT}},
      {L"bubble", {IDC_LABEL_LOCATION, IDC_LABEL_FORMAT}},
      {L"scatter", {IDC_LABEL_LOCATION}},
      {L"histogram", {IDC_LABEL_LOCATION}},
      {L"gantt", {IDC_LABEL_LOCATION}},
      {L"3d-bar", {}},
  };
  for (const auto& [chart, controls] : variants) {
    m_chart.Load(chart);
    ChartOptions(Labels, [&](User& user) {
      SCOPED_TRACE(chart);
      for (const int id : optional) {
        EXPECT_EQ(user.IsShown(id), std::ranges::count(controls, id) > 0) << "control " << id;
        // Visibility depends on the chart, but being enabled depends on the labels: while they are
        // hidden, even a control that belongs to the chart is disabled. That is why
        // IDC_SHOW_DATA_LABELS is operated before the list.
        EXPECT_FALSE(user.IsEnabled(id)) << "control " << id;
      }
      ExpectEachChangesPreview(user, {IDC_SHOW_DATA_LABELS});
      user.Inspect("labels-" + test::Narrow(chart));
      ExpectEachChangesPreview(user, controls);
    });
  }
}

TEST_F(LabelPages, LocationsAreWrittenAndShownAgain) {
  // A location is a pair of settings, one along the value direction and one across it. Below
  // Marker moves the label along and leaves it centred across, while Right of Marker does the
  // reverse.
  const struct {
    const wchar_t* chart;
    const wchar_t* entry;
    short along;
    short across;
  } cases[] = {
      {L"column", L"Base of Chart", LABEL_INSIDE_LOW, LABEL_CENTER},
      {L"column", L"Inside Maximum", LABEL_INSIDE_HIGH, LABEL_CENTER},
      {L"scatter", L"Below Marker", LABEL_OUTSIDE_LOW, LABEL_CENTER},
      {L"bubble", L"Right of Marker", LABEL_CENTER, LABEL_OUTSIDE_HIGH},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.entry);
    m_chart.Load(row.chart);
    ChartOptions(Labels, [&](User& user) {
      user.Tick(IDC_SHOW_DATA_LABELS);
      user.Pick(IDC_LABEL_LOCATION, row.entry);
    });
    EXPECT_EQ(m_chart.Read(ATTR_DATA_LABEL_POSITION), row.along);
    // Negative values have a position of their own, and the page writes the same one to both.
    // Setting just the first would leave the labels of negative values where they were.
    EXPECT_EQ(m_chart.Read(ATTR_DATA_LABEL_POSITION_NEGATIVE), row.along);
    EXPECT_EQ(m_chart.Read(ATTR_DATA_LABEL_SIDE), row.across);
    ChartOptions(Labels, [&](User& user) { EXPECT_EQ(user.SelectedText(IDC_LABEL_LOCATION), row.entry); });
  }
}

TEST_F(LabelPages, FormatsAreWrittenAndShownAgain) {
  const struct {
    const wchar_t* chart;
    short variant;
    const wchar_t* entry;
    int content;
    // The number of entries in the format list, which varies with the data variant and not just
    // with the chart: the two bubble rows expect 2 and 3.
    std::size_t entries;
  } cases[] = {
      {L"column", 1, L"Label & Value", LABEL_VALUE | LABEL_TEXT | LABEL_ABSOLUTE, 3},
      {L"scatter", VARIANT_SCATTER_LABELLED, L"(X,Y) Value", LABEL_VALUE, 2},
      {L"bubble", VARIANT_BUBBLE_ALTERNATE, L"(X,Y, Bubble Size)", LABEL_VALUE | LABEL_BUBBLE_SIZE, 2},
      {L"bubble", VARIANT_BUBBLE_LABELLED, L"Labels", LABEL_TEXT, 3},
      {L"stock", VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE, L"Close", LABEL_VALUE | LABEL_ABSOLUTE, 4},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.entry);
    m_chart.Load(row.chart);
    m_chart.Write(ATTR_DATA_VARIANT, row.variant);
    ChartOptions(Labels, [&](User& user) {
      user.Tick(IDC_SHOW_DATA_LABELS);
      EXPECT_EQ(user.Items(IDC_LABEL_FORMAT).size(), row.entries);
      user.Pick(IDC_LABEL_FORMAT, row.entry);
    });
    EXPECT_EQ(Content(), row.content);
    ChartOptions(Labels, [&](User& user) { EXPECT_EQ(user.SelectedText(IDC_LABEL_FORMAT), row.entry); });
  }
  // Reads the chart left by the last row, so the stock row has to stay at the end. The content
  // flags do not say which price is labelled; that is kept in this attribute.
  EXPECT_EQ(m_chart.Read(ATTR_STOCK_LABEL), STOCK_LABEL_CLOSE);
}

TEST_F(LabelPages, CumulativeValuesHaveNoTotalAndSurviveReopening) {
  m_chart.Load(L"stacked");
  ChartOptions(Labels, [](User& user) {
    user.Tick(IDC_SHOW_DATA_LABELS);
    EXPECT_TRUE(user.IsTicked(IDC_ABSOLUTE_VALUES));
    user.Tick(IDC_SHOW_STACK_TOTAL);
    user.Click(IDC_CUMULATIVE_VALUES);
    EXPECT_FALSE(user.IsTicked(IDC_SHOW_STACK_TOTAL));
    EXPECT_FALSE(user.IsEnabled(IDC_SHOW_STACK_TOTAL));
  });
  ChartOptions(Labels, [](User& user) { EXPECT_TRUE(user.IsTicked(IDC_CUMULATIVE_VALUES)); });
  // Both the total and LABEL_ABSOLUTE must be gone. Cumulative values are recognised on reopening
  // although no flag of their own is set here, so a leftover LABEL_ABSOLUTE would matter.
  EXPECT_EQ(Content(), LABEL_VALUE);
}

TEST_F(LabelPages, ThePercentFormatGoesWithThePercentage) {
  m_chart.Load(L"percent");
  const auto showPercentages = [&] {
    ChartOptions(Labels, [](User& user) {
      user.Tick(IDC_SHOW_DATA_LABELS);
      // The percent box is disabled while the format is Label, which is how the first part below
      // leaves the chart. Value therefore has to be picked before the box can be ticked on the
      // second call.
      user.Pick(IDC_LABEL_FORMAT, L"Value");
      user.Tick(IDC_LABELS_AS_PERCENT);
    });
    EXPECT_EQ(m_chart.Read(ATTR_DATA_FORMAT).kind, NUMFMT_PERCENT);
  };

  showPercentages();
  ChartOptions(Labels, [](User& user) {
    EXPECT_TRUE(NumbersFollow(user));
    user.Pick(IDC_LABEL_FORMAT, L"Label");
    EXPECT_FALSE(user.IsEnabled(IDC_LABELS_AS_PERCENT));
    EXPECT_FALSE(NumbersFollow(user));
  });
  // With names alone there is no number left to format, so the Numbers tab is out of reach and the
  // percent format must fall back to general. Otherwise it would stay in the chart with no control
  // showing it.
  EXPECT_EQ(Content(), LABEL_TEXT | LABEL_ABSOLUTE);
  EXPECT_EQ(m_chart.Read(ATTR_DATA_FORMAT).kind, NUMFMT_GENERAL);

  showPercentages();
  // Hiding the labels is the second way to lose the percentage: showing them again must not bring
  // it back.
  ChartOptions(Labels, [](User& user) {
    user.Tick(IDC_SHOW_DATA_LABELS, false);
    user.Tick(IDC_SHOW_DATA_LABELS);
  });
  EXPECT_EQ(m_chart.Read(ATTR_DATA_FORMAT).kind, NUMFMT_GENERAL);
}

TEST_F(LabelPages, OnlyHidingTheLabelsDropsTheirOwnFormattingAndAWaterfallsTotals) {
  m_chart.Load(L"waterfall");
  m_chart.Write(ATTR_DATA_LABEL_CONTENT, LABEL_VALUE | LABEL_STACK_TOTAL);
  m_chart.Write(OBJ_DATA_LABEL, 0, 2, ATTR_TEXT_STYLE, TEXT_STYLE_BOLD);
  // The chart now has a stack total and one bold label. Opening and closing the page without input
  // must keep both, which the comparison of all bytes covers together with everything else.
  const std::string before = m_chart.Bytes();
  ChartOptions(Labels, [](User&) {});
  EXPECT_TRUE(m_chart.Bytes() == before);

  ChartOptions(Labels, [](User& user) {
    user.Tick(IDC_SHOW_DATA_LABELS);
    user.Tick(IDC_SHOW_STACK_TOTAL);
    // Hiding the labels is the step that clears the total flag and resets the bold label to style
    // 0. Ticking the two boxes before it makes sure that there is something to clear.
    user.Tick(IDC_SHOW_DATA_LABELS, false);
    EXPECT_FALSE(user.IsTicked(IDC_SHOW_STACK_TOTAL));
  });
  EXPECT_FALSE(Content() & LABEL_STACK_TOTAL);
  EXPECT_EQ(m_chart.Read(OBJ_DATA_LABEL, 0, 2, ATTR_TEXT_STYLE), 0);
}

TEST_F(LabelPages, ASeriesShowsItsLabelsAlone) {
  AddToSelection(OBJ_SERIES_RISER, 1, 0);
  SeriesOptions(SeriesLabels, [](User& user) {
    ExpectEachChangesPreview(user, {IDC_SHOW_DATA_LABELS});
    user.Inspect("labels-series");
  });
  // Series 1 is the one selected, so series 0 must still have its labels hidden.
  EXPECT_FALSE(m_chart.Read(ATTR_DATA_LABELS_SHOWN, {0, 0}).value);
  SeriesOptions(SeriesLabels, [](User& user) { EXPECT_TRUE(user.IsTicked(IDC_SHOW_DATA_LABELS)); });
}

TEST_F(LabelPages, APieShowsValuesAndNamesWhereAsked) {
  m_chart.Load(L"ring");
  // Clears the content for all slices, so that the test starts with neither values nor names and
  // the first click on either box switches it on.
  m_chart.Write(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, 0});
  // Each location greys with its caption while its label is off.
  const auto expectLocations = [](User& user, bool values, bool names) {
    for (const int id : {IDC_VALUE_LOCATION_LABEL, IDC_SLICE_VALUE_LOCATION}) EXPECT_EQ(user.IsEnabled(id), values);
    for (const int id : {IDC_LABEL_LOCATION_LABEL, IDC_SLICE_TEXT_LOCATION}) EXPECT_EQ(user.IsEnabled(id), names);
  };
  ChartOptions(PieLabels, [&](User& user) {
    expectLocations(user, false, false);
    user.Inspect("labels-ring-none");
    // Values go first because the percent box and the value location depend on them. Leader lines
    // are still disabled after this, and can be operated once the names have been moved to the
    // side.
    ExpectEachChangesPreview(user, {IDC_SLICE_VALUES, IDC_LABELS_AS_PERCENT, IDC_SLICE_VALUE_LOCATION});
    expectLocations(user, true, false);
    EXPECT_FALSE(user.IsEnabled(IDC_LEADER_LINES));
    EXPECT_TRUE(NumbersFollow(user));
    ExpectEachChangesPreview(user, {IDC_SLICE_NAMES, IDC_SLICE_TEXT_LOCATION});
    user.Inspect("labels-ring");
    // The last entry switches the values off again. LABEL_PERCENT stays in the content all the
    // same, as the check after the page shows, but the Numbers tab is no longer reachable.
    ExpectEachChangesPreview(user, {IDC_LEADER_LINES, IDC_SHOW_PIE_NAME, IDC_SHOW_PIE_TOTAL, IDC_SLICE_VALUES});
    expectLocations(user, false, true);
    EXPECT_FALSE(NumbersFollow(user));
  });
  EXPECT_EQ(SliceContent(3), LABEL_TEXT | LABEL_PERCENT);
  EXPECT_EQ(m_chart.Read(ATTR_SLICE_FORMAT).kind, NUMFMT_PERCENT);
  EXPECT_EQ(m_chart.Read(ATTR_SLICE_VALUE_POSITION), SLICE_LABEL_INSIDE_EDGE);
  EXPECT_EQ(m_chart.Read(ATTR_SLICE_TEXT_POSITION), SLICE_LABEL_AT_SIDE);
}

TEST_F(LabelPages, AFunnelShowsValuesAndNamesWhereAsked) {
  m_chart.Load(L"funnel");
  m_chart.Write(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, 0});
  ChartOptions(FunnelLabels, [](User& user) {
    ExpectEachChangesPreview(user, {IDC_SLICE_VALUES, IDC_LABELS_AS_PERCENT, IDC_SLICE_NAMES, IDC_NAMES_INSIDE});
    EXPECT_FALSE(user.IsEnabled(IDC_LEADER_LINES));
    // Names inside the funnel leave the leader lines disabled; moving the values outside is what
    // makes them available.
    ExpectEachChangesPreview(user, {IDC_VALUES_OUTSIDE});
    user.Inspect("labels-funnel");
    ExpectEachChangesPreview(user, {IDC_LEADER_LINES, IDC_SHOW_PIE_NAME});
  });
  ChartOptions(FunnelLabels, [](User& user) {
    for (const int id : {IDC_LABELS_AS_PERCENT, IDC_NAMES_INSIDE, IDC_VALUES_OUTSIDE}) EXPECT_TRUE(user.IsTicked(id));
    // The one click on the leader lines switched them off, so the reopened page must not tick them
    // again just because the values are outside.
    EXPECT_FALSE(user.IsTicked(IDC_LEADER_LINES));
  });
}

TEST_F(LabelPages, ASelectedSliceChangesAloneAndKeepsTheNumberFormat) {
  const std::tuple<const wchar_t*, short, OptionsPageKind> cases[] = {
      {L"pie", OBJ_PIE_SLICE, SeriesPieLabels}, {L"funnel", OBJ_FUNNEL_SEGMENT, SeriesFunnelLabels}};
  for (const auto& [chart, object, page] : cases) {
    SCOPED_TRACE(chart);
    m_chart.Load(chart);
    m_chart.Write(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, LABEL_TEXT});
    // The format is read, altered and written back as a whole, so just its kind differs from what
    // the chart was loaded with.
    NumberFormat money = m_chart.Read(ATTR_SLICE_FORMAT);
    money.kind = NUMFMT_CURRENCY;
    m_chart.Write(ATTR_SLICE_FORMAT, money);
    AddToSelection(object, 2, 0);

    SeriesOptions(page, [&](User& user) {
      EXPECT_FALSE(user.IsShown(IDC_LABELS_AS_PERCENT));
      user.Inspect("labels-series-" + test::Narrow(chart));
      user.Tick(IDC_LEADER_LINES, false);
      user.Tick(IDC_SLICE_VALUES);
      // Showing the values must not switch the leader lines back on after the user has turned them
      // off.
      EXPECT_FALSE(user.IsTicked(IDC_LEADER_LINES));
      user.Tick(IDC_SLICE_NAMES, false);
      // Takes the slice through a state with no label at all. On the page for the whole chart,
      // hiding the labels resets a percent format; here the format is shared with the other
      // slices, so the currency has to survive.
      user.Tick(IDC_SLICE_VALUES, false);
      user.Tick(IDC_SLICE_VALUES);
    });
    EXPECT_EQ(SliceContent(2), LABEL_VALUE);
    EXPECT_EQ(SliceContent(0), LABEL_TEXT);
    EXPECT_TRUE(m_chart.Read(ATTR_SLICE_LEADER_LINES, {0, 0}).value);
    EXPECT_EQ(m_chart.Read(ATTR_SLICE_FORMAT).kind, NUMFMT_CURRENCY);
  }
}

}  // namespace
