/*
 * Reads and switches the gridlines of an axis, hiding where the graph keeps them. In 2D a line
 * needs both a display flag and a style, and the style sits in an ordinal or a numeric scale
 * record depending on the axis; StylesOf and SetStyles cover that difference for the rest. In 3D
 * the two sides of the axis's grid are switched instead, and flags and styles are left alone.
 */
#include "options/chart/Gridlines.h"

#include "engine/AxisTables.h"
#include "engine/Graph.h"
#include "engine/IsOneOf.h"

namespace {

// Switched together, but either bit is enough for HasAxisFlags to answer true.
constexpr int kMajorFlags = AXIS_SHOW_MAJOR_GRID | AXIS_SHOW_MAJOR_TICKS;

/// The fields that the numeric and the ordinal scale record have in common.
struct GridStyles {
  short major;
  short minor;
  short minorCount;
};

GridStyles StylesOf(const CGraph& graph, AxisKind axis) {
  if (const auto ordinal = kAxisOrdinalScale[axis]) {
    const OrdinalScaleInfo scale = graph.Read(*ordinal);
    return {scale.majorStyle, scale.minorStyle, scale.minorCount};
  }
  const ScaleInfo scale = graph.GetScaleInfo(axis);
  return {scale.majorStyle, scale.minorStyle, scale.minorSteps};
}

void SetStyles(CGraph& graph, AxisKind axis, GridStyles styles) {
  if (const auto ordinal = kAxisOrdinalScale[axis]) {
    graph.Modify(*ordinal, [styles](OrdinalScaleInfo& scale) {
      // The braces fill the record by position, so the order of its fields matters. majorStyleCopy
      // is carried over because GridStyles has no place for it.
      scale = {styles.major, styles.minor, styles.minorCount, scale.majorStyleCopy};
    });
    return;
  }
  graph.Modify(kAxisScale.OrDataAxis(axis), [styles](ScaleInfo& scale) {
    scale.majorStyle = styles.major;
    scale.minorStyle = styles.minor;
    scale.minorSteps = styles.minorCount;
  });
}

}  // namespace

bool IsRoundFamily(ChartFamily family) {
  return IsOneOf(family, ChartFamily::Radar, ChartFamily::Gauge, ChartFamily::Pie, ChartFamily::Funnel);
}

bool HasNumericBase(ChartFamily family) { return IsScatterOrBubble(family) || family == ChartFamily::Histogram; }

AxisKind GroupAxisOf(const CGraph& graph) {
  const ChartFamily family = GetChartFamily(&graph);
  // Comes first, so a 3D or round chart keeps the Group axis even when its groups are numeric.
  if (graph.Is3D() || IsRoundFamily(family)) return AxisKind::Group;
  return HasNumericBase(family) || graph.IsNumericAxis(AxisKind::Group) ? AxisKind::X : AxisKind::Group;
}

bool HasAxisFlags(const CGraph& graph, AxisKind axis, int flags) {
  return graph.Read(kAxisDisplay.OrDataAxis(axis)) & flags;
}

void SetAxisFlags(CGraph& graph, AxisKind axis, int flags, bool on) {
  // With all = 5 and flags = 3, switching on gives 7 and switching off gives 4: bits outside flags
  // keep their state.
  graph.Modify(kAxisDisplay.OrDataAxis(axis), [=](short& all) { all = on ? all | flags : all & ~flags; });
}

bool HasMajorGridlines(const CGraph& graph, AxisKind axis) {
  if (!graph.Is3D()) return HasAxisFlags(graph, axis, kMajorFlags) && StylesOf(graph, axis).major != GRID_NONE;
  const AxisGrid3D grid = kAxisGrid3D.OrDataAxis(axis);
  const Grid3D key{grid.plane, GRID_3D_OFF};
  // One side is enough to count as shown, although ShowMajorGridlines switches both.
  return graph.Read(grid.firstSide, key).on || graph.Read(grid.secondSide, key).on;
}

void ShowMajorGridlines(CGraph& graph, AxisKind axis, bool show) {
  if (graph.Is3D()) {
    const AxisGrid3D grid = kAxisGrid3D.OrDataAxis(axis);
    for (const Attr<Grid3D> side : {grid.firstSide, grid.secondSide}) {
      graph.SetAttrSI(side, Grid3D{grid.plane, show ? GRID_3D_ON : GRID_3D_OFF});
    }
    return;
  }

  SetAxisFlags(graph, axis, kMajorFlags, show);
  GridStyles styles = StylesOf(graph, axis);
  // An axis without a style gets the regular one even when its lines are being hidden. They stay
  // hidden, because the flags are already clear, and an existing style is never replaced.
  if (styles.major != GRID_NONE) return;
  styles.major = GRID_REGULAR;
  SetStyles(graph, axis, styles);
}

bool HasMinorGridlines(const CGraph& graph, AxisKind axis) {
  return !graph.Is3D() && HasAxisFlags(graph, axis, AXIS_SHOW_MINOR_GRID) && StylesOf(graph, axis).minor != GRID_NONE;
}

void ShowMinorGridlines(CGraph& graph, AxisKind axis, bool show) {
  if (graph.Is3D()) return;
  SetAxisFlags(graph, axis, AXIS_SHOW_MINOR_GRID, show);

  GridStyles styles = StylesOf(graph, axis);
  // Style and count are filled in separately: a dotted style with a count of 0, say, keeps its
  // style and gets MIN_MINOR_STEPS. When both are present nothing but the flag changes.
  if (styles.minor != GRID_NONE && styles.minorCount != 0) return;
  if (styles.minor == GRID_NONE) styles.minor = GRID_INNER_TICKS;
  if (styles.minorCount == 0) styles.minorCount = MIN_MINOR_STEPS;
  SetStyles(graph, axis, styles);
  if (axis == AxisKind::Y1 || axis == AxisKind::Y2) {
    // Reached just when a default was filled in above, and for the two value axes alone.
    graph.Modify(*kAxisScale[axis], [](ScaleInfo& scale) { scale.gridsConfigured = TRUE; });
  }
}

// Goes through GridStyles, so the two axes may keep their scales in different kinds of record. The
// display flags are not copied: whether the target shows its lines is still up to its own.
void CopyGridStyles(CGraph& graph, AxisKind from, AxisKind to) { SetStyles(graph, to, StylesOf(graph, from)); }
