/*
 * Tests the option pages for pies, rings and funnels, both those for the whole chart and those for
 * one selected slice. A test loads or converts a chart, moves sliders and presses buttons in a
 * story, and reads the attributes once OK has written them back. Pies and funnels share most
 * controls and attributes, so several tests run the same story on both. The pages for one slice
 * depend on the selection, which has to be made after the chart is loaded.
 */
#include "host/options/OptionsTest.h"
#include "resources/options/SliceIds.h"

namespace {

using test::User;
using enum OptionsPageKind;

class SlicePages : public test::OptionsTest {
 protected:
  // These attributes are held for each slice. The series in the argument says which slice is
  // meant, and the 0 beside it only fills the field that the answer comes back in.
  short Detach(short series) const { return m_chart.Read(ATTR_SLICE_DETACH, {series, 0}).value; }
  short Deleted(short series) const { return m_chart.Read(ATTR_SLICE_DELETED, {series, 0}).value; }

  void SelectSecondSlice(std::wstring_view chart) {
    // Loading comes first, because AddToSelection looks the element up in the current graph.
    m_chart.Load(chart);
    // The name is a string view, so this compares the text and not the address. Series 1 is the
    // second slice, as series count from zero.
    AddToSelection(chart == L"pie" ? OBJ_PIE_SLICE : OBJ_FUNNEL_SEGMENT, 1, 0);
  }
};

TEST_F(SlicePages, TheSlidersShapeAPieAndAFunnel) {
  for (const auto& [chart, page] : {std::pair{L"pie", PieGeneral}, {L"funnel", FunnelGeneral}}) {
    m_chart.Load(chart);
    ChartOptions(page, [&](User& user) {
      user.Inspect(page == PieGeneral ? "pie" : "funnel");
      // A single pie or funnel has no rows to fill, so the row length is hidden.
      for (const int hidden : {IDC_PER_ROW_SLIDER, IDC_PER_ROW_LABEL}) EXPECT_FALSE(user.IsShown(hidden));
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_TILT_SLIDER, 55); }));
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(IDC_PIE_DEPTH_EDIT, L"120"); }));
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_PIE_ROTATION_SLIDER, 90); }));
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_EXPLODE_SLIDER, 25); }));
    });
    EXPECT_EQ(m_chart.Read(ATTR_PIE_TILT), 55);
    EXPECT_EQ(m_chart.Read(ATTR_PIE_DEPTH), 120);
    EXPECT_EQ(m_chart.Read(ATTR_PIE_ROTATION), 90);
    // The page for the whole chart explodes all slices together, so any slice can stand for the
    // rest.
    EXPECT_EQ(Detach(2), 25);
    ChartOptions(page, [](User& user) { EXPECT_EQ(user.Text(IDC_EXPLODE_EDIT), L"25"); });
  }
}

TEST_F(SlicePages, SeveralRingsHaveAHoleARowLengthAndProportions) {
  m_chart.Write(ATTR_CHART_TYPE, {MAJOR_PIE, MINOR_MULTIPLE_RINGS});
  // Nine in a row is more than the four rings there are. The page shows 4, the largest number that
  // makes sense here.
  m_chart.Write(ATTR_CHARTS_PER_ROW, 9);
  ChartOptions(PieGeneral, [](User& user) {
    user.Inspect("rings");
    EXPECT_EQ(user.Text(IDC_PER_ROW_EDIT), L"4") << "one ring for each group";
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_PER_ROW_SLIDER, 2); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_HOLE_SIZE_SLIDER, 20); }));
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(IDC_PROPORTIONAL_PIES); }));
  });
  EXPECT_EQ(m_chart.Read(ATTR_CHARTS_PER_ROW), 2);
  EXPECT_EQ(m_chart.Read(ATTR_PIE_HOLE_SIZE), 20);
  // Proportional rings are a chart type of their own and not a flag, so the check replaces the
  // minor type.
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).minor, MINOR_PROPORTIONAL_RINGS);
}

