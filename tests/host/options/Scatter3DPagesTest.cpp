/*
 * Tests the options pages of a 3D scatter chart by working their controls and reading the matching
 * attributes back from the chart. The fixture loads the chart, a story changes controls while
 * ChangesPreview watches the picture, and the opener's OK writes the result to m_chart. Several
 * tests then open the dialog again, so that a page must also show what an earlier one stored.
 * Changes add up within a test, which makes the order of the dialogs matter.
 */
#include "demo/Attributes.h"
#include "host/options/OptionsTest.h"
#include "resources/options/Scatter3DIds.h"

namespace {

using test::User;
using enum OptionsPageKind;

class Scatter3DPages : public test::OptionsTest {
 protected:
  // GoogleTest builds a new fixture for each test, so a test starts with a freshly loaded chart.
  Scatter3DPages() { m_chart.Load(L"3d-scatter"); }

  // Reads the marker of group 0 to stand for the whole series.
  short ShapeOf(short series) const { return m_chart.Read(OBJ_3D_RISER, series, 0, ATTR_3D_MARKER_SHAPE); }
};

TEST_F(Scatter3DPages, EachCheckChangesItsAttributeAndThePreview) {
  // The legend can be switched from two pages, and both checks lead to the same attribute. The
  // cases share one chart, so the second of them finds the legend as the first left it and turns
  // it back.
  const struct {
    OptionsPageKind page;
    int check;
    Attr<short> attribute;
  } cases[] = {
      {Scatter3DGeneral, IDC_TIE_TO_FLOOR, ATTR_3D_TIE_TO_FLOOR},
      {Scatter3DGeneral, IDC_TIE_TO_LEFT_WALL, ATTR_3D_TIE_TO_LEFT_WALL},
      {Scatter3DGeneral, IDC_3D_TIE_TO_RIGHT_WALL, ATTR_3D_TIE_TO_RIGHT_WALL},
      {Scatter3DGeneral, IDC_TIE_TO_NEIGHBOR, ATTR_3D_TIE_TO_NEIGHBOR},
      {Scatter3DLook, IDC_3D_LINK_WALLS, ATTR_3D_WALLS_LINKED},
      {Scatter3DLook, IDC_SHOW_LEGEND, ATTR_3D_LEGEND_SHOWN},
      {Scatter3DDisplayStatus, IDC_3D_LEGEND, ATTR_3D_LEGEND_SHOWN},
      {Scatter3DDisplayStatus, IDC_3D_X_AXIS, ATTR_3D_SERIES_AXIS_SHOWN},
      {Scatter3DDisplayStatus, IDC_3D_Y_AXIS, ATTR_3D_LEFT_AXIS_SHOWN},
      {Scatter3DDisplayStatus, IDC_3D_Z_AXIS, ATTR_3D_GROUP_AXIS_SHOWN},
      {Scatter3DDisplayStatus, IDC_3D_LEFT_WALL, ATTR_3D_LEFT_WALL_SHOWN},
      {Scatter3DDisplayStatus, IDC_3D_RIGHT_WALL, ATTR_3D_RIGHT_WALL_SHOWN},
      {Scatter3DDisplayStatus, IDC_3D_FLOOR, ATTR_3D_FLOOR_SHOWN},
  };
  // A pure red floor changes the colour of the pixels it covers, so hiding it can be seen in the
  // preview.
  demo::Set(m_chart.graph, OBJ_3D_FLOOR, ATTR_FILL_COLOR, {0xFFFF, 0, 0});
  for (const auto& each : cases) {
    SCOPED_TRACE(each.check);
    // Read before each dialog and not assumed, since earlier cases have changed the chart. As a
    // bool it also fixes what must be stored afterwards: exactly 1 or 0.
    const bool before = m_chart.Read(each.attribute);
    ChartOptions(each.page, [&](User& user) {
      EXPECT_EQ(user.IsTicked(each.check), before);
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(each.check); }));
    });
    EXPECT_EQ(m_chart.Read(each.attribute), !before);
  }
}

TEST_F(Scatter3DPages, BothAppearancePagesShowTheMarkerSizeAsStored) {
  ChartOptions(Scatter3DGeneral, [](User& user) {
    user.Inspect("scatter3d");
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_MARKER_SIZE_SLIDER, 1500); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_SHAPE, L"Diamond"); }));
  });
  // The slider's position is the stored size, without any scaling.
  EXPECT_EQ(m_chart.Read(ATTR_3D_MARKER_SIZE), 1500);

  // The series dialog works on the selection, so the risers must be selected before it opens.
  m_chart.Select(OBJ_3D_RISER);
  SeriesOptions(Series3DScatterGeneral, [](User& user) {
    user.Inspect("scatter3d-series");
    EXPECT_EQ(user.Text(IDC_3D_SERIES_SIZE_EDIT), L"1500");
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(IDC_3D_SERIES_SIZE_EDIT, L"900"); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_3D_SERIES_SHAPE, L"Star"); }));
  });
  // The size belongs to the chart, so the series page changes it for all markers. The shape
  // belongs to a series: series 0 becomes a star, while series 1 keeps the diamond picked in the
  // first dialog.
  EXPECT_EQ(m_chart.Read(ATTR_3D_MARKER_SIZE), 900);
  EXPECT_EQ(ShapeOf(0), MARKER_STAR);
  EXPECT_EQ(ShapeOf(1), MARKER_DIAMOND);
}

