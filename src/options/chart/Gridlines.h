// Switching the gridlines of one axis. In 2D they show only when the axis's flag is set and its scale has a style for
// them; in 3D they run over two sides of the cube, and there are no minor ones.
#pragma once

#include "engine/AxisKind.h"
#include "framework/ChartFamily.h"

class CGraph;

/// The groups of these charts are spokes or figures of their own, and never lie along a scale.
bool IsRoundFamily(ChartFamily family);

/// These charts always have numbers where others have their groups.
bool HasNumericBase(ChartFamily family);

/// The axis that holds the settings of what the user calls the group axis: X in a 2D chart that has numbers there.
AxisKind GroupAxisOf(const CGraph& graph);

bool HasMajorGridlines(const CGraph& graph, AxisKind axis);
void ShowMajorGridlines(CGraph& graph, AxisKind axis, bool show);

bool HasMinorGridlines(const CGraph& graph, AxisKind axis);
void ShowMinorGridlines(CGraph& graph, AxisKind axis, bool show);

/// Whether an axis of a 2D chart has any of these AxisDisplayFlag bits.
bool HasAxisFlags(const CGraph& graph, AxisKind axis, int flags);
/// Sets or clears AxisDisplayFlag bits of an axis of a 2D chart.
void SetAxisFlags(CGraph& graph, AxisKind axis, int flags, bool on);
/// Gives an axis of a 2D chart the gridline styles and the minor count of another.
void CopyGridStyles(CGraph& graph, AxisKind from, AxisKind to);
