/*
 * Checks the way between the data sheet and the text on the chart: ranges, number formats, data
 * labels and the host's record of its data sources. Many tests type a label with SetTextOf and
 * read it back with TextOf, so they cover both the parsing into a cell and the formatting out of
 * it. Results depend on the thread's viewing locale, which ScopedLocale sets for the length of a
 * scope, and on the number format stored in the graph.
 */
#include "tests/engine/GraphFixture.h"

namespace {

class GraphData : public test::GraphFixture {
 protected:
  // Changes only the first character of the separator and keeps the rest of the stored format.
  void UseDecimals(int decimals, wchar_t separator) {
    graph.Modify(ATTR_DATA_FORMAT, [&](NumberFormat& format) {
      format.kind = NUMFMT_NUMBER;
      format.decimals = decimals;
      format.decimalSeparator[0] = separator;
    });
  }
};

TEST_F(GraphData, TheRangeCountsFromTheFirstDataCell) {
  // The rectangle holds offsets, and its right and bottom edges are included. Rows run from 5 to 5
  // + 20 and columns from 3 to 3 + 19, which makes 21 times 20, or 420 points.
  const RECT range{0, 0, 19, 20};
  graph.SetDataRangeRect(&range);
  short firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
  GetDataRange(graph.GetGraphPtr(), &firstRow, &firstColumn, &lastRow, &lastColumn);
  EXPECT_EQ(std::tuple(firstRow, firstColumn, lastRow, lastColumn), std::tuple(5, 3, 25, 22));
  EXPECT_EQ(graph.GetDataPointCount(), 420);
}

TEST_F(GraphData, ClearingTheSheetTakesLabelsAndTheLastCellToo) {
  short type = 0;
  graph.GetCellType(2, 3, &type);
  EXPECT_EQ(type, TV_CELL_NUMBER);

  graph.ClearSheetCells();
  graph.GetCellType(2, 3, &type);
  EXPECT_EQ(type, TV_CELL_EMPTY);
  // Only the separators remain: two between three empty legend entries, and below three between
  // four empty group labels.
  EXPECT_EQ(TextOf(OBJ_LEGEND_TEXT, TV_ALL, TV_ALL), L"\r\r");
  EXPECT_EQ(TextOf(OBJ_GROUP_LABELS, TV_ALL, TV_ALL), L"\r\r\r");
}

TEST_F(GraphData, ValuesAreWrittenWithTheChartsDecimalsAndTheViewersSeparator) {
  // The separator a format holds may be another locale's: the text shows the one that the chart shows.
  const struct {
    const wchar_t* locale;
    double value;
    int decimals;
    wchar_t separator;
    const wchar_t* text;
  } cases[] = {
      {L"en-US", -1.5, 1, L',', L"-1.5"},   {L"de-DE", -1.5, 1, L'.', L"-1,5"},  {L"en-US", 0.05, 3, L'.', L".050"},
      {L"de-DE", 0.05, 3, L',', L",050"},   {L"en-US", 1200, 2, L'.', L"1200"},  {L"de-DE", 0, 2, L'.', L"0"},
      {L"en-US", 9.999, 2, L'.', L"10.00"}, {L"en-US", -0.25, 2, L'.', L"-.25"}, {L"de-DE", 2.7, 0, L'.', L"3"}};
  // Whole values drop their decimals, so 1200 stays "1200", while 9.999 is not whole and keeps
  // them after rounding, "10.00". A value below one is written without its leading zero.
  for (const auto& [locale, value, decimals, separator, expected] : cases) {
    const test::ScopedLocale viewing(locale);
    UseDecimals(decimals, separator);
    CString text;
    graph.FormatDataValue(value, &text);
    EXPECT_EQ(text.Std(), expected) << locale << L" " << value;
  }
}

TEST_F(GraphData, AValueOfTheDefaultFormatReadsAsOnTheChart) {
  const test::ScopedLocale german(L"de-DE");
  EXPECT_EQ(TextOf(OBJ_DATA_LABEL, 0, 0), L"42");
  // The comma is read as the German decimal separator, so the cell holds 2.5; shown again, the
  // value has two decimals.
  SetTextOf(OBJ_DATA_LABEL, 0, 0, L"2,5");
  EXPECT_EQ(Cell(0, 0), 2.5);
  EXPECT_EQ(TextOf(OBJ_DATA_LABEL, 0, 0), L"2,50");
}

TEST_F(GraphData, ALabelIsReadBackWithoutLosingItsDecimalsOrItsCell) {
  const test::ScopedLocale german(L"de-DE");
  UseDecimals(2, L'.');
  // A leading blank and a missing zero are accepted, giving -0.25. The text that follows is no
  // number and must leave the cell as it is.
  SetTextOf(OBJ_DATA_LABEL, 0, 0, L" -,25");
  SetTextOf(OBJ_DATA_LABEL, 0, 0, L"n/a");
  EXPECT_EQ(Cell(0, 0), -0.25);

  graph.Modify(ATTR_DATA_FORMAT, [](NumberFormat& format) {
    format.kind = NUMFMT_CURRENCY;
    format.currencyDecimals = 3;
    format.currencyDecimalSeparator[0] = L'$';
  });
  // For a currency the format's own separator counts, not the locale's comma: "7$5" is read as 7.5
  // and shown with three decimals.
  SetTextOf(OBJ_DATA_LABEL, 0, 0, L"7$5");
  EXPECT_EQ(TextOf(OBJ_DATA_LABEL, 0, 0), L"7$500");
}

TEST_F(GraphData, CoordinatesUseTheLocalesListSeparator) {
  const test::ScopedLocale german(L"de-DE");
  MakeLabelledChart(MINOR_BUBBLE);
  UseDecimals(1, L',');
  graph.SetDataLabelContent(nullptr, LABEL_VALUE);
  EXPECT_EQ(TextOf(OBJ_DATA_LABEL, 1, 1), L"(14;15)");

  graph.SetDataLabelContent(nullptr, LABEL_VALUE | LABEL_BUBBLE_SIZE);
  // The edits build on each other. Without an opening bracket, or with a single number, nothing
  // changes. Without the closing bracket the first two numbers are taken and the third keeps its
  // 16.
  const std::pair<const wchar_t*, const wchar_t*> edits[] = {{L"1;2;3)", L"(14;15;16)"},
                                                             {L"(1)", L"(14;15;16)"},
                                                             {L"(1;2;3", L"(1;2;16)"},
                                                             {L"( 4,5; 5; 6,5)", L"(4,5;5;6,5)"}};
  for (const auto& [typed, result] : edits) {
    SetTextOf(OBJ_DATA_LABEL, 1, 1, typed);
    EXPECT_EQ(TextOf(OBJ_DATA_LABEL, 1, 1), result);
  }

  CString formats;
  short count = 0;
  graph.GetDataPointFormats(&formats, &count);
  EXPECT_EQ(formats, L"dddl");
  EXPECT_EQ(count, 4);
}

TEST_F(GraphData, ShowingOneSeriesLabelsKeepsAChosenContent) {
  SelectSeries(1);
  graph.SetDataLabelShown(&selection, TRUE);
  EXPECT_TRUE(graph.IsDataLabelShown(&selection));
  // A null selection asks about the whole chart, for which one labelled series is not enough.
  EXPECT_FALSE(graph.IsDataLabelShown(nullptr));
  EXPECT_EQ(graph.GetDataLabelContent(), LABEL_CONTENT_CHOSEN | LABEL_VALUE | LABEL_ABSOLUTE);

  graph.SetDataLabelContent(&selection, LABEL_TEXT);
  // Showing labels that are already shown must not put the default content back in place of the
  // chosen text.
  graph.SetDataLabelShown(&selection, TRUE);
  EXPECT_EQ(graph.GetDataLabelContent(), LABEL_CONTENT_CHOSEN | LABEL_TEXT);

  // Showing the labels of the whole chart, by contrast, does return the content to the value.
  graph.SetDataLabelShown(nullptr, TRUE);
  EXPECT_TRUE(graph.IsDataLabelShown(nullptr));
  EXPECT_EQ(graph.GetDataLabelContent(), LABEL_CONTENT_CHOSEN | LABEL_VALUE | LABEL_ABSOLUTE);
}

TEST_F(GraphData, EachSliceOfAPieHasItsOwnLabelContent) {
  graph.SetChartType(MAJOR_PIE, MINOR_MULTIPLE_PIES);
  graph.SetDataLabelShown(nullptr, TRUE);
  SelectSeries(2);
  graph.SetDataLabelContent(&selection, LABEL_VALUE | LABEL_PERCENT);
  // Slice 0 keeps its plain value, so the change reached only the selected slice.
  EXPECT_EQ(graph.GetDataLabelContent(0), LABEL_VALUE);
  EXPECT_EQ(graph.GetDataLabelContent(), LABEL_VALUE | LABEL_PERCENT);

  graph.SetDataLabelShown(&selection, FALSE);
  EXPECT_FALSE(graph.IsDataLabelShown(&selection));
  // With one slice hidden, the chart as a whole still counts as showing labels.
  EXPECT_TRUE(graph.IsDataLabelShown(nullptr));
}

TEST_F(GraphData, TheHostsSourcesAreKeptAndMissingRecordsSkipped) {
  int titles = 0, data = 0;
  EXPECT_FALSE(graph.HasGraphDataInfo());
  graph.InitDataInfo(&titles, nullptr, &data, nullptr, nullptr);
  // A second call with nothing but nulls must not erase the sources given before.
  graph.InitDataInfo(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(graph.HasGraphDataInfo());

  const TvLabelRange used{TRUE, {1, 2}, {3, 4}}, unused{};
  graph.SetDataInfo(7, nullptr, &used, &unused, 9);
  short layout = 0;
  int options = 0;
  TvCell cells[TV_SOURCE_CELL_COUNT] = {};
  // The group range is filled with fives beforehand: the stored one is marked unused, so reading
  // it must leave them untouched.
  TvLabelRange seriesLabels{}, groupLabels{FALSE, {5, 5}, {}};
  graph.GetDataInfo(&layout, cells, &seriesLabels, &groupLabels, &options);
  EXPECT_EQ(std::tuple(layout, options, seriesLabels.last.column, groupLabels.first.row), std::tuple(7, 9, 4, 5));
}

}  // namespace
