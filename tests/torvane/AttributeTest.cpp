/*
 * Checks how a chart's attributes are written and read through different addresses: the whole
 * graph, an object with its series and group, a record that names its series, and a selection. The
 * tests set a few values on a new Chart and often read them back by another route than they were
 * written. The Graphs tests turn to the graph itself: what a new one holds, how clones behave, and
 * what the type codes and axes report. Charts are independent, so a fresh Chart() can stand for
 * the untouched state.
 */
#include <torvane/heap.h>
#include <torvane/selection.h>

#include "Chart.h"

namespace test {
namespace {

// Without a group it addresses the series as a whole.
Ids Riser(short series, short group = TV_ALL) { return {OBJ_SERIES_RISER, series, group}; }

// Reads a value by the series code in the record instead of by ids. The -1 is a filler that the
// call should overwrite.
short OfSeries(const Chart& chart, Attr<SeriesValue> attribute, short series) {
  return chart.Get(attribute, {}, {series, -1}).value;
}

TEST(Attributes, NoneTouchesMoreThanItsOwnSize) {
  constexpr unsigned char kGuard = 0xA5;
  Chart chart;
  for (const AttributeRow& attribute : kAllAttributes) {
    std::vector<unsigned char> buffer(attribute.size);
    // The zeros go to a chart of their own, so that the one read below keeps its first values.
    EXPECT_TRUE(SetGraphAttrSI(Chart(), 0, attribute.id, buffer.data())) << attribute.name;
    // The guard lies directly behind the attribute's bytes, so a read that is one byte too long
    // changes it. Adding it may move the buffer, so data() is asked for again.
    buffer.push_back(kGuard);
    EXPECT_TRUE(GetGraphAttrSI(chart, 0, attribute.id, buffer.data())) << attribute.name;
    EXPECT_EQ(buffer.back(), kGuard) << attribute.name;
  }
}

TEST(Attributes, AFailedCallLeavesTheBufferAlone) {
  Chart chart;
  short value = 77;
  // Unknown codes fail for reading and for writing alike; after them come a missing graph and a
  // layer past the last.
  for (short unknown : {-1, 0, 1, 877, 32767}) {
    EXPECT_FALSE(GetGraphAttrSI(chart, 0, unknown, &value));
    EXPECT_FALSE(SetGraphAttrSI(chart, 0, unknown, &value));
  }
  EXPECT_FALSE(GetGraphAttrSI(nullptr, 0, ATTR_DEPTH, &value));
  EXPECT_FALSE(GetGraphAttr(chart, TV_CHART_LAYER + 1, OBJ_TITLE, 0, 0, ATTR_DEPTH, &value));
  // Checked once at the end, as none of the failed reads may have stored anything.
  EXPECT_EQ(value, 77);
}

TEST(Attributes, AGraphWideValueIsTheSameInEveryForm) {
  Chart chart;
  // The ids given here have no bearing on a graph-wide value, so reading without ids or without a
  // selection must find the same 0.
  chart.Set(ATTR_LEGEND_SHOWN, 0, {OBJ_LEGEND_TEXT, 1, 2});
  // Both start at 1, so a read that stores nothing cannot pass for the expected 0.
  short graphWide = 1;
  short throughSelection = 1;
  GetGraphAttrSI(chart, 0, ATTR_LEGEND_SHOWN, &graphWide);
  GetGraphAttrSL(chart, nullptr, ATTR_LEGEND_SHOWN, &throughSelection);
  EXPECT_EQ(graphWide, 0);
  EXPECT_EQ(throughSelection, 0);
}

TEST(Attributes, TheLaterOfTwoCrossingWritesHolds) {
  Chart chart;
  // Series 1 and group 2 cross at the point (1, 2), which takes the later green, while (1, 0)
  // stays red.
  chart.Set(ATTR_FILL_COLOR, kRed, Riser(1));
  chart.Set(ATTR_FILL_COLOR, kGreen, Riser(TV_ALL, 2));
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, Riser(1, 0)), kRed);
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, Riser(1, 2)), kGreen);

  // The same the other way round: series 0 now wins over the older group 2, but at (2, 2) the
  // group still holds.
  chart.Set(ATTR_FILL_COLOR, kRed, Riser(0));
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, Riser(0, 2)), kRed);
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, Riser(2, 2)), kGreen);

  // Without ids the write covers the whole chart, earlier colours and the background included.
  chart.Set(ATTR_FILL_COLOR, kGreen);
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, Riser(1, 0)), kGreen);
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, {OBJ_BACKGROUND}), kGreen);
}