TEST_F(SlicePages, APieWithABarStaysOneThoughItCannotBeProportional) {
  for (const ChartMinor minor : {MINOR_PIE_WITH_BAR, MINOR_RING_WITH_BAR}) {
    m_chart.Write(ATTR_CHART_TYPE, {MAJOR_PIE, minor});
    ChartOptions(PieGeneral, [](User& user) {
      EXPECT_TRUE(user.IsShown(IDC_PROPORTIONAL_PIES));
      // The check is visible but disabled for these types. The OK that follows must not take its
      // state for a choice, or the chart would lose its bar.
      EXPECT_FALSE(user.IsEnabled(IDC_PROPORTIONAL_PIES));
      user.Inspect("pies-with-bar");
    });
    EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).minor, minor);
  }
}

TEST_F(SlicePages, OnlyARenderedPieHasAnEdgeStyle) {
  m_chart.Load(L"pie");
  ChartOptions(PieGeneral, [](User& user) {
    EXPECT_FALSE(user.IsShown(IDC_EDGE_STYLE));
    EXPECT_FALSE(user.IsShown(IDC_HOLE_SIZE_SLIDER));
  });
  // The edge style applies to advanced drawing only, so the same page gains the list once this is
  // on.
  m_chart.Write(ATTR_ADVANCED_DRAWING, true);
  ChartOptions(PieGeneral, [](User& user) {
    user.Inspect("pie-rendered");
    EXPECT_EQ(user.SelectedText(IDC_EDGE_STYLE), L"Beveled");
    user.Pick(IDC_EDGE_STYLE, L"Rounded");
  });
  EXPECT_EQ(m_chart.Read(ATTR_RENDER_PIE_EDGE), 2);
}

TEST_F(SlicePages, ATiltThatIsSwitchedOffOpensAsZero) {
  m_chart.Load(L"pie");
  m_chart.Write(ATTR_PIE_TILTED, false);
  ChartOptions(PieGeneral, [](User& user) { EXPECT_EQ(user.Text(IDC_TILT_EDIT), L"0"); });
  // Whether a pie is tilted and by how much are stored apart. The page shows a tilt that is off as
  // 0, and OK stores that as a tilt that is on with the value 0.
  EXPECT_EQ(m_chart.Read(ATTR_PIE_TILTED), 1);
  EXPECT_EQ(m_chart.Read(ATTR_PIE_TILT), 0);
}

TEST_F(SlicePages, TheFlatCheckAndTheSlidersFollowEachOther) {
  // What makes a chart flat differs: for a pie it is the depth, for a funnel the tilt. The last
  // number is where that slider goes when the flat check is cleared.
  const struct {
    const wchar_t* chart;
    OptionsPageKind page;
    int slider;
    int solidValue;
  } cases[] = {{L"pie", PieGeneral, IDC_PIE_DEPTH_SLIDER, 30}, {L"funnel", FunnelGeneral, IDC_TILT_SLIDER, 64}};
  for (const auto& each : cases) {
    m_chart.Load(each.chart);
    ChartOptions(each.page, [&](User& user) {
      user.Slide(each.slider, 0);
      EXPECT_TRUE(user.IsTicked(IDC_FLAT_PIE));
      // One step above zero is already solid, so the check has to clear itself.
      user.Slide(each.slider, 1);
      EXPECT_FALSE(user.IsTicked(IDC_FLAT_PIE));
      user.Click(IDC_FLAT_PIE);
      EXPECT_EQ(user.Position(each.slider), 0);
      EXPECT_EQ(user.Text(IDC_TILT_EDIT), L"0");
      // Clearing the check does not bring back the 1 from before; a pie goes to depth 30 and a
      // funnel to tilt 64.
      user.Click(IDC_FLAT_PIE);
      EXPECT_EQ(user.Position(each.slider), each.solidValue);
    });
  }
}

TEST_F(SlicePages, RestoreAllSlicesUndoesDeletingAndExploding) {
  m_chart.Load(L"pie");
  // Slices are both pulled out by 40 and, for slice 1, deleted, so the one button has two kinds of
  // change to undo.
  m_chart.Write(ATTR_SLICE_DETACH, {SERIES_EVERY, 40});
  m_chart.Write(ATTR_SLICE_DELETED, {1, true});
  ChartOptions(PieGeneral, [](User& user) {
    user.Click(IDC_RESTORE_ALL_SLICES);
    EXPECT_EQ(user.Position(IDC_EXPLODE_SLIDER), 0);
  });
  EXPECT_EQ(Detach(0), 0);
  EXPECT_EQ(Deleted(1), 0);
}

