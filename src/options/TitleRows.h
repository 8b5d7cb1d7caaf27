#pragma once

// The six rows of a label and an edit that the title dialog and the "Titles" page have in common.

#include <array>

#include "engine/Graph.h"

class CWnd;

struct TitleRow {
  int label;
  int edit;
  Attr<short> shown;
  TitleKind kind;
};

/// The title, the subtitle, the footnote and three axes.
inline constexpr std::size_t kTitleRowCount = 6;

/// The rows of the axes differ between 2D and 3D charts.
std::array<TitleRow, kTitleRowCount> TitleRowsOf(const CGraph& graph);

/// Names the rows after the chart's axes, hides those it has no use for, and fills the edits.
void FillTitleRows(CWnd& form, const CGraph& graph);

/// Switches a row's title on.
void ShowTitle(CGraph& graph, const TitleRow& row);