TEST(Attributes, ASeriesHasOneColourInAllItsShapes) {
  Chart chart;
  // Entries count from 1 and series from 0, so entry 2 colours series 1, which has no colour of
  // its own here.
  Scheme_SetEntry(chart, 2, kGreen.red, kGreen.green, kGreen.blue);
  chart.Set(ATTR_FILL_COLOR, kRed, Riser(0));
  for (const auto& [series, color] : {std::pair<short, EngineColor>{0, kRed}, {1, kGreen}}) {
    EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, {OBJ_LEGEND_MARKER, series, ID_NONE}), color);
    EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, {OBJ_PIE_SLICE, series, 3}), color);
    EXPECT_EQ(chart.Get(ATTR_LINE_COLOR, {OBJ_SERIES_LINE, series, ID_NONE}), color);
  }

  chart.Set(ATTR_COLOR_MODE, COLOR_BY_GROUP);
  // By group, the point (0, 1) takes the colour of group 1, which is entry 2, in spite of the red
  // set for its series.
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, Riser(0, 1)), kGreen);
}

TEST(Attributes, FormattingStaysWithItsDataWhenTheOrderIsReversed) {
  Chart chart;
  chart.Set(ATTR_FILL_COLOR, kRed, Riser(0, 0));
  chart.Set(ATTR_SERIES_ON_Y2, {0, 1});
  chart.Set(ATTR_REVERSE_GROUPS, 1);
  chart.Set(ATTR_REVERSE_SERIES, 1);
  // With 3 series and 4 groups, the point (0, 0) is shown at place (2, 3) once both orders are
  // reversed, and its red goes with it.
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, Riser(2, 3)), kRed);
  EXPECT_NE(chart.Get(ATTR_FILL_COLOR, Riser(0, 0)), kRed);
  // The series code in a record still means the data's series 0, while ids mean the place, where
  // that series is now number 2.
  EXPECT_EQ(OfSeries(chart, ATTR_SERIES_ON_Y2, 0), 1);
  EXPECT_EQ(chart.Get(ATTR_SERIES_ON_Y2, Riser(2)).value, 1);
}

TEST(Attributes, TheFillChosenLastShows) {
  Chart chart;
  SfxRecord wash{};
  wash.type = SFX_WASH;
  // The frame starts without paint, so the effect must also switch its fill on to be seen.
  ASSERT_EQ(chart.Get(ATTR_FILL_MODE, {OBJ_FRAME}), PAINT_NONE);
  chart.Set(ATTR_FILL_EFFECT, wash, {OBJ_FRAME});
  chart.Set(ATTR_FILL_EFFECT, wash, {OBJ_BACKGROUND});
  EXPECT_EQ(chart.Get(ATTR_FILL_MODE, {OBJ_FRAME}), PAINT_COLOR);

  // A plain colour takes the effect off the frame but leaves that of the background.
  chart.Set(ATTR_FILL_COLOR, kRed, {OBJ_FRAME});
  EXPECT_EQ(chart.Get(ATTR_FILL_EFFECT, {OBJ_FRAME}).type, SFX_NONE);
  EXPECT_EQ(chart.Get(ATTR_FILL_EFFECT, {OBJ_BACKGROUND}).type, SFX_WASH);
}

TEST(Attributes, KeyedRecordsFollowTheirSeriesCode) {
  Chart chart;
  chart.Set(ATTR_SLICE_DETACH, {SERIES_EVERY, 10});
  // The later record for series 1 overrides the one for every series, and series 2 keeps 10.
  chart.Set(ATTR_SLICE_DETACH, {1, 40});
  EXPECT_EQ(chart.Get(ATTR_SLICE_DETACH, {}, {1, 0}), (SeriesValue{1, 40}));
  EXPECT_EQ(OfSeries(chart, ATTR_SLICE_DETACH, 2), 10);
  // SERIES_SELECTED stands for the series in the ids, here 1, and the record comes back with the
  // code it was asked with.
  EXPECT_EQ(chart.Get(ATTR_SLICE_DETACH, Riser(1), {SERIES_SELECTED, 0}), (SeriesValue{SERIES_SELECTED, 40}));

  chart.Set(ATTR_SLICE_DELETED, {2, 1});
  chart.Set(ATTR_RESTORE_SLICES, 1);
  // Restoring must undo the detached slices as well as the deleted one, down to the saved bytes.
  EXPECT_EQ(chart.Saved(), Chart().Saved());

  // Written by record and read by ids, then the size the other way round.
  chart.Set(ATTR_SERIES_MARKER_SHAPE, {SERIES_EVERY, MARKER_STAR});
  chart.Set(ATTR_MARKER_SIZE, 360, Riser(2, 0));
  EXPECT_EQ(chart.Get(ATTR_MARKER_SHAPE, Riser(1, 0)), MARKER_STAR);
  EXPECT_EQ(OfSeries(chart, ATTR_SERIES_MARKER_SIZE, 2), 360);
}

