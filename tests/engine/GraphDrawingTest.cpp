/*
 * Draws the chart onto an in-memory surface and checks the result by its pixels, return codes and
 * placement state. The helper Drawn goes by way of a preview bitmap that is copied over the
 * surface, while other tests let the graph paint the surface directly. Either way, Shows and
 * GetPixel look at whatever was drawn last, so a picture needed later has to be saved before the
 * next drawing. Selections come from the base fixture and reach the graph as an argument of the
 * call.
 */
#include "engine/Drawenv.h"
#include "engine/EngineColors.h"
#include "tests/engine/GraphFixture.h"
#include "tests/engine/Surface.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 180;
constexpr COLORREF kGrey = RGB(77, 77, 77);

class GraphDrawing : public test::GraphFixture {
 protected:
  // The members are built before this body runs, so the surface already has its area when the
  // environment takes it as destination.
  GraphDrawing() { env.SetDestRect(surface.Area()); }

  // Returns a snapshot of the surface after the bitmap has covered it. The check is an EXPECT
  // because an ASSERT cannot be used in a function that returns a value.
  std::vector<COLORREF> Drawn(CSelList* selected, BOOL drawSelection) {
    CBitmap bitmap;
    EXPECT_EQ(graph.DrawToBitmap(&surface.dc, 0, kWidth, kHeight, selected, FALSE, &bitmap, drawSelection), TV_OK);
    surface.dc.DrawBitmap(bitmap, {});
    return surface.Pixels();
  }

  bool Shows(COLORREF color) const {
    // Stored pixels have blue in the lowest byte, whereas a COLORREF has red there. RGB(1, 2, 3)
    // is 0x030201 and is therefore looked for as 0x010203; the mask drops the top byte, which
    // holds no colour.
    const COLORREF asStored = RGB(GetBValue(color), GetGValue(color), GetRValue(color));
    return std::ranges::any_of(surface.Pixels(), [&](COLORREF pixel) { return (pixel & 0xFFFFFF) == asStored; });
  }

  test::Surface surface{kWidth, kHeight, kGrey};
  CDrawEnv env;
};

TEST_F(GraphDrawing, APreviewShowsHandlesOnlyWhenAskedAndKeepsAdvancedDrawing) {
  graph.EnableAdvancedDrawing(TRUE);
  // Without a selection there are no handles to draw even though they are asked for, so this
  // picture is the baseline for both comparisons below.
  const auto plain = Drawn(nullptr, TRUE);
  EXPECT_TRUE(Shows(graph.GetSeriesColor(0)));
  EXPECT_TRUE(graph.IsAdvancedDrawing());

  SelectSeries(0);
  EXPECT_TRUE(Drawn(&selection, FALSE) == plain);
  EXPECT_FALSE(Drawn(&selection, TRUE) == plain);

  // A null bitmap pointer and a size that cannot be allocated are told apart by their return
  // codes.
  EXPECT_EQ(graph.DrawToBitmap(&surface.dc, 0, kWidth, kHeight, nullptr, FALSE, nullptr, TRUE), CGraph::kNoBitmapGiven);
  CBitmap bitmap;
  EXPECT_EQ(graph.DrawToBitmap(&surface.dc, 0, INT_MAX, INT_MAX, nullptr, FALSE, &bitmap, TRUE),
            CGraph::kBitmapNotMade);
}

