/*
 * Checks the list of selected chart elements: how it classifies and walks them, what clicks do to
 * it, and how its handles are hit, drawn and dragged. Each test starts from a sample chart that
 * has been drawn once, because element bounds are known only after drawing. Two kinds of
 * coordinates are in use: clicks and handle tests take device points, the toggling calls take
 * virtual ones, and the environment converts between them. The order of the elements matters,
 * since several queries answer for the first one and walks follow the list.
 */
#include "engine/Sellist.h"

#include <gtest/gtest.h>
#include <torvane/attributes.h>
#include <torvane/heap.h>
#include <torvane/torvane.h>

#include "demo/SampleCharts.h"
#include "engine/Drawenv.h"
#include "engine/Graph.h"
#include "tests/engine/Surface.h"

// GoogleTest finds this overload through the argument's namespace, so it has to stay outside the
// unnamed namespace to be used in failure messages.
void PrintTo(const ElementIds& element, std::ostream* out) {
  *out << '(' << element.object << ", " << element.series << ", " << element.group << ')';
}

namespace {

using Elements = std::vector<ElementIds>;

ElementIds Riser(short series, short group) { return {OBJ_SERIES_RISER, series, group}; }
ElementIds LegendMarker(short series) { return {OBJ_LEGEND_MARKER, series}; }

// The column sample (three series of four groups), drawn, with an empty selection.
class SelList : public testing::Test {
 protected:
  SelList() { Load(L"column"); }

  // Replaces the graph, points the selection at the new one and draws it so that bounds exist. The
  // selected elements are kept, which lets a test ask the same selection about several charts.
  void Load(std::wstring_view sample) {
    graph.FreeGraphPtr();
    graph.SetGraphPtr(demo::FindSampleChart(sample)->Make());
    selection.SetGraphPtr(graph.GetGraphPtr());
    env.SetDestRect(surface.Area());
    const DrawScope scope(env, &surface.dc, DeviceKind::Bitmap);
    graph.DrawTheGraph(&env, TRUE, TRUE, TRUE);
  }

  // Whether the chart draws them or not.
  SelItem* Select(const Elements& elements) {
    selection.ClearList(FALSE);
    SelItem* item = nullptr;
    for (const auto& [object, series, group] : elements) {
      const DetNodeRef ref{{object, series, group}, TRUE, {}};
      item = Select_AddItem(graph.GetGraphPtr(), selection.GetListPtr(), &ref);
    }
    // Adding items does not work out their handles, so this is done once the list is complete.
    selection.CalcHandlesList(&env);
    return item;
  }

  CRect BoundsOf(ElementIds element) {
    // A list of its own lets the engine fill in the rectangle without disturbing the selection
    // under test.
    CSelList probe;
    DetNodeRef ref{};
    EXPECT_TRUE(GetDetNode(graph.GetGraphPtr(), element.object, element.series, element.group, 0, &ref));
    CRect bounds(Select_AddItem(graph.GetGraphPtr(), probe.GetListPtr(), &ref)->rect);
    env.VirtualToDeviceRect(&bounds);
    return bounds;
  }

  POINT VirtualCenterOf(ElementIds element) {
    // Takes the centre in device units and converts that point back, since BoundsOf has already
    // left virtual units.
    POINT center = BoundsOf(element).CenterPoint();
    env.DeviceToVirtualPoint(&center);
    return center;
  }

  Elements Click(ElementIds element, bool extend = false, bool seriesOnly = false) {
    selection.SelectAtPoint(&env, extend, BoundsOf(element).CenterPoint(), seriesOnly);
    return selection.Elements();
  }

