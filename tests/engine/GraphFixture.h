/*
 * Gives engine tests a chart and a selection that share one engine graph, with helpers to select
 * elements, build labelled data and read or write texts and cells. Selections are put straight
 * into the engine's list, so no drawing or hit testing has to come first. A test that gives the
 * wrapper another graph must point the selection at it before using the selection again.
 */
#pragma once

#include <torvane/selection.h>

#include <initializer_list>

#include "engine/Graph.h"
#include "engine/Sellist.h"
#include "support/LibraryTest.h"

namespace test {

// The engine's default chart (columns; North, South and West by Q1 to Q4) with an empty selection.
class GraphFixture : public LibraryTest {
 protected:
  GraphFixture() {
    // The graph must be allocated first, since the selection takes the raw pointer.
    graph.ReallocGraph();
    selection.SetGraphPtr(graph.GetGraphPtr());
  }

  void Select(std::initializer_list<DetNode> elements) {
    selection.ClearList(FALSE);
    for (const DetNode& element : elements) {
      const DetNodeRef ref{element, TRUE, {}};
      Select_AddItem(graph.GetGraphPtr(), selection.GetListPtr(), &ref);
    }
  }

  void SelectSeries(short series) {
    const short riser = graph.IsPieChart() ? OBJ_PIE_SLICE : OBJ_SERIES_RISER;
    // Covers groups 0 to 3, the four quarters of the default chart.
    Select({{riser, series, 0}, {riser, series, 1}, {riser, series, 2}, {riser, series, 3}});
  }

  // Two series of two labelled points, whose cells hold 10 * row + column and whose labels are "r0p0" and so on.
  void MakeLabelledChart(ChartMinor minor) {
    const bool bubble = minor == MINOR_BUBBLE;
    const short cellsPerPoint = bubble ? 4 : 3;
    graph.SetChartType(MAJOR_SPECIAL, minor);
    graph.SetAttrSI(ATTR_DATA_VARIANT, bubble ? VARIANT_BUBBLE_LABELLED : VARIANT_SCATTER_LABELLED);
    // Each row is a series holding its two points side by side: columns 0 to 5 for a scatter
    // chart, 0 to 7 for a bubble chart.
    graph.SetDataRange(0, 0, 1, 2 * cellsPerPoint - 1);
    for (short row = 0; row < 2; ++row) {
      for (short column = 0; column < 2 * cellsPerPoint; ++column) {
        const double value = 10 * row + column;
        const CString label = CString::Formatted(L"r%dp%d", row, column / cellsPerPoint);
        // The last cell of each point is its label. In a scatter chart row 1 gets 13 and 14 in
        // columns 3 and 4, then "r1p1" in column 5, because 5 / 3 is 1.
        if ((column + 1) % cellsPerPoint == 0) {
          graph.SetGraphRowColString(row, column, &label);
        } else {
          graph.SetGraphRowColData(row, column, &value);
        }
      }
    }
  }

  std::wstring TextOf(short object, short series, short group) const {
    // The preset text comes back when the graph has no text for the element, which sets that case
    // apart from an empty text.
    CString text = L"untouched";
    graph.GetObjectText(object, series, group, &text);
    return text.Std();
  }

  void SetTextOf(short object, short series, short group, CString text) {
    graph.SetObjectText(object, series, group, &text);
  }

  double Cell(short row, short column) const {
    double value = 0;
    EXPECT_TRUE(graph.GetGraphRowColData(row, column, &value));
    return value;
  }

  CGraph graph;
  // Declared after the graph, so it is destroyed before the graph it points to.
  CSelList selection;
};

}  // namespace test