TEST_F(Scatter3DPages, TheLegendTakesALayoutAndAFrame) {
  ChartOptions(Scatter3DLook, [](User& user) {
    // The layout and frame lists are disabled while the legend is hidden, so it has to be shown
    // before anything is picked.
    user.Tick(IDC_SHOW_LEGEND);
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_3D_LEGEND_LAYOUT, L"Markers to Right of Text"); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(IDC_3D_LEGEND_FRAME, L"Beveled Frame"); }));
  });
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_LAYOUT), LEGEND_MARKERS_RIGHT);
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_FRAME).style, FRAME_BEVELED);
  // Reopening checks the way back, from the stored attributes to the chosen entries. Positions
  // count from zero, so 1 is the second layout and 3 the fourth frame.
  ChartOptions(Scatter3DLook, [](User& user) {
    user.Inspect("scatter3d-look");
    EXPECT_EQ(user.Selection(IDC_3D_LEGEND_LAYOUT), 1);
    EXPECT_EQ(user.Selection(IDC_3D_LEGEND_FRAME), 3);
  });
}

TEST_F(Scatter3DPages, TheLegendKeepsItsPlaceAndItsControlsGreyWithIt) {
  constexpr int kLegendControls[] = {IDC_3D_LEGEND_LAYOUT_LABEL, IDC_3D_LEGEND_LAYOUT, IDC_3D_LEGEND_FRAME_LABEL,
                                     IDC_3D_LEGEND_FRAME};
  // The labels are checked together with their lists, as both have to grey.
  const auto expectEnabled = [&](User& user, bool enabled) {
    for (const int id : kLegendControls) EXPECT_EQ(user.IsEnabled(id), enabled) << id;
  };
  m_chart.Write(ATTR_3D_LEGEND_SHOWN, FALSE);
  m_chart.Write(ATTR_LEGEND_PLACEMENT, LEGEND_BELOW);
  ChartOptions(Scatter3DLook, [&](User& user) {
    expectEnabled(user, false);
    user.Tick(IDC_SHOW_LEGEND);
    expectEnabled(user, true);
    user.Inspect("scatter3d-look-legend");
    user.Tick(IDC_SHOW_LEGEND, false);
    expectEnabled(user, false);
    user.Inspect("scatter3d-look-no-legend");
    // The legend ends up shown after being switched on, off and on again. Showing it must not move
    // it to a default place, so LEGEND_BELOW has to survive.
    user.Tick(IDC_SHOW_LEGEND);
  });
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_PLACEMENT), LEGEND_BELOW);

  // The same rule holds for the other page that can switch the legend.
  ChartOptions(Scatter3DDisplayStatus, [](User& user) {
    user.Tick(IDC_3D_LEGEND, false);
    user.Tick(IDC_3D_LEGEND);
  });
  EXPECT_TRUE(m_chart.Read(ATTR_3D_LEGEND_SHOWN));
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_PLACEMENT), LEGEND_BELOW);
}

TEST_F(Scatter3DPages, AGridRunsOverTwoSidesOfTheCube) {
  // Each check stands for one family of grid lines, which is drawn on two sides of the cube. Each
  // side in turn carries two families: the floor, for example, has those of the series and of the
  // groups.
  const struct {
    int check;
    GridPlane plane;
    Attr<Grid3D> sides[2];
  } cases[] = {
      {IDC_3D_X_GRID, GRID_PLANE_SERIES, {ATTR_3D_RIGHT_WALL_GRID, ATTR_3D_FLOOR_GRID}},
      {IDC_3D_Y_GRID, GRID_PLANE_DATA, {ATTR_3D_LEFT_WALL_GRID, ATTR_3D_RIGHT_WALL_GRID}},
      {IDC_3D_Z_GRID, GRID_PLANE_GROUP, {ATTR_3D_LEFT_WALL_GRID, ATTR_3D_FLOOR_GRID}},
  };
  for (const auto& each : cases) {
    ChartOptions(Scatter3DDisplayStatus, [&](User& user) {
      if (each.check == IDC_3D_X_GRID) user.Inspect("scatter3d-axes");
      // The families are independent. By the time of the Z grid, the X check has already cleared
      // the series lines on the floor, yet this box must still be ticked for the group lines.
      EXPECT_TRUE(user.IsTicked(each.check));
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(each.check); }));
    });
    // The plane passed in says which of the side's two grids to read. The state passed with it is
    // GRID_3D_ON, so an expected GRID_3D_OFF can only have come from the chart.
    for (const auto side : each.sides) EXPECT_EQ(m_chart.Read(side, {each.plane, GRID_3D_ON}).on, GRID_3D_OFF);
  }
}

}  // namespace