  test::Surface surface{480, 360, RGB(255, 255, 255)};
  CGraph graph;
  CDrawEnv env;
  CSelList selection;
};

TEST_F(SelList, ClassifiesItsFirstElement) {
  // Marks a format that was not written. For object 418 the call succeeds but leaves the format
  // alone, so the table expects this very value.
  constexpr short kUntouched = 7;
  constexpr struct {
    short object;
    int item;
    int axis;
    short format;  // 0: shows no numbers
    int classCode;
  } kCases[] = {
      {1, 0, -1, 0, 259},      {5, 1, -1, 0, 531},    {7, 5, -1, 0, 259},      {9, 5, -1, 0, 258},
      {10, 50, -1, 0, 259},    {256, 10, -1, 0, 259}, {260, 22, -1, 616, 0},   {268, 50, -1, 0, 259},
      {272, 8, 3, 0, 4},       {277, 6, 4, 0, 259},   {278, 8, 3, 0, 5},       {281, 7, 4, 0, 259},
      {290, 8, 2, 618, 6},     {293, 7, 3, 0, 531},   {294, 17, 2, 0, 259},    {296, 8, 0, 619, 7},
      {302, 8, 1, 620, 8},     {339, 21, -1, 0, 191}, {340, 20, -1, 623, 259}, {344, 24, -1, 0, 259},
      {359, 50, -1, 0, 233},   {402, 50, -1, 0, 258}, {417, 19, -1, 0, 259},   {418, 22, -1, kUntouched, 259},
      {449, 50, -1, 670, 259}, {512, 8, -1, 0, 259},  {518, 22, -1, 616, 257}, {531, 8, 0, 0, 259},
      {548, 10, -1, 0, 259},   {549, 12, -1, 0, 259}, {553, 8, 4, 0, 259},     {559, 8, 0, 619, 259},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.object);
    // The riser in second place must have no influence on the answers.
    Select({{expected.object}, Riser(0, 0)});
    short format = kUntouched;
    EXPECT_EQ(static_cast<int>(selection.GetFormattingItem()), expected.item);
    EXPECT_EQ(static_cast<int>(selection.GetSelectedAxis()), expected.axis);
    EXPECT_EQ(selection.GetNumberFormatAttr(&graph, &format) ? format : 0, expected.format);
    EXPECT_EQ(static_cast<int>(selection.GetObjectClassCode(&graph)), expected.classCode);
  }
}

TEST_F(SelList, ClassifiesByTheChartWhereAnIdIsAmbiguous) {
  Select({{OBJ_X_TITLE}});
  for (const wchar_t* sample : {L"scatter", L"bubble", L"histogram"}) {
    Load(sample);
    EXPECT_EQ(selection.GetSelectedAxis(), AxisKind::X) << sample;
  }

  Load(L"column");
  TimeAxisInfo axis = graph.GetTimeAxisInfo();
  // A numeric group axis makes the column chart answer as if it had an X axis, for its title as
  // well as for the number format of its group labels.
  axis.groupAxisNumeric = TRUE;
  graph.SetTimeAxisInfo(axis);
  EXPECT_EQ(selection.GetSelectedAxis(), AxisKind::X);
  Select({{OBJ_GROUP_LABELS}});
  short format = 0;
  EXPECT_TRUE(selection.GetNumberFormatAttr(&graph, &format));
  EXPECT_EQ(format, ATTR_X_FORMAT);

  Load(L"pie");
  Select({{OBJ_DATA_LABEL}});
  EXPECT_EQ(selection.GetObjectClassCode(&graph), ObjectClassCode::PieText);
}

TEST_F(SelList, AnswersForAnEmptyList) {
  // Starts with ids that are not the defaults, so the check below shows that GetSelectedIds really
  // resets them.
  ElementIds at{1, 1, 1};
  EXPECT_FALSE(selection.GetNext(&at.object, &at.series, &at.group));
  EXPECT_FALSE(selection.GetFirstSeriesItem(&at.object, &at.series, &at.group));
  selection.GetSelectedIds(&at.object, &at.series, &at.group);
  EXPECT_EQ(at, ElementIds{});
  EXPECT_EQ(selection.GetFormattingItem(), FormattingItemCode::None);
  EXPECT_EQ(selection.GetSelectedAxis(), AxisKind::None);
  EXPECT_EQ(selection.GetObjectClassCode(&graph), ObjectClassCode::None);
  EXPECT_FALSE(selection.HasFormattableItem(FALSE));
  EXPECT_EQ(selection.GetItemFrameKind(nullptr), 0);
}