TEST(Attributes, ASelectionAddressesItsPointsAndTheirSeries) {
  Chart chart;
  // Frees the list on each way out of the test.
  const std::unique_ptr<TvSelList, decltype(&Select_FreeList)> list(Select_AllocList(), Select_FreeList);
  const auto select = [&](short series, short group) {
    DetNodeRef node{};
    ASSERT_TRUE(GetDetNode(chart, OBJ_SERIES_RISER, series, group, 0, &node));
    Select_AddItem(chart, list.get(), &node);
  };
  select(2, 1);
  // All four points of series 1 are selected, but only one of series 2.
  for (short group = 0; group < 4; ++group) select(1, group);

  SetGraphAttrSL(chart, list.get(), ATTR_FILL_COLOR, &kRed);
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, Riser(2, 1)), kRed);
  EXPECT_NE(chart.Get(ATTR_FILL_COLOR, Riser(2, 0)), kRed);
  // One point does not make a series, so the legend changes for series 1 but not for series 2.
  EXPECT_NE(chart.Get(ATTR_FILL_COLOR, {OBJ_LEGEND_MARKER, 2, ID_NONE}), kRed);
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, {OBJ_LEGEND_MARKER, 1, ID_NONE}), kRed);

  const SeriesValue content{SERIES_SELECTED, LABEL_TEXT};
  SetGraphAttrSL(chart, list.get(), ATTR_SLICE_LABEL_CONTENT, &content);
  // Series 0 has no point in the selection and keeps its first value.
  EXPECT_EQ(OfSeries(chart, ATTR_SLICE_LABEL_CONTENT, 0), 0);
  EXPECT_EQ(OfSeries(chart, ATTR_SLICE_LABEL_CONTENT, 1), LABEL_TEXT);
  EXPECT_EQ(OfSeries(chart, ATTR_SLICE_LABEL_CONTENT, SERIES_SELECTED), LABEL_TEXT);
}

TEST(Attributes, PlanesAndDirectionsHaveValuesOfTheirOwn) {
  Chart chart;
  chart.Set(ATTR_3D_FLOOR_GRID, {GRID_PLANE_GROUP, GRID_3D_OFF});
  // The second field of the record is a filler, set to differ from the expected answer where it
  // matters.
  EXPECT_EQ(chart.Get(ATTR_3D_FLOOR_GRID, {}, {GRID_PLANE_GROUP, 1}).on, GRID_3D_OFF);
  EXPECT_EQ(chart.Get(ATTR_3D_FLOOR_GRID, {}, {GRID_PLANE_SERIES, 1}).on, GRID_3D_ON);

  chart.Set(ATTR_ERROR_BAR_TYPE, {1, ERROR_BAR_ALONG_X, ERROR_BAR_CUSTOM});
  // Only series 1 along x was changed: its other direction and the other series must keep the
  // first type.
  EXPECT_EQ(chart.Get(ATTR_ERROR_BAR_TYPE, {}, {1, ERROR_BAR_ALONG_X, 0}).type, ERROR_BAR_CUSTOM);
  EXPECT_EQ(chart.Get(ATTR_ERROR_BAR_TYPE, {}, {1, ERROR_BAR_ALONG_Y, 0}).type, ERROR_BAR_VALUE);
  EXPECT_EQ(chart.Get(ATTR_ERROR_BAR_TYPE, {}, {0, ERROR_BAR_ALONG_X, 0}).type, ERROR_BAR_VALUE);
}

TEST(Attributes, VisualEffectsAreFoundAndTakenOff) {
  Chart chart;
  // Neither hiding set for the whole graph nor an opacity that is full counts as an effect; hiding
  // a single riser does.
  chart.Set(ATTR_SUPPRESSED, 1);
  chart.Set(ATTR_FILL_OPACITY, OPACITY_FULL, Riser(0));
  EXPECT_FALSE(AreVisualizeEffectUsed(chart));

  chart.Set(ATTR_SUPPRESSED, 1, Riser(0, 1));
  EXPECT_TRUE(AreVisualizeEffectUsed(chart));
  RestoreVisualizeGraph(chart);
  EXPECT_EQ(chart.Get(ATTR_SUPPRESSED, Riser(0, 1)), 0);
}

TEST(Attributes, ClearingHighlightsSparesWholeSeries) {
  Chart chart;
  chart.Set(ATTR_FILL_COLOR, kRed, Riser(0));
  chart.Set(ATTR_FILL_COLOR, kGreen, Riser(0, 1));
  // Neither of these two calls may touch the colour of a riser's point.
  ClearQdrHighLight(chart);
  ClearHighLight(chart, OBJ_DATA_LABEL, TV_ANY, TV_ANY);
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, Riser(0, 1)), kGreen);
  ClearHighLight(chart, OBJ_SERIES_RISER, TV_ANY, TV_ANY);
  // The point's own green is gone, and the red of its series shows again.
  EXPECT_EQ(chart.Get(ATTR_FILL_COLOR, Riser(0, 1)), kRed);
}

