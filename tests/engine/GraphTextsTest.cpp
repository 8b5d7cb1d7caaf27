/*
 * Checks the texts of a chart: titles, labels and legend names, the block in which they are all
 * edited together, and font size, automatic fitting and background colour. Texts are addressed by
 * what the chart shows, so swapping and reversing change which cell a given element reads or
 * writes. The block works as a pair: GetAllTexts collects the shown texts and permits one
 * SetAllTexts, which distributes the lines in the same order.
 */
#include "demo/SampleCharts.h"
#include "engine/Drawenv.h"
#include "engine/EngineColors.h"
#include "support/Colors.h"
#include "tests/engine/GraphFixture.h"

namespace {

class GraphTexts : public test::GraphFixture {
 protected:
  // Leaves the title, the group labels and the legend.
  void HideMinorTitles() {
    for (const Attr<short> shown :
         {ATTR_SUBTITLE_SHOWN, ATTR_FOOTNOTE_SHOWN, ATTR_GROUP_TITLE_SHOWN, ATTR_Y1_TITLE_SHOWN, ATTR_Y2_TITLE_SHOWN}) {
      graph.SetAttrSI(shown, false);
    }
  }

  // Passes the given text in as the block's earlier content, and also opens the way for the next
  // SetAllTexts.
  std::wstring AllTexts(CString block = L"") {
    graph.GetAllTexts(&block);
    return block.Std();
  }

  void SetAllTexts(CString block) { graph.SetAllTexts(&block); }

  // What the engine's legend shows.
  std::wstring LegendName(short series) const {
    wchar_t name[TV_TEXT_CAPACITY] = {};
    // Asks the engine directly, so the wrapper's answer can be checked against a second source.
    GetSeriesHeaderString(graph.GetGraphPtr(), series, name);
    return name;
  }