TEST_F(GraphDrawing, ATransparentBackgroundShowsTheBackdropOfEachWayOfDrawing) {
  constexpr COLORREF kScheme = RGB(1, 2, 3), kGiven = RGB(4, 5, 6);
  graph.SetAttr({OBJ_BACKGROUND}, ATTR_FILL_MODE, PAINT_NONE);
  graph.SetSchemeEntry(0, ToScaledColor(kScheme));

  // The surface still has its first grey fill here, so an unchanged corner pixel shows that the
  // backdrop came through. Drawing a bitmap first would have replaced it.
  graph.DrawTransparentOver(&surface.dc, 0, surface.Area(), nullptr);
  EXPECT_EQ(surface.dc.GetPixel(1, 1), kGrey);
  EXPECT_TRUE(Shows(graph.GetSeriesColor(0)));

  // A preview bitmap has no picture behind it, so scheme entry 0 stands in as the backdrop.
  Drawn(nullptr, FALSE);
  EXPECT_EQ(surface.dc.GetPixel(1, 1), kScheme);

  CBitmap bitmap;
  // A value set beforehand shows whether drawing on a given colour leaves the graph's own
  // radiosity as it was.
  graph.SetAttrSI(ATTR_RADIOSITY, 0.3);
  graph.DrawToBitmapOnColor(&surface.dc, 0, kWidth, kHeight, nullptr, TRUE, &bitmap, kGiven);
  EXPECT_EQ(CMemoryDC(nullptr, bitmap).GetPixel(1, 1), kGiven);
  EXPECT_EQ(graph.Read(ATTR_RADIOSITY), 0.3);

  // The scheme entry is still RGB(1, 2, 3), so white here comes from this way of drawing and not
  // from the scheme.
  const auto onWhite = graph.DrawToNewBitmap(&surface.dc, kWidth, kHeight);
  EXPECT_EQ(CMemoryDC(nullptr, *onWhite).GetPixel(1, 1), RGB(255, 255, 255));
}

TEST_F(GraphDrawing, SmoothedEdgesAndTranslucentAreasBlendWithWhatIsBehindThem) {
  SelectSeries(0);
  graph.SetOpacity(&selection, OPACITY_FULL / 2);
  graph.SetAttr({OBJ_BACKGROUND}, ATTR_FILL_MODE, PAINT_NONE);
  // Scheme entry 0 gets the surface's grey, so both ways of drawing have the same colour behind
  // the chart. Their pictures can match only if edges and half opaque areas are blended with that
  // colour.
  graph.SetSchemeEntry(0, ToScaledColor(kGrey));
  graph.DrawTransparentOver(&surface.dc, 0, surface.Area(), nullptr);
  const auto overGrey = surface.Pixels();
  EXPECT_TRUE(overGrey == Drawn(nullptr, FALSE));

  graph.SetAttr({OBJ_BACKGROUND}, ATTR_FILL_MODE, PAINT_COLOR);
  // A painted background of zero opacity has to show the backdrop just as an unpainted one does.
  graph.SetAttr({OBJ_BACKGROUND}, ATTR_FILL_OPACITY, 0);
  Drawn(nullptr, FALSE);
  EXPECT_EQ(surface.dc.GetPixel(1, 1), kGrey);
}

TEST_F(GraphDrawing, PlacementFlagsNameWhatIsShownAndHasText) {
  for (const TitleKind kind :
       {TitleKind::Subtitle, TitleKind::Footnote, TitleKind::Series, TitleKind::Groups, TitleKind::Y1, TitleKind::Y2}) {
    // A blank title is not reported, even where its shown attribute has not been touched.
    graph.SetTitleText(kind, L"");
  }
  graph.SetAxisDisplayFlags(AxisKind::X, AXIS_SHOW_MAJOR_GRID);
  graph.SetAxisDisplayFlags(AxisKind::Y2, 0);
  EXPECT_EQ(graph.GetPlacementFlags(FALSE, FALSE), 0x4303u);

  graph.SetTitleText(TitleKind::Groups, L"Quarter");
  graph.SetAttrSI(ATTR_TITLE_SHOWN, false);
  graph.SetAttrSI(ATTR_LEGEND_PLACEMENT, LEGEND_FREE);
  graph.SetDataLabelShown(nullptr, TRUE);
  EXPECT_EQ(graph.GetPlacementFlags(FALSE, FALSE), 0x6241u);
  // The second argument adds just bit 0x100 to the value above. The first argument, in the next
  // check, keeps these bits and adds 0x750080.
  EXPECT_EQ(graph.GetPlacementFlags(FALSE, TRUE), 0x6341u);
  EXPECT_EQ(graph.GetPlacementFlags(TRUE, FALSE), 0x7563C1u);

  graph.SetChartType(MAJOR_3D, MINOR_3D_BAR);
  // Against the 2D value, bit 0x100 is gone and bits 0x800 and 0x20000 are new.
  EXPECT_EQ(graph.GetPlacementFlags(TRUE, FALSE), 0x776AC1u);
}

