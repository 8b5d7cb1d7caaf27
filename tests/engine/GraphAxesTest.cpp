/*
 * Checks how the chart wrapper maps its axis calls to the attributes the engine stores. The tests
 * set a property through one axis and then read the raw attribute, or another axis, to see where
 * the value went. Several calls are redirected: a numeric group axis uses the X axis, and in a 3D
 * bar chart the display flags of the axes act on the grids of the walls.
 */
#include <torvane/format.h>

#include "tests/engine/GraphFixture.h"

namespace {

using enum AxisKind;
constexpr AxisKind kAxes[] = {Y1, Y2, X, Group, Series, Z};

class GraphAxes : public test::GraphFixture {
 protected:
  // Reads, changes and writes back the whole record, so flags set by an earlier call stay set.
  void ChangeTimeAxis(short TimeAxisInfo::*flag) {
    TimeAxisInfo info = graph.GetTimeAxisInfo();
    info.*flag = TRUE;
    graph.SetTimeAxisInfo(info);
  }
};

// The attribute numbers are the engine's interface, so they are spelled out here.
TEST_F(GraphAxes, EachAxisWritesItsOwnAttribute) {
  // Stands for an axis without the setting: its setter must leave the graph equal to a clone in
  // which only attribute 0 was written.
  constexpr short kNone = 0;
  // The columns are indexed by the numeric value of the axis. The stored value need not be the one
  // passed in: FALSE for the zero setting is stored as 1, and TRUE for staggering as 2. Some rows
  // name the first column's attribute again, such as 120 for the out-of-scale mode, where an axis
  // shares it.
  const struct {
    void (*set)(CGraph&, AxisKind);
    short stored;
    short attributes[std::size(kAxes)];
  } settings[] = {
      {[](CGraph& g, AxisKind a) { g.SetAxisDescending(a, TRUE); }, 1, {23, 24, 22, kNone, kNone, 664}},
      {[](CGraph& g, AxisKind a) { g.SetZeroAlwaysIncluded(a, FALSE); }, 1, {26, 27, 25, kNone, kNone, 663}},
      {[](CGraph& g, AxisKind a) { g.SetHideMinMaxLabels(a, 3); }, 3, {75, 76, 74, 635, 636, 662}},
      {[](CGraph& g, AxisKind a) { g.SetZeroLineShown(a, 2); }, 2, {131, 132, 130, kNone, kNone, kNone}},
      {[](CGraph& g, AxisKind a) { g.SetOutOfScaleMode(a, 4); }, 0, {120, 121, 119, 120, 120, 120}},
      {[](CGraph& g, AxisKind a) { g.SetLabelStaggered(a, TRUE); }, 2, {145, 146, 144, 142, 143, 660}},
      {[](CGraph& g, AxisKind a) { g.SetLabelSkip(a, 1); }, 1, {90, 91, 89, 87, 88, 90}},
      {[](CGraph& g, AxisKind a) { g.SetAxisSide(a, AxisSide::Both); }, 2, {136, 137, 135, 133, 134, kNone}},
      {[](CGraph& g, AxisKind a) { g.SetAxisDisplayFlags(a, 8); }, 8, {128, 129, 127, 117, 118, 128}},
  };
  for (const auto& [set, stored, attributes] : settings) {
    for (const AxisKind axis : kAxes) {
      // One clone goes through the setter, the other gets the raw attribute. Comparing whole
      // graphs also finds a setter that writes something besides its own attribute.
      const auto actual = graph.CloneOwned();
      const auto expected = graph.CloneOwned();
      set(*actual, axis);
      expected->SetAttrSI(Attr<short>{attributes[static_cast<int>(axis)]}, stored);
      EXPECT_TRUE(CGraph::CompareGraphs(actual.get(), expected.get()))
          << "the row of " << attributes[0] << ", axis " << static_cast<int>(axis);
    }
  }
}

TEST_F(GraphAxes, AGroupAxisOfNumbersIsTheXAxisUnlessItShowsTime) {
  // -1 is neither TRUE nor FALSE: the question does not apply to this axis. GetScaleInfo likewise
  // leaves the caller's record alone, so the 7 survives.
  EXPECT_EQ(graph.IsAxisDescending(Group), -1);
  ScaleInfo scale{};
  scale.minorSteps = 7;
  graph.GetScaleInfo(Group, &scale);
  EXPECT_EQ(scale.minorSteps, 7);

  ChangeTimeAxis(&TimeAxisInfo::groupAxisNumeric);
  graph.SetAxisDescending(Group, TRUE);
  graph.SetLogScale(Group, TRUE);
  graph.SetCustomLineValue(Group, 2.5);
  EXPECT_TRUE(graph.IsNumericAxis(Group));
  EXPECT_EQ(graph.IsAxisDescending(X), TRUE);
  EXPECT_TRUE(graph.Read(ATTR_X_SCALE).logarithmic);
  EXPECT_EQ(graph.Read({OBJ_X_CUSTOM_LINE}, ATTR_CUSTOM_LINE_VALUE), 2.5);
  EXPECT_EQ(graph.Read({OBJ_X_CUSTOM_LINE}, ATTR_CUSTOM_LINE_AXIS), TV_AXIS_X);

  // The numeric flag is still set from before, so this shows that time takes precedence over
  // numbers.
  ChangeTimeAxis(&TimeAxisInfo::on);
  EXPECT_EQ(graph.IsAxisDescending(Group), -1);
  EXPECT_TRUE(graph.IsDateAxis(Group));
  EXPECT_FALSE(graph.IsDateAxis(Y1));
}

TEST_F(GraphAxes, ATimeScaleWithImpossibleDatesBecomesTheYear2000) {
  TimeAxisInfo info{};
  info.on = TRUE;
  info.minimum = 1;
  info.maximum = 300000;
  graph.SetTimeAxisInfo(info);
  EXPECT_EQ(graph.GetTimeAxisInfo(), info);

  // A minimum of 0 is refused. The maximum, accepted a moment ago, is replaced along with it, and
  // every automatic setting is switched on.
  info.minimum = 0;
  graph.SetTimeAxisInfo(info);
  info = graph.GetTimeAxisInfo();
  EXPECT_EQ(info.minimum, Make1900Date(1, 1, 2000));
  EXPECT_EQ(info.maximum, Make1900Date(31, 12, 2000));
  EXPECT_TRUE(info.autoMinimum && info.autoMaximum && info.autoBaseUnit && info.autoMajor && info.autoMinor);
}

TEST_F(GraphAxes, SkippingLabelsMakesTheirLayoutManual) {
  graph.SetLabelSkip(Group, 2);
  EXPECT_EQ(graph.GetLabelSkip(Group), 2);
  EXPECT_EQ(graph.Read(ATTR_GROUP_LABEL_LAYOUT), LABEL_LAYOUT_MANUAL);
  EXPECT_EQ(graph.Read(ATTR_SERIES_AXIS_LABEL_LAYOUT), LABEL_LAYOUT_AUTOMATIC);
}

TEST_F(GraphAxes, In3DTheDisplayFlagsLiveOnTheWalls) {
  graph.SetChartType(MAJOR_3D, MINOR_3D_BAR);
  constexpr short kAll = AXIS_SHOW_LABELS | AXIS_SHOW_MAJOR_GRID;
  for (const AxisKind off : {Y1, Series, Group}) {
    // All three axes are written before any is read, so a write that spills onto another axis's
    // wall is noticed.
    for (const AxisKind axis : {Y1, Series, Group}) graph.SetAxisDisplayFlags(axis, axis == off ? 0 : kAll);
    for (const AxisKind axis : {Y1, Series, Group}) EXPECT_EQ(graph.GetAxisDisplayFlags(axis), axis == off ? 0 : kAll);
    EXPECT_EQ(graph.IsZGridOn(), off != Y1);
    EXPECT_EQ(graph.IsY1GridOn(), off != Series);
    EXPECT_EQ(graph.IsXGridOn(), off != Group);
    EXPECT_EQ(graph.GetAxisSide(Z), off == Y1 ? AxisSide::Neither : AxisSide::Both);
  }
  // Set through the group axis and read through Y1: the two share one side here.
  graph.SetAxisSide(Group, AxisSide::Right);
  EXPECT_EQ(graph.GetAxisSide(Y1), AxisSide::Right);
}

TEST_F(GraphAxes, SlotsAreStoredLastFirstAndStayWithinTheirFields) {
  graph.SetAxisRecordShort3(Y2, 33);
  graph.SetAxisRecordSlotText(Y2, 0, CString(L'x', 100));
  graph.SetAxisRecordSlotShort(Y2, 0, 5);
  // One past the last slot: the call must be ignored and spoil neither the 5 in slot 0 nor the
  // neighbouring fields.
  graph.SetAxisRecordSlotShort(Y2, AXIS_SLOT_COUNT, 6);
  graph.SetAxisRecordSlotFlag(Y2, 1, FALSE);
  graph.SetAxisRecordStep(Y2, 2);

  const AxisSlotRecord record = graph.Read(ATTR_Y2_SLOTS);
  // Slot 0 is stored in the last element, index 2.
  EXPECT_EQ(record.slotShorts[2], 5);
  EXPECT_EQ(record.step, 30);
  CString text;
  graph.GetAxisRecordSlotText(Y2, 0, &text);
  // The 100 characters are cut to leave room for the terminating null.
  EXPECT_EQ(text, CString(L'x', AXIS_SLOT_TEXT_SIZE - 1));
  EXPECT_EQ(graph.GetAxisRecordShort3(Y2), 33);
  EXPECT_EQ(graph.GetAxisRecordShort3(Y1), 0);
  EXPECT_TRUE(graph.GetAxisRecordSlotFlag(Y2, 1));
}

}  // namespace