TEST_F(SlicePages, RestoreFunnelGoesBackToHowThePageOpened) {
  m_chart.Write(ATTR_CHART_TYPE, {MAJOR_SPECIAL, MINOR_FUNNEL});
  m_chart.Write(ATTR_PIE_TILT, 12);
  ChartOptions(FunnelGeneral, [](User& user) {
    user.Inspect("funnels");
    // The preview is compared around the whole batch: the sliders, the row length and the flat
    // check may change it in between, but after Restore it must look as it did.
    EXPECT_FALSE(ChangesPreview(user, [&] {
      for (const int slider : {IDC_EXPLODE_SLIDER, IDC_PIE_ROTATION_SLIDER, IDC_PIE_DEPTH_SLIDER})
        user.Slide(slider, 77);
      user.Slide(IDC_PER_ROW_SLIDER, 4);
      user.Click(IDC_FLAT_FUNNEL);
      user.Click(IDC_RESTORE_FUNNEL);
    }));
    EXPECT_FALSE(user.IsTicked(IDC_FLAT_FUNNEL));
    // The tilt returns to the 12 that the page opened with, and not to a default.
    EXPECT_EQ(user.Text(IDC_TILT_EDIT), L"12");
  });
  EXPECT_EQ(m_chart.Read(ATTR_PIE_TILT), 12);
}

TEST_F(SlicePages, DetachingAndDeletingTouchOnlyTheSelectedSlice) {
  for (const auto& [chart, page] : {std::pair{L"pie", SeriesPieGeneral}, {L"funnel", SeriesFunnelGeneral}}) {
    SelectSecondSlice(chart);
    SeriesOptions(page, [&](User& user) {
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_DETACH_SLIDER, 30); }));
      user.Inspect(page == SeriesPieGeneral ? "pie-series" : "funnel-series");
      EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(IDC_DELETE_SLICE); }));
      // A second press finds the slice already deleted and changes nothing; the button does not
      // toggle.
      EXPECT_FALSE(ChangesPreview(user, [&] { user.Click(IDC_DELETE_SLICE); }));
    });
    EXPECT_EQ(Detach(1), 30);
    EXPECT_EQ(Deleted(1), 1);
    EXPECT_EQ(Detach(0), 0);
    EXPECT_EQ(Deleted(0), 0);
  }
}

TEST_F(SlicePages, WithoutASelectedSliceNothingIsDeleted) {
  m_chart.Load(L"pie");
  // The dialog has a selection, but no slice is in it, so the button has nothing to work on.
  m_chart.Select(OBJ_LEGEND_BOX);
  SeriesOptions(SeriesPieGeneral, [](User& user) { user.Click(IDC_DELETE_SLICE); });
  EXPECT_EQ(Deleted(0), 0);
}

TEST_F(SlicePages, RestorePieBringsBackTheSliceAndItsSelection) {
  SelectSecondSlice(L"pie");
  test::ExpectNoLeak([&] {
    SeriesOptions(SeriesPieGeneral, [](User& user) {
      // Restoring first gives the comparison below a defined starting picture.
      user.Click(IDC_RESTORE_PIE);
      EXPECT_FALSE(ChangesPreview(user, [&] {
        user.Slide(IDC_DETACH_SLIDER, 30);
        user.Click(IDC_DELETE_SLICE);
        // Deleting twice must not lose what Restore needs to bring the slice back.
        user.Click(IDC_DELETE_SLICE);
        user.Click(IDC_RESTORE_PIE);
      }));
      EXPECT_EQ(user.Text(IDC_DETACH_EDIT), L"0");
      // Works only if the restored slice is selected again. The detach of 10 must reach slice 1
      // and leave slice 0 at 0.
      user.Slide(IDC_DETACH_SLIDER, 10);
    });
  });
  EXPECT_EQ(Deleted(1), 0);
  EXPECT_EQ(Detach(1), 10);
  EXPECT_EQ(Detach(0), 0);
}

}  // namespace