// What a host gets before it has set anything, and that it can find elements of it without drawing first.
TEST(Graphs, ANewGraphIsAColumnChartWithTitleAndLegend) {
  constexpr short kOutsideAnySeries = -1;
  Chart chart;
  EXPECT_EQ(chart.Get(ATTR_CHART_TYPE), (ChartType{MAJOR_BAR, MINOR_CLUSTERED}));
  EXPECT_EQ(GetGraphOrientation(chart), ORIENTATION_VERTICAL);
  short series = 0, groups = 0;
  GetSGCount(chart, TV_COUNT_SHOWN, &series, &groups);
  EXPECT_EQ(series, 3);
  EXPECT_EQ(groups, 4);
  EXPECT_TRUE(chart.Get(ATTR_TITLE_SHOWN));
  EXPECT_FALSE(chart.Title().empty());
  EXPECT_TRUE(chart.Get(ATTR_LEGEND_SHOWN));

  DetNodeRef node{};
  EXPECT_TRUE(GetDetNode(chart, OBJ_TITLE, kOutsideAnySeries, kOutsideAnySeries, 0, &node));
  EXPECT_EQ(LockDetNodeRef(&node)->object, OBJ_TITLE);
  // The last riser of 3 series and 4 groups. Series 3 is one too far, and the failed search must
  // also empty the node that this one filled.
  EXPECT_TRUE(GetDetNode(chart, OBJ_SERIES_RISER, 2, 3, 0, &node));
  EXPECT_FALSE(GetDetNode(chart, OBJ_SERIES_RISER, 3, 0, 0, &node));
  EXPECT_EQ(LockDetNodeRef(&node), nullptr);
}

TEST(Graphs, ACloneIsIndependentAndNothingLeaks) {
  const auto useGraphs = [] {
    Chart chart;
    chart.Set(ATTR_FILL_COLOR, kRed, Riser(0));
    Chart clone(Clone_TIFFGraph(chart));
    // Compared before either graph is changed; after that the original must keep its title and its
    // red.
    const bool equal = clone.Saved() == chart.Saved();
    SetGraphTitle(clone, L"Another title");
    clone.Set(ATTR_FILL_COLOR, kGreen, Riser(0));
    return equal && clone.Title() != chart.Title() && chart.Get(ATTR_FILL_COLOR, Riser(0)) == kRed;
  };
  // The first round builds the tables that the engine keeps for good.
  EXPECT_TRUE(useGraphs());
  const long blocks = EngineLiveBlocks();
  EXPECT_TRUE(useGraphs());
  // The charts of a round are gone when it returns, so an equal count means that both graphs gave
  // back what they took.
  EXPECT_EQ(EngineLiveBlocks(), blocks);
}

TEST(Graphs, EveryTypeCodeReadsBackAsItWasSet) {
  int known = 0;
  for (short code = 0; code <= TV_GRAPH_FUNNEL; ++code) {
    Chart chart;
    // Refused codes are skipped and take no index: if 0 and 2 were the first to be accepted, their
    // indexes would be 0 and 1.
    if (!SetGraphType(chart, code, L"")) continue;
    short read = -1;
    GetGraphType(chart, &read, nullptr);
    EXPECT_EQ(read, code);
    EXPECT_EQ(GetGraphTypeIndex2(chart), known++);
  }
  // The count must agree with the number of codes accepted above.
  EXPECT_EQ(known, GetNbGraphTypeIndexes());
}

TEST(Graphs, DualAndSplitAxesFollowTheChartType) {
  const struct {
    ChartType type;
    bool dual;
    bool split;
  } cases[] = {{{MAJOR_BAR, MINOR_CLUSTERED}, false, false},      {{MAJOR_LINE, MINOR_STACKED_DUAL}, true, false},
               {{MAJOR_AREA, MINOR_OVERLAID_SPLIT}, true, true},  {{MAJOR_BAR, MINOR_PERCENT}, false, false},
               {{MAJOR_PIE, MINOR_RING}, false, false},           {{MAJOR_3D, MINOR_3D_SERIES_AREA}, false, false},
               {{MAJOR_SPECIAL, MINOR_BUBBLE_DUAL}, true, false}, {{MAJOR_SPECIAL, MINOR_SCATTER}, false, false}};
  // Dual and split are judged apart, as the overlaid split area chart is both and the dual line
  // chart only the former.
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message() << expected.type.major << ", " << expected.type.minor);
    Chart chart;
    chart.Set(ATTR_CHART_TYPE, expected.type);
    EXPECT_EQ(IsDualYAxes(chart), expected.dual);
    EXPECT_EQ(IsBipolar(chart), expected.split);
  }
}

}  // namespace
}  // namespace test