TEST_F(SelList, FindsAndCountsTextsAreasAndLines) {
  Select({{OBJ_Y1_MAJOR_GRID}, Riser(1, 2), {OBJ_TITLE}});
  // The riser counts as a line for its outline and as an area for its fill, so it appears in both
  // totals.
  EXPECT_EQ(selection.GetLineItemCount(), 2);
  EXPECT_EQ(selection.GetFillItemCount(), 1);
  EXPECT_EQ(selection.GetTextItemCount(), 1);
  // The two flags work in opposite senses: HasFormattableItem finds the title further down the
  // list with TRUE, HasSeriesItem finds the riser with FALSE.
  EXPECT_FALSE(selection.HasFormattableItem(FALSE));
  EXPECT_TRUE(selection.HasFormattableItem(TRUE));
  EXPECT_FALSE(selection.HasSeriesItem(TRUE));
  EXPECT_TRUE(selection.HasSeriesItem(FALSE));

  ElementIds at;
  EXPECT_TRUE(selection.GetFirstFormattable(&at.object, &at.series, &at.group));
  EXPECT_EQ(at, ElementIds{OBJ_TITLE});
  EXPECT_TRUE(selection.GetFirstSeriesItem(&at.object, &at.series, &at.group));
  EXPECT_EQ(at, Riser(1, 2));
  // -1 matches any value in its place. Series 1 has no selected element in group 3, while group 2
  // does have one.
  EXPECT_FALSE(selection.FindItem(-1, 1, 3));
  EXPECT_TRUE(selection.FindItem(-1, -1, 2));
  // The walk goes on from the riser that GetFirstSeriesItem stopped at.
  EXPECT_TRUE(selection.GetNext(&at.object, &at.series, &at.group));
  EXPECT_EQ(at, ElementIds{OBJ_TITLE});
}

TEST_F(SelList, AWalkMayRemoveTheElementItStandsOn) {
  const Elements all = {{OBJ_TITLE}, {OBJ_FRAME}, Riser(0, 0), {OBJ_LEGEND_BOX}};
  Select(all);
  Elements visited;
  ElementIds at;
  for (BOOL more = selection.GetFirst(&at.object, &at.series, &at.group); more;
       more = selection.GetNext(&at.object, &at.series, &at.group)) {
    visited.push_back(at);
    // Removes the title, the frame and the legend box while the walk stands on them; it must still
    // find the element that follows.
    if (at.series < 0) selection.RemoveItem(at.object, at.series, at.group);
  }
  EXPECT_EQ(visited, all);
  EXPECT_EQ(selection.Elements(), Elements{Riser(0, 0)});
  EXPECT_FALSE(selection.RemoveItem(OBJ_TITLE, ID_NONE, ID_NONE));
}

TEST_F(SelList, ACloneKeepsWhatTheOtherGraphDrawsAndABorrowerFreesNothing) {
  Select({Riser(2, 0), {OBJ_TITLE}, Riser(1, 3)});
  const long before = EngineLiveBlocks();
  {
    CGraph twoSeries;
    twoSeries.SetGraphPtr(Clone_TIFFGraph(graph.GetGraphPtr()));
    // Rows 0 to 1 leave two series, so the riser of series 2 has no counterpart and is dropped
    // from the clone.
    twoSeries.SetDataRange(0, 0, 1, 3);
    TvSelList* hostList = selection.GetListPtr();
    // This wrapper only borrows the fixture's list. The clone and both temporaries end with the
    // statement and twoSeries with the block, so the count must return to its start.
    EXPECT_EQ(CSelList(&hostList).CloneForGraph(&twoSeries)->Elements(), (Elements{{OBJ_TITLE}, Riser(1, 3)}));
  }
  EXPECT_EQ(EngineLiveBlocks(), before);
}