TEST_F(GraphDrawing, OnlyAForcedPlacementOverridesTheUsersPreference) {
  // Returns the mode the graph holds afterwards, which is the requested one only if the placement
  // was carried out. The three calls build on each other: the second expects the mode left by the
  // first.
  const auto placeLegend = [&](PlacementMode mode, BOOL force) {
    graph.PlaceDefaultElements(&surface.dc, &env, &selection, graph.GetPlacementFlags(FALSE, TRUE), mode, force);
    return graph.GetPlacementMode();
  };
  EXPECT_EQ(placeLegend(PLACEMENT_LEGEND_LEFT, FALSE), PLACEMENT_LEGEND_LEFT);

  theApp.WriteProfileInt(L"Preferences", L"AutoPlacement", FALSE);
  EXPECT_EQ(placeLegend(PLACEMENT_LEGEND_BELOW, FALSE), PLACEMENT_LEGEND_LEFT);
  EXPECT_EQ(placeLegend(PLACEMENT_LEGEND_BELOW, TRUE), PLACEMENT_LEGEND_BELOW);
}

TEST_F(GraphDrawing, PlacingTheElementsKeepsTheLegendWhereItIs) {
  // Automatic placement may move elements but must not rewrite the chosen legend position,
  // whichever of these it is.
  for (const LegendPlacement placement : {LEGEND_FREE, LEGEND_RIGHT, LEGEND_LEFT, LEGEND_BELOW, LEGEND_ABOVE}) {
    graph.SetAttrSI(ATTR_LEGEND_PLACEMENT, placement);
    graph.AutoPlaceElements(&surface.dc, &env, &selection);
    EXPECT_EQ(graph.Read(ATTR_LEGEND_PLACEMENT), placement);
  }
}

TEST_F(GraphDrawing, TheLegendIsLeftAloneWhileSomethingElseIsSelected) {
  Select({{OBJ_TITLE, ID_NONE, ID_NONE}});
  // Building the fixture writes to the graph, so the flag has to be cleared before it can tell
  // anything about the call below.
  graph.ClearOffscreenFlag();
  graph.RecalcLegend(&surface.dc, &env, &selection);
  EXPECT_FALSE(graph.NeedOffscreenUpdate());

  // The legend text comes second, so looking at the first element alone would not find it.
  Select({{OBJ_TITLE, ID_NONE, ID_NONE}, {OBJ_LEGEND_TEXT, 0, ID_NONE}});
  graph.RecalcLegend(&surface.dc, &env, &selection);
  EXPECT_TRUE(graph.NeedOffscreenUpdate());
}

TEST_F(GraphDrawing, StartingAResizeLeavesNoHandlesOfTheOldSelection) {
  const auto draw = [&] { graph.Draw(&surface.dc, 0, &env, surface.Area(), &selection, TRUE, TRUE); };
  draw();
  const auto plain = surface.Pixels();
  Select({{OBJ_TITLE, ID_NONE, ID_NONE}});
  draw();
  CRect riser;
  // Bounds exist only for what has been drawn, and they are in virtual units; the resize takes a
  // device point, hence the conversion.
  ASSERT_TRUE(env.GetRiserBounds(1, 2, &riser));
  env.VirtualToDeviceRect(&riser);

  const DrawScope drawing(env, &surface.dc, DeviceKind::Window);
  graph.StartResizeDataObject(&env, &selection, riser.CenterPoint(), OBJ_SERIES_RISER, 1, 2);
  EXPECT_TRUE(selection.FindItem(OBJ_SERIES_RISER, 1, 2));
  // Handles are drawn by inverting pixels, so drawing the riser's handles again erases them. The
  // plain picture returns only if the title's handles were taken off when the resize replaced the
  // selection.
  selection.DrawXorList(&env);
  EXPECT_TRUE(surface.Pixels() == plain);
}

}  // namespace
