// CGraph: ownership, attribute access, chart types, colours and gauges.
#include <torvane/heap.h>

#include <cstring>

#include "engine/Drawenv.h"
#include "engine/EngineColors.h"
#include "tests/engine/GraphFixture.h"
#include "tests/engine/Surface.h"

namespace {

using Graph = test::GraphFixture;

// Holds when SetAttrSI accepts the value for an attribute of type T. The expression is only
// checked by the compiler, so no graph is made.
template <class T, class Value>
concept Writable = requires(CGraph graph, Attr<T> attribute, Value value) {
  graph.SetAttrSI(attribute, value);
};
// Flags and enums may go into short attributes and whole numbers into double ones; a lossy double,
// a pointer or an unrelated record must be refused at compile time.
static_assert(Writable<short, bool> && Writable<short, AxisSide> && Writable<double, int>);
static_assert(!Writable<short, double> && !Writable<short, short*> && !Writable<ScaleInfo, ScaleRange>);

TEST_F(Graph, OnlyAWrapperWithoutHostVariableFreesItsGraph) {
  const long before = EngineLiveBlocks();
  TvGraph* host = AllocGraphPtr();
  const long withHost = EngineLiveBlocks();

  // Both temporaries end with this statement. The owned clone frees its graph while the wrapper on
  // the host variable leaves the host's alone, so the count returns to its earlier value.
  CGraph(&host).CloneOwned();
  EXPECT_EQ(EngineLiveBlocks(), withHost);

  // Unlike the owned clone, this copy outlives the statement, so somebody has to take it over.
  TvGraph* copy = CGraph(&host).Clone()->GetGraphPtr();
  EXPECT_GT(EngineLiveBlocks(), withHost);

  // A wrapper without a host variable takes the copy and frees it on destruction. The host's graph
  // needs the explicit call on the next line.
  CGraph().SetGraphPtr(copy);
  CGraph(&host).ClearHostVariable();
  EXPECT_EQ(EngineLiveBlocks(), before);
}

TEST_F(Graph, ReplacingTheHostsGraphFreesTheOldOneAndFillsTheVariable) {
  graph.SetTitleText(TitleKind::Title, L"Edited");
  const long before = EngineLiveBlocks();
  TvGraph* variable = AllocGraphPtr();
  {
    CGraph host(&variable);
    // A source without a graph is refused, and the variable keeps pointing to the graph it had.
    EXPECT_FALSE(host.ReplaceWithCopyOf(CGraph()));
    EXPECT_EQ(host.GetGraphPtr(), variable);

    ASSERT_TRUE(host.ReplaceWithCopyOf(graph));
    // The variable receives a copy; sharing the source's pointer would end in freeing it twice.
    EXPECT_NE(variable, graph.GetGraphPtr());
    EXPECT_EQ(CGraph(&variable).GetTitle(TitleKind::Title), L"Edited");
  }
  // The wrapper's end left the graph alive, so it is freed through the variable. The count then
  // matches only if the replacement had freed the first graph.
  FreeGraphPtr(variable);
  EXPECT_EQ(EngineLiveBlocks(), before);
}

TEST_F(Graph, WritesMarkTheGraphDirtyAndReadsDoNot) {
  // The fixture's own setup writes to the graph, so the flag is cleared before the reads are
  // tried.
  graph.ClearOffscreenFlag();
  graph.GetPlacementFlags(TRUE, TRUE);
  graph.GetScaleRange(AxisKind::Y1);
  TextOf(OBJ_DATA_LABEL, 0, 0);
  EXPECT_FALSE(graph.NeedOffscreenUpdate());

  graph.SetAttrSI(ATTR_USE_DEPTH, true);
  EXPECT_TRUE(graph.NeedOffscreenUpdate());
}

TEST_F(Graph, AnEmptySelectionAddressesTheWholeGraph) {
  // With nothing selected the value goes to all series; the later write to series 1 must then
  // leave series 0 at 128. One call sets both fill and line opacity, which is why the two reads
  // use different attributes.
  graph.SetOpacity(&selection, 128);
  SelectSeries(1);
  graph.SetOpacity(&selection, 64);

  EXPECT_EQ(graph.GetOpacity(&selection), 64);
  EXPECT_EQ(graph.Read({OBJ_SERIES_RISER, 0, 0}, ATTR_FILL_OPACITY), 128);
  EXPECT_EQ(graph.Read({OBJ_SERIES_RISER, 1, 0}, ATTR_LINE_OPACITY), 64);
}

TEST_F(Graph, AFailedReadLeavesThePresetAndModifiesNothing) {
  CGraph empty;
  // The second argument is what Read returns when there is no graph to ask.
  EXPECT_EQ(empty.Read(ATTR_DEPTH, 7), 7);
  EXPECT_EQ(empty.GetTextOrientation(OBJ_TITLE, TV_ALL, TV_ALL), 0xFFFF);
  EXPECT_FALSE(empty.IsLegendPlacementOff());
  EXPECT_EQ(empty.GetDataPointCount(), 0);
  // The callback must not run at all, because there is no record to hand it.
  EXPECT_FALSE(empty.Modify(ATTR_GAUGE, [](GaugeInfo&) { ADD_FAILURE(); }));
}

TEST_F(Graph, Toggles) {
  graph.SetAttrSI(ATTR_USER_VALUE, 0x5);
  // Of the bits in 0x6 only 0x4 is set in 0x5, and a partly set mask is cleared, leaving 0x1.
  // Plain exclusive-or would give 0x3. The second call finds none of the bits set and sets both,
  // giving 0x7.
  graph.ToggleAttrSLBits(nullptr, ATTR_USER_VALUE, 0x6);
  EXPECT_EQ(graph.GetAttribute9(), 0x1);
  graph.ToggleAttrSLBits(nullptr, ATTR_USER_VALUE, 0x6);
  EXPECT_EQ(graph.GetAttribute9(), 0x7);
  graph.ToggleAttrSI(ATTR_USER_VALUE);
  EXPECT_EQ(graph.GetAttribute9(), 0);
  graph.ToggleAttrTwo(ATTR_USER_VALUE);
  EXPECT_EQ(graph.GetAttribute9(), 2);
}

TEST_F(Graph, OnlyAChangeBetween2DAnd3DResetsRenderingAndNoneTurnsTheChart) {
  graph.SetGraphOrientation(ORIENTATION_HORIZONTAL);
  const struct {
    ChartType type;
    bool resets;
  } steps[] = {{{MAJOR_LINE, MINOR_OVERLAID}, false},
               {{MAJOR_3D, MINOR_3D_BAR}, true},
               {{MAJOR_3D, MINOR_3D_SERIES_AREA}, false},
               {{MAJOR_BAR, MINOR_STACKED}, true}};
  for (const auto& [type, resets] : steps) {
    // Set anew before each step, so the default of 6.0 can only come from a reset in that step.
    graph.SetAttrSI(ATTR_RENDER_CAMERA_Z, 1.0);
    // The steps depend on their order: the first starts from the fixture's 2D columns, and each
    // later one from the type before it.
    graph.SetChartType(type.major, type.minor);
    EXPECT_EQ(graph.GetChartType(), type);
    EXPECT_EQ(graph.Read(ATTR_RENDER_CAMERA_Z), resets ? 6.0 : 1.0);
    EXPECT_EQ(graph.GetGraphOrientation(), ORIENTATION_HORIZONTAL);
  }
}

TEST_F(Graph, EachChartTypeHasItsAxes) {
  using enum AxisKind;
  const struct {
    ChartType type;
    std::vector<AxisKind> axes;
    bool canSplit;
  } cases[] = {
      {{MAJOR_BAR, MINOR_CLUSTERED}, {Y1, Group}, true},
      {{MAJOR_LINE, MINOR_STACKED_DUAL}, {Y1, Y2, Group}, true},
      {{MAJOR_AREA, MINOR_PERCENT}, {Y1, Group}, false},
      {{MAJOR_PIE, MINOR_RING}, {Group}, true},
      {{MAJOR_SPECIAL, MINOR_BUBBLE}, {Y1, X}, true},
      {{MAJOR_SPECIAL, MINOR_SPECTRAL_MAP}, {Group}, true},
      {{MAJOR_3D, MINOR_3D_SURFACE}, {Y1, Group, Series}, false},
      {{MAJOR_3D, MINOR_3D_SCATTER}, {Y1, X, Z}, false},
  };
  for (const auto& [type, axes, canSplit] : cases) {
    SCOPED_TRACE(testing::Message() << type.major << ", " << type.minor);
    graph.SetChartType(type.major, type.minor);
    // Starts with each kind, None included, and drops those the chart lacks. The vectors are
    // compared in order, so the axes in the table must follow the order used here.
    std::vector<AxisKind> present{None, Y1, Y2, X, Group, Series, Z};
    std::erase_if(present, [&](AxisKind axis) { return !graph.HasAxis(axis); });
    EXPECT_EQ(present, axes);
    EXPECT_EQ(graph.CanSplitDualAxes(), canSplit);
  }
}

TEST_F(Graph, AFormatColorIsWrittenOnlyWhenPaintedAndThenFramesTheText) {
  Select({{OBJ_TITLE, ID_NONE, ID_NONE}});
  const EngineColor original = graph.Read(&selection, ATTR_FILL_COLOR);
  // The colour is ignored because nothing is to be painted, so neither the fill nor the frame may
  // change.
  graph.SetFormatColor(FormatKind::Fill, &selection, PAINT_NONE, RGB(1, 2, 3));
  graph.SetFormatColor(FormatKind::Font, &selection, PAINT_COLOR, RGB(4, 5, 6));
  EXPECT_EQ(graph.Read(&selection, ATTR_FILL_COLOR), original);
  EXPECT_EQ(graph.Read(&selection, ATTR_TEXT_FRAME).style, FRAME_NONE);

  graph.SetFormatColor(FormatKind::Fill, &selection, PAINT_COLOR, RGB(0x12, 0x34, 0xFF));
  // Each byte moves to the upper half of its 16-bit channel, so 0x12 becomes 0x1200. Painting a
  // fill behind a text also gives it a single frame.
  EXPECT_EQ(graph.Read(&selection, ATTR_FILL_COLOR), (EngineColor{0x1200, 0x3400, 0xFF00}));
  EXPECT_EQ(graph.Read(&selection, ATTR_TEXT_FRAME).style, FRAME_SINGLE);

  // Both start with values the call must replace, so an answer that was not written would be
  // noticed.
  int mode = -1;
  COLORREF color = 0;
  graph.GetFormatColor(FormatKind::Text, &selection, &mode, &color);
  EXPECT_EQ(mode, PAINT_COLOR);
  EXPECT_EQ(color, RGB(4, 5, 6));
}

TEST_F(Graph, ASeriesWithoutAPlainColorCountsAsWhite) {
  graph.SetAttr({OBJ_SERIES_RISER, 1}, ATTR_FILL_COLOR, ToScaledColor(RGB(10, 20, 30)));
  EXPECT_EQ(graph.GetSeriesColor(1), RGB(10, 20, 30));

  SfxRecord wash{};
  wash.type = SFX_WASH;
  // The plain colour is still stored beneath the wash, yet the series no longer counts as having
  // one colour.
  graph.SetAttr({OBJ_SERIES_RISER, 1}, ATTR_FILL_EFFECT, wash);
  graph.SetAttr({OBJ_SERIES_RISER, 2}, ATTR_FILL_MODE, PAINT_NONE);
  EXPECT_EQ(graph.GetSeriesColor(1), RGB(255, 255, 255));
  EXPECT_EQ(graph.GetSeriesColor(2), RGB(255, 255, 255));
}

TEST_F(Graph, TheFrameCountsAsHiddenExactlyWhileTheEngineLeavesItOut) {
  const auto picture = [this] {
    // A new white surface for each picture keeps an earlier frame from showing through.
    test::Surface surface(200, 150, RGB(255, 255, 255));
    CDrawEnv env;
    env.SetDestRect(surface.Area());
    const DrawScope scope(env, &surface.dc, DeviceKind::Bitmap);
    graph.DrawTheGraph(&env, TRUE, TRUE, TRUE);
    return surface.Pixels();
  };
  const auto unframed = picture();
  EXPECT_TRUE(graph.IsFrameHidden());

  graph.SetFrameHidden(FALSE);
  EXPECT_FALSE(graph.IsFrameHidden());
  EXPECT_NE(picture(), unframed);

  graph.SetFrameHidden(TRUE);
  EXPECT_TRUE(graph.IsFrameHidden());
  EXPECT_EQ(picture(), unframed);
}

TEST_F(Graph, EffectsTranslateTheirValuesAndRefuseUnknownOnes) {
  SelectSeries(0);
  graph.SetGlowMode(&selection, 2);
  // 3 is no valid mode and is dropped, so the 2 set before it stays.
  graph.SetGlowMode(&selection, 3);
  EXPECT_EQ(graph.Read(&selection, ATTR_GLOW_MODE), GLOW_BOTH);
  EXPECT_EQ(graph.GetGlowMode(&selection), 2);

  graph.SetGlowColor(&selection, RGB(0x12, 0x34, 0xFF));
  // Glow colours repeat the byte in both halves, 0x12 becoming 0x1212, unlike the fill colour,
  // which becomes 0x1200.
  EXPECT_EQ(graph.Read(&selection, ATTR_GLOW_COLOR), (EngineColor{0x1212, 0x3434, 0xFFFF}));

  int position = -1;
  graph.SetMoveSeriesPosition(&selection, SERIES_ON_BOTTOM);
  graph.SetMoveSeriesPosition(&selection, 3);
  graph.GetMoveSeriesPosition(&selection, &position);
  EXPECT_EQ(position, SERIES_ON_BOTTOM);

  graph.SuppressSelection(&selection, TRUE, TRUE);
  // Suppressed elements also leave the selection, so the hidden state has to be read by ids.
  EXPECT_EQ(selection.GetCount(), 0);
  EXPECT_TRUE(graph.Read({OBJ_SERIES_RISER, 0, 0}, ATTR_SUPPRESSED));
  EXPECT_FALSE(graph.Read({OBJ_SERIES_RISER, 1, 0}, ATTR_SUPPRESSED));
}

TEST_F(Graph, AGaugeSetterChangesItsOwnFieldAlone) {
  GaugeInfo expected = graph.Read(ATTR_GAUGE);
  // Thickness is stored at twenty times the setter's value: 5 goes in as 100 and the getter
  // returns 5.
  expected.thickness = 100;
  expected.bands[4].end = 12.5;

  graph.SetGaugeThickness(5);
  graph.SetGaugeBandEnd(4, 12.5);
  // The valid bands run from 0 to GAUGE_BAND_COUNT - 1. This index and the -1 below lie just
  // outside and must write nothing.
  graph.SetGaugeBandStart(GAUGE_BAND_COUNT, 1);
  graph.SetGaugeBandOn(-1, TRUE);

  const GaugeInfo stored = graph.Read(ATTR_GAUGE);
  // Comparing the whole record also catches a write into a neighbouring field.
  EXPECT_EQ(std::memcmp(&stored, &expected, sizeof stored), 0);
  EXPECT_EQ(graph.GetGaugeThickness(), 5);
}

}  // namespace