TEST_F(SelList, CopyMatchingLeavesOutWhollySelectedGroups) {
  Select({Riser(0, 1), {OBJ_TITLE}});
  // Adds series 2 as a whole. Only the single point of series 0 is copied; the title is left out
  // too.
  selection.AddSeriesRelatedObjects(OBJ_SERIES_RISER, 2);
  CSelList copy;
  copy.SetGraphPtr(graph.GetGraphPtr());
  copy.CopyMatching(&selection);
  EXPECT_EQ(copy.Elements(), Elements{Riser(0, 1)});
}

TEST_F(SelList, AClickSelectsTheSeriesASecondThePointAndAMissNothing) {
  // The clicked riser comes first, then the others in group order, then the legend marker.
  const Elements series = {Riser(1, 2), Riser(1, 0), Riser(1, 1), Riser(1, 3), LegendMarker(1)};
  EXPECT_EQ(Click(Riser(1, 2)), series);
  // Another point of a selected series keeps the whole series and its order. Only clicking that
  // same point again narrows the selection to it.
  EXPECT_EQ(Click(Riser(1, 0)), series);
  EXPECT_EQ(Click(Riser(1, 0)), Elements{Riser(1, 0)});
  // When only series are allowed, a click on the title leaves the selection as it was.
  EXPECT_EQ(Click({OBJ_TITLE}, false, true), Elements{Riser(1, 0)});
  EXPECT_EQ(Click({OBJ_TITLE}), Elements{{OBJ_TITLE}});
  EXPECT_EQ(Click({OBJ_LEGEND_TEXT, 1}), (Elements{{OBJ_LEGEND_TEXT, 1}, {OBJ_LEGEND_TEXT, 0}, {OBJ_LEGEND_TEXT, 2}}));

  selection.SelectAtPoint(&env, FALSE, {-20, -20}, FALSE);
  EXPECT_FALSE(selection.IsNotEmpty());
}

TEST_F(SelList, AClickFollowsTheColourMode) {
  graph.SetAttrSIShort(ATTR_COLOR_MODE, COLOR_BY_GROUP);
  // When colours go by group, the click gathers the same group from all three series, and the
  // marker is identified by its group instead of a series.
  EXPECT_EQ(Click(Riser(1, 2)), (Elements{Riser(1, 2), Riser(0, 2), Riser(2, 2), {OBJ_LEGEND_MARKER, ID_NONE, 2}}));
}

TEST_F(SelList, AnExtendingClickAddsNarrowsAndRemoves) {
  Click({OBJ_TITLE});
  // Six elements: the title, four risers and the legend marker.
  EXPECT_EQ(Click(Riser(0, 0), true).size(), 6u);
  // Narrowing affects the clicked series alone. From then on a click adds a single point, or
  // removes one that is already selected.
  EXPECT_EQ(Click(Riser(0, 0), true), (Elements{{OBJ_TITLE}, Riser(0, 0)}));
  EXPECT_EQ(Click(Riser(0, 3), true), (Elements{{OBJ_TITLE}, Riser(0, 0), Riser(0, 3)}));
  EXPECT_EQ(Click(Riser(0, 0), true), (Elements{{OBJ_TITLE}, Riser(0, 3)}));
}

TEST_F(SelList, HandlesAreDrawnByInvertingAndFollowAToggle) {
  const auto plain = surface.Pixels();
  // Has to last for the whole test, because the calls below draw handles on the surface.
  const DrawScope scope(env, &surface.dc, DeviceKind::Bitmap);
  selection.ToggleAtPoint(&env, VirtualCenterOf({OBJ_TITLE}), TRUE);
  selection.RebuildAndDraw(&env);
  EXPECT_NE(surface.Pixels(), plain);

  selection.ToggleAtPointXor(&env, VirtualCenterOf(Riser(2, 1)), TRUE);
  selection.ToggleAtPointXor(&env, VirtualCenterOf({OBJ_TITLE}), FALSE);
  // The toggle took the whole series, so a point in another group of it is inside the selection as
  // well.
  EXPECT_TRUE(selection.IsPointInSelection(VirtualCenterOf(Riser(2, 3))));
  EXPECT_FALSE(selection.IsPointInSelection(VirtualCenterOf({OBJ_TITLE})));

  selection.Clear(&env, TRUE);
  // Inverting twice restores a pixel, so the plain picture returns only if each handle was drawn
  // and removed an even number of times.
  EXPECT_EQ(surface.Pixels(), plain);
}