  void Load(std::wstring_view sample) {
    // The old graph is freed before the wrapper takes the sample's, which it then owns.
    graph.FreeGraphPtr();
    graph.SetGraphPtr(demo::FindSampleChart(sample)->Make());
  }
};

TEST_F(GraphTexts, TitlesAreCopiedWholeEmptyOnesToo) {
  const auto source = graph.CloneOwned();
  // The longest text that fits, with one place left for the terminating zero.
  const CString longest(L'x', TV_TEXT_CAPACITY - 1);
  source->SetTitleText(TitleKind::Y2, longest);
  source->SetTitleText(TitleKind::Title, L"");

  graph.CopyTitles(source.get());
  EXPECT_EQ(TextOf(OBJ_Y2_TITLE, ID_NONE, ID_NONE), longest.Std());
  EXPECT_EQ(TextOf(OBJ_TITLE, ID_NONE, ID_NONE), L"");
  // The frame has no text, so the preset must come back unchanged.
  EXPECT_EQ(TextOf(OBJ_FRAME, ID_NONE, ID_NONE), L"untouched");
}

TEST_F(GraphTexts, ElementsFollowSwappingAndReversal) {
  // Row and column name the cell behind point 1 of series 0. With three series and four groups,
  // reversal alone gives row 2 - 0 = 2 and column 3 - 1 = 2. With swapping as well, the series
  // picks column 3 - 0 = 3 and the point picks row 2 - 1 = 1.
  const struct {
    bool swapped, reversed;
    const wchar_t *legend, *axis;
    short row, column;
  } cases[] = {{false, false, L"North", L"Q2", 0, 1},
               {false, true, L"West", L"Q3", 2, 2},
               {true, false, L"Q1", L"South", 1, 0},
               {true, true, L"Q4", L"South", 1, 3}};
  double value = 1000;
  for (const auto& [swapped, reversed, legend, axis, row, column] : cases) {
    graph.SetAttrSI(ATTR_SWAP_SERIES_GROUPS, swapped);
    graph.SetAttrSI(ATTR_REVERSE_SERIES, reversed);
    graph.SetAttrSI(ATTR_REVERSE_GROUPS, reversed);
    EXPECT_EQ(TextOf(OBJ_LEGEND_TEXT, 0, ID_NONE), legend);
    EXPECT_EQ(TextOf(OBJ_LEGEND_TEXT, 0, ID_NONE), LegendName(0));
    EXPECT_EQ(TextOf(OBJ_GROUP_LABELS, ID_NONE, 1), axis);

    // The number rises with each case, so a value left by an earlier case cannot pass for the new
    // one.
    const CString number = CString::Formatted(L"%.0f", ++value);
    SetTextOf(OBJ_DATA_LABEL, 0, 1, number);
    EXPECT_EQ(Cell(row, column), value);
    EXPECT_EQ(TextOf(OBJ_DATA_LABEL, 0, 1), number.Std());
  }
}

TEST_F(GraphTexts, APointOfSeveralCellsHasOneGroupLabel) {
  const struct {
    const wchar_t* sample;
    std::vector<std::wstring> labels;
  } cases[] = {{L"stock", {L"Mon", L"Tue", L"Wed", L"Thu", L"Fri"}},
               {L"gantt", {L"Study", L"Design", L"Build", L"Test"}}};
  for (const auto& [sample, labels] : cases) {
    SCOPED_TRACE(sample);
    Load(sample);
    std::wstring lines;
    for (const std::wstring& label : labels) lines += (lines.empty() ? L"" : L"\r") + label;
    // TV_ALL gives all labels in one text, separated by carriage returns and without one at the
    // end.
    EXPECT_EQ(TextOf(OBJ_GROUP_LABELS, ID_NONE, TV_ALL), lines);
    EXPECT_EQ(TextOf(OBJ_GROUP_LABELS, ID_NONE, 1), labels[1]);
    graph.SetAttrSI(ATTR_REVERSE_GROUPS, true);
    EXPECT_EQ(TextOf(OBJ_GROUP_LABELS, ID_NONE, 1), labels[labels.size() - 2]);

    graph.SetAttrSI(ATTR_SWAP_SERIES_GROUPS, true);
    graph.SetAttrSI(ATTR_REVERSE_SERIES, true);
    // After swapping, the labels name the legend entries, and the reversed order puts the last
    // label first.
    EXPECT_EQ(TextOf(OBJ_LEGEND_TEXT, 0, ID_NONE), labels.back());
    SetTextOf(OBJ_LEGEND_TEXT, 0, ID_NONE, L"Last");
    EXPECT_EQ(LegendName(0), L"Last");
  }
}

TEST_F(GraphTexts, TheLastLineServesEveryRemainingLabel) {
  CString lines = L"a\rb";
  graph.SetAllGroupLabels(&lines);
  // Each label takes a line off the caller's text, but the last line is kept, so it serves the
  // third and fourth groups too.
  EXPECT_EQ(lines, L"b");
  EXPECT_EQ(TextOf(OBJ_GROUP_LABELS, TV_ALL, TV_ALL), L"a\rb\rb\rb");
}

TEST_F(GraphTexts, TheBlockHoldsWhatIsShownAndIsWrittenBackOnce) {
  HideMinorTitles();
  graph.SetTitleText(TitleKind::Subtitle, L"hidden");
  // With the title shown, its text replaces what the block held before.
  EXPECT_EQ(AllTexts(L"old"), L"Sales by Region\rQ1\rQ2\rQ3\rQ4\rNorth\rSouth\rWest\r");

  SetAllTexts(L"T\r1\r2\r3\r4\ra\rb\rc");
  // The first write has used up the permission given by GetAllTexts, so this one is ignored.
  SetAllTexts(L"again");
  EXPECT_EQ(graph.GetTitle(TitleKind::Subtitle), L"hidden");

  graph.SetAttrSI(ATTR_TITLE_SHOWN, false);
  // With the title hidden, nothing replaces the block's earlier content and the labels are added
  // behind it.
  EXPECT_EQ(AllTexts(L"old:"), L"old:1\r2\r3\r4\ra\rb\rc\r");
  EXPECT_EQ(graph.GetTitle(TitleKind::Title), L"T");
}

TEST_F(GraphTexts, SpareBlankLinesAreSkippedButBlankLabelsKeepTheirPlace) {
  HideMinorTitles();
  AllTexts();
  // Nine lines meet eight shown texts, one title, four groups and three series, so the one spare
  // blank line is skipped.
  SetAllTexts(L"T\r1\r\r2\r3\r4\ra\rb\rc\r");
  EXPECT_EQ(AllTexts(), L"T\r1\r2\r3\r4\ra\rb\rc\r");

  // Here there are exactly eight lines and none to spare, so the blanks become the labels of
  // groups 2 and 4.
  const wchar_t* withBlankLabels = L"T\r1\r\r3\r\ra\rb\rc\r";
  SetAllTexts(withBlankLabels);
  EXPECT_EQ(AllTexts(), withBlankLabels);
}

TEST_F(GraphTexts, PointLabelsRunGroupByGroup) {
  MakeLabelledChart(MINOR_SCATTER);
  graph.SetDataLabelShown(nullptr, TRUE);
  CString block;
  graph.GetAllTexts(&block);
  EXPECT_TRUE(block.View().ends_with(L"\rr0p0\rr1p0\rr0p1\rr1p1\r"));

  // The second label in the block belongs to series 1, group 0, as the read after the write
  // confirms. Reversing the groups then moves it to group 1.
  block.Replace(L"r1p0", L"new");
  graph.SetAllTexts(&block);
  EXPECT_EQ(TextOf(OBJ_DATA_LABEL, 1, 0), L"new");
  graph.SetAttrSI(ATTR_REVERSE_GROUPS, true);
  EXPECT_EQ(TextOf(OBJ_DATA_LABEL, 1, 1), L"new");
}

TEST_F(GraphTexts, FontSizesSurviveBothUnits) {
  CDrawEnv env;
  // The frame has no text but comes first, so the size has to be found on the title behind it. The
  // stored value is in hundredths of a point.
  Select({{OBJ_FRAME, ID_NONE, ID_NONE}, {OBJ_TITLE, ID_NONE, ID_NONE}});
  graph.SetFontSize(&selection, &env, 18);
  EXPECT_EQ(graph.Read({OBJ_TITLE}, ATTR_FONT_SIZE_POINTS), 1800);
  EXPECT_EQ(graph.GetFontSize(&selection, &env), 18);

  graph.SetAttrSI(ATTR_SIZES_IN_POINTS, false);
  graph.SetFontSize(&selection, &env, 11);
  EXPECT_EQ(graph.GetFontSize(&selection, &env), 11);
}

TEST_F(GraphTexts, AutoFitIsSwitchedByKindOfText) {
  graph.SetAttrSI(ATTR_TEXT_AUTOFIT, TV_PLACE_TITLE | TV_PLACE_X_LABELS);
  // TRUE clears the bit of the matching kind and FALSE sets it. The 3D series labels share the bit
  // of the X labels and the 3D right title that of the Y2 title; the legend text has none, so the
  // last call changes nothing.
  graph.DisableTextAutoFit(OBJ_3D_SERIES_LABELS, TRUE);
  graph.DisableTextAutoFit(OBJ_3D_RIGHT_TITLE, FALSE);
  graph.DisableTextAutoFit(OBJ_LEGEND_TEXT, FALSE);
  EXPECT_EQ(graph.Read(ATTR_TEXT_AUTOFIT), TV_PLACE_TITLE | TV_PLACE_Y2_TITLE);
}

TEST_F(GraphTexts, TheBackgroundOfATextNeverHasItsColor) {
  const auto behind = [&](short object) { return FromScaledColor(graph.GetTextBackgroundColor(object)); };
  graph.SetAttr({OBJ_BACKGROUND}, ATTR_FILL_COLOR, ToShiftedColor(test::kPureRed));
  graph.SetAttr({OBJ_LEGEND_BOX}, ATTR_FILL_MODE, PAINT_COLOR);
  graph.SetAttr({OBJ_LEGEND_BOX}, ATTR_FILL_COLOR, ToShiftedColor(test::kPureBlue));
  EXPECT_EQ(behind(OBJ_TITLE), test::kPureRed);
  EXPECT_EQ(behind(OBJ_LEGEND_TEXT), test::kPureBlue);

  // The title now has the colour of the background, so white is reported in its place. The fill
  // was made by ToShiftedColor and the text by ToScaledColor, yet they must count as equal.
  graph.SetAttr({OBJ_TITLE}, ATTR_TEXT_COLOR, ToScaledColor(test::kPureRed));
  EXPECT_EQ(behind(OBJ_TITLE), test::kPureWhite);

  graph.SetAttr({OBJ_BACKGROUND}, ATTR_FILL_MODE, PAINT_NONE);
  graph.SetAttr({OBJ_TITLE}, ATTR_TEXT_COLOR, ToShiftedColor(test::kPureWhite));
  // White text turns the answer to black, so the two stay distinct without a painted background as
  // well.
  EXPECT_EQ(behind(OBJ_TITLE), RGB(0, 0, 0));
}

}  // namespace
