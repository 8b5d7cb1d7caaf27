/*
 * Checks how charts are compared, cloned, saved, loaded and used as templates, and how a 3D view
 * is kept in memory and in a file. Most results are judged with CompareGraphs, so the tests rely
 * on it to see a difference in a single attribute. A wrapper that was never given a graph serves
 * as an empty target or a source that must be refused. Files are written to the sandbox folder
 * supplied by the base fixture.
 */
#include <torvane/heap.h>

#include <cstring>

#include "engine/RamFile.h"
#include "tests/engine/GraphFixture.h"
#include "tests/engine/TemplateIds.h"

namespace {

class GraphFiles : public test::GraphFixture {
 protected:
  // A pie of two series by one group.
  static std::unique_ptr<CGraph> NewPie() {
    auto pie = std::make_unique<CGraph>();
    // A new wrapper holds no graph, so one has to be allocated before anything can be set.
    pie->ReallocGraph();
    pie->SetChartType(MAJOR_PIE, MINOR_PIE);
    // Rows 0 to 1 and column 0 alone make two data points, which differs from the twelve of the
    // default chart.
    pie->SetDataRange(0, 0, 1, 0);
    pie->SetExcelRange(L"Template!A1");
    return pie;
  }
};

TEST_F(GraphFiles, ARamFileHoldsItsBytesAndGrowsOnDemand) {
  // The length of 4 takes in the terminating zero, so this file differs from the first although
  // the text is the same.
  const CRamFile file("abc", 3), same("abc", 3), other("abd", 3), longer("abc", 4);
  EXPECT_TRUE(file.IsEqual(&same));
  EXPECT_FALSE(file.IsEqual(&other));
  EXPECT_FALSE(file.IsEqual(&longer));

  CRamFile grown;
  std::memcpy(grown.GetBufferSetLength(3), "abc", 3);
  EXPECT_TRUE(grown.IsEqual(&file));
}

TEST_F(GraphFiles, OnlyEqualChartsCompareEqualAndNothingLeaks) {
  const auto copy = graph.CloneOwned();
  EXPECT_TRUE(CGraph::CompareGraphs(&graph, copy.get()));
  copy->SetAttrSI(ATTR_GAP_WIDTH, 31);

  // Counted after the clone exists, so any difference comes from the comparison itself, including
  // its early exit on unequal charts.
  const long before = EngineLiveBlocks();
  EXPECT_FALSE(CGraph::CompareGraphs(&graph, copy.get()));
  EXPECT_EQ(EngineLiveBlocks(), before);

  // Without a graph there is nothing to compare, so such a wrapper does not even equal itself.
  const CGraph unsavable;
  EXPECT_FALSE(CGraph::CompareGraphs(&unsavable, &unsavable));
}

TEST_F(GraphFiles, ATemplateBringsItsDataOnlyWhenAsked) {
  graph.SetExcelRange(L"Host!A1");
  // The look alone keeps the host's 3 by 4 points, and the whole chart brings the pie's 2 by 1.
  // The look has to come first, because the second round replaces the data.
  for (const auto& [parts, points] : {std::pair{TV_PARTS_LOOK, 12}, std::pair{TV_PARTS_CHART, 2}}) {
    ASSERT_TRUE(graph.ApplyTemplate(NewPie().get(), parts));
    EXPECT_TRUE(graph.IsPieChart());
    EXPECT_EQ(graph.GetDataPointCount(), points);
    wchar_t range[TV_TEXT_CAPACITY] = {};
    graph.GetExcelRange(range);
    // The range stays the host's in both rounds, even when the template's data is taken over.
    EXPECT_STREQ(range, L"Host!A1");
  }
}

TEST_F(GraphFiles, ASavedChartLoadsIntoAnEmptyWrapperWithAdvancedDrawingOff) {
  const CString path = m_sandbox.Folder() + L"Pie.KVT";
  const auto pie = NewPie();
  pie->EnableAdvancedDrawing(TRUE);
  ASSERT_EQ(pie->SaveTIFFGraph(path, TV_PARTS_CHART), TV_OK);

  CGraph loaded;
  ASSERT_EQ(loaded.LoadTIFFGraph(path, TV_PARTS_CHART), TV_OK);
  // Loading switches advanced drawing off, so the source must be switched off too before the two
  // can be equal.
  pie->EnableAdvancedDrawing(FALSE);
  EXPECT_TRUE(CGraph::CompareGraphs(&loaded, pie.get()));
}

TEST_F(GraphFiles, ABuiltInTemplateLoadsIntoAnyWrapper) {
  CGraph empty;
  for (CGraph* target : {&empty, &graph}) {
    ASSERT_TRUE(target->LoadFromResource(IDR_PIE_TEMPLATE));
    EXPECT_TRUE(target->IsPieChart());
  }
}

TEST_F(GraphFiles, ATemplateThatCannotBeHadChangesNothing) {
  graph.EnableAdvancedDrawing(TRUE);
  const auto original = graph.CloneOwned();
  CGraph empty;
  for (const UINT id : {IDR_DAMAGED_TEMPLATE, IDR_MISSING_TEMPLATE}) {
    EXPECT_FALSE(graph.LoadFromResource(id));
    EXPECT_FALSE(empty.LoadFromResource(id));
  }
  EXPECT_FALSE(graph.ApplyTemplate(&empty, TV_PARTS_CHART));
  // The failed loads must not leave a half-built graph in the empty wrapper.
  EXPECT_EQ(empty.GetGraphPtr(), nullptr);
  EXPECT_TRUE(CGraph::CompareGraphs(&graph, original.get()));
}

TEST_F(GraphFiles, OnlyA3DChartsViewIsSteppedKeptAndRestored) {
  const View3DRecord initial = graph.Read(ATTR_3D_VIEW);
  graph.Customize3DView(TV_VIEW_ROTATE_UP, 8);
  // On a 2D chart neither the turn nor this call may touch the view.
  graph.SaveMatrix();
  EXPECT_EQ(graph.Read(ATTR_3D_VIEW), initial);

  graph.SetChartType(MAJOR_3D, MINOR_3D_BAR);
  // Going by the reads below, this call keeps the current view and SaveMatrix puts it back, the
  // reverse of what the names suggest. Exchanging them would break the test.
  graph.RestoreMatrix();
  graph.Customize3DView(TV_VIEW_ROTATE_UP, 8);
  const View3DRecord turned = graph.Read(ATTR_3D_VIEW);
  EXPECT_NE(turned, initial);

  const CString path = m_sandbox.Folder() + L"Turned.kvn";
  ASSERT_EQ(graph.SaveMatrixFile(path), TV_OK);
  graph.SaveMatrix();
  EXPECT_EQ(graph.Read(ATTR_3D_VIEW), initial);
  // The file was written while the chart was turned, so loading it brings the turned view back
  // over the initial one.
  ASSERT_EQ(graph.LoadMatrixFile(path), TV_OK);
  EXPECT_EQ(graph.Read(ATTR_3D_VIEW), turned);
}

}  // namespace