TEST_F(SelList, EachHandleOfABoxDragsItsOwnSides) {
  const CRect box = BoundsOf({OBJ_LEGEND_BOX});
  const CPoint middle = box.CenterPoint();
  // Each row gives a handle's position, its code and how far each side should move. Corner 5, at
  // the top right, shifts the top and the right side by 3 and leaves the others alone.
  const struct {
    POINT at;
    int code;
    RECT growth;
  } kCases[] = {
      {{middle.x, box.top}, 1, {0, 3, 0, 0}},   {{middle.x, box.bottom}, 2, {0, 0, 0, 3}},
      {{box.right, middle.y}, 3, {0, 0, 3, 0}}, {{box.left, middle.y}, 4, {3, 0, 0, 0}},
      {{box.right, box.top}, 5, {0, 3, 3, 0}},  {{box.left, box.bottom}, 6, {3, 0, 0, 3}},
      {{box.left, box.top}, 7, {3, 3, 0, 0}},   {{box.right, box.bottom}, 8, {0, 0, 3, 3}},
  };
  Select({{OBJ_LEGEND_BOX}});
  EXPECT_EQ(selection.HitTestHandle(&surface.dc, middle), DragHandle::None);
  for (const auto& [at, code, growth] : kCases) {
    const DragHandle handle = selection.HitTestHandle(&surface.dc, at);
    EXPECT_EQ(static_cast<int>(handle), code);

    POINT anchor{};
    // The pointer goes 3 pixels right and down for each handle, so left and top sides move
    // inwards. The rectangles are new in each round, so each drag starts from the original box.
    POINT current{at.x + 3, at.y + 3};
    CSelList::RectArray rects;
    selection.BeginDrag(&surface.dc, &env, handle, &anchor, rects);
    selection.DragTo(&surface.dc, &env, anchor, &current, rects);
    EXPECT_EQ(CRect(rects.at(0)),
              CRect(box.left + growth.left, box.top + growth.top, box.right + growth.right, box.bottom + growth.bottom))
        << code;
  }
}

TEST_F(SelList, ALineHasAHandleAtEachEnd) {
  // The item stores the two ends of the line as the corners of a rectangle, in virtual units.
  RECT ends = Select({{OBJ_Y1_AXIS_LINE}})->ends;
  env.VirtualToDeviceRect(&ends);
  EXPECT_EQ(selection.HitTestHandle(&surface.dc, {ends.left, ends.top}), DragHandle::LineStart);
  EXPECT_EQ(selection.HitTestHandle(&surface.dc, {ends.right, ends.bottom}), DragHandle::LineEnd);
}

TEST_F(SelList, DraggingThePlotKeepsItsLabelsOnThePage) {
  Select({{OBJ_FRAME}});
  CSelList::RectArray rects;
  selection.BuildHandleRects(&surface.dc, &env, rects, FALSE);
  const CRect plot(rects.at(0));
  const CRect labels = BoundsOf({OBJ_Y1_LABELS});

  POINT anchor{};
  // Far outside the page, so the drag is sure to be limited.
  POINT current{-50, -50};
  selection.BeginDrag(&surface.dc, &env, DragHandle::TopLeft, &anchor, rects);
  selection.DragTo(&surface.dc, &env, anchor, &current, rects);
  // The labels left of the plot may only reach the page's edge, so the plot moves by their
  // distance from it. With labels starting at 12 and the plot at 60, the plot's left side would
  // stop at 48.
  EXPECT_EQ(CRect(rects.at(0)), CRect(plot.left - labels.left, plot.top - labels.top, plot.right, plot.bottom));
}

}  // namespace
