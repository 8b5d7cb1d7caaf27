// CGraph: letting the engine place the chart's elements.
#include <algorithm>

#include "engine/Drawenv.h"
#include "engine/Graph.h"
#include "engine/IsOneOf.h"
#include "engine/Sellist.h"
#include "mfc/WinApp.h"

namespace {

/// An element that takes up room while it is shown.
struct Placed {
  // Several elements may carry the same flag; it is set as soon as one of them is shown.
  PlacementFlags flag;
  Attr<short> shown;
  std::optional<TitleKind> title{};  ///< a title needs a text as well
  // The default lets any nonzero value count as shown. An attribute that packs several switches
  // into one value names the bit that matters here.
  short shownBits = ~0;
};

constexpr Placed kPlacedOnEveryChart[] = {
    {TV_PLACE_TITLE, ATTR_TITLE_SHOWN, TitleKind::Title},
    {TV_PLACE_SUBTITLE, ATTR_SUBTITLE_SHOWN, TitleKind::Subtitle},
    {TV_PLACE_FOOTNOTE, ATTR_FOOTNOTE_SHOWN, TitleKind::Footnote},
};

// Series and group titles share one switch and one flag here, so the X title takes up room as soon
// as either of the two texts is not empty. The axis labels are a single bit of each display
// attribute, hence shownBits.
constexpr Placed kPlacedIn2D[] = {
    {TV_PLACE_X_TITLE, ATTR_GROUP_TITLE_SHOWN, TitleKind::Series},
    {TV_PLACE_X_TITLE, ATTR_GROUP_TITLE_SHOWN, TitleKind::Groups},
    {TV_PLACE_Y1_TITLE, ATTR_Y1_TITLE_SHOWN, TitleKind::Y1},
    {TV_PLACE_Y2_TITLE, ATTR_Y2_TITLE_SHOWN, TitleKind::Y2},
    {TV_PLACE_LEGEND, ATTR_LEGEND_SHOWN},
    {.flag = TV_PLACE_X_LABELS, .shown = ATTR_X_DISPLAY, .shownBits = AXIS_SHOW_LABELS},
    {.flag = TV_PLACE_Y1_LABELS, .shown = ATTR_Y1_DISPLAY, .shownBits = AXIS_SHOW_LABELS},
    {.flag = TV_PLACE_Y2_LABELS, .shown = ATTR_Y2_DISPLAY, .shownBits = AXIS_SHOW_LABELS},
};

// The two horizontal axes have separate switches in 3D, but still lead to the same X flags.
constexpr Placed kPlacedIn3D[] = {
    {TV_PLACE_X_TITLE, ATTR_3D_GROUP_TITLE_SHOWN, TitleKind::Series},
    {TV_PLACE_X_TITLE, ATTR_3D_SERIES_TITLE_SHOWN, TitleKind::Groups},
    {TV_PLACE_Y1_TITLE, ATTR_3D_LEFT_TITLE_SHOWN, TitleKind::Y1},
    {TV_PLACE_Y2_TITLE, ATTR_3D_RIGHT_TITLE_SHOWN, TitleKind::Y2},
    {TV_PLACE_LEGEND, ATTR_3D_LEGEND_SHOWN},
    {TV_PLACE_X_LABELS, ATTR_3D_GROUP_AXIS_SHOWN},
    {TV_PLACE_X_LABELS, ATTR_3D_SERIES_AXIS_SHOWN},
    {TV_PLACE_Y1_LABELS, ATTR_3D_LEFT_AXIS_SHOWN},
    {TV_PLACE_Y2_LABELS, ATTR_3D_RIGHT_AXIS_SHOWN},
};

// A title that is switched on but has no text adds nothing, so the engine reserves no room for an
// empty line.
PlacementFlags FlagsOfShown(const CGraph& graph, std::span<const Placed> elements) {
  PlacementFlags flags = 0;
  for (const Placed& element : elements) {
    const bool blank = element.title && graph.GetTitle(*element.title).IsEmpty();
    if (!blank && (graph.Read(element.shown) & element.shownBits)) flags |= element.flag;
  }
  return flags;
}

// Placement counts as on when there is no application object and when the preference was never
// stored.
bool IsAutoPlacementOn() {
  CWinApp* app = AfxGetApp();
  return !app || app->GetProfileInt(L"Preferences", L"AutoPlacement", TRUE);
}

bool HoldsLegend(const CSelList& selection) {
  return std::ranges::any_of(selection.Elements(), [](const ElementIds& element) {
    return IsOneOf(element.object, OBJ_LEGEND_TEXT, OBJ_LEGEND_GROUP);
  });
}

}  // namespace

// Collects the elements on show, then settles the legend. With `full` its flag simply follows
// visibility, and `withLegend` is ignored. Otherwise `withLegend` adds the flag even for a hidden
// legend, and without it a legend whose placement is off loses the flag although it is visible.
PlacementFlags CGraph::GetPlacementFlags(BOOL full, BOOL withLegend) const {
  PlacementFlags flags = TV_PLACE_ALWAYS | FlagsOfShown(*this, kPlacedOnEveryChart);
  flags |= Is3D() ? FlagsOfShown(*this, kPlacedIn3D) : FlagsOfShown(*this, kPlacedIn2D);
  if (IsDataLabelShown(nullptr)) flags |= TV_PLACE_DATA_LABELS;

  if (full) {
    flags |= TV_PLACE_FULL;
    if (IsPieChart()) flags |= TV_PLACE_PIES;
    if (Is3D()) flags |= TV_PLACE_3D_CUBE;
  } else if (withLegend) {
    flags |= TV_PLACE_LEGEND;
  } else if (IsLegendPlacementOff()) {
    flags &= ~TV_PLACE_LEGEND;
  }
  return flags;
}

PlacementFlags CGraph::GetAxisPlacementFlags(AxisKind axis) const {
  constexpr PlacementFlags kY1 = TV_PLACE_Y1_TITLE | TV_PLACE_Y1_LABELS;
  constexpr PlacementFlags kY2 = TV_PLACE_Y2_TITLE | TV_PLACE_Y2_LABELS;
  constexpr PlacementFlags kX = TV_PLACE_X_TITLE | TV_PLACE_X_LABELS;
  switch (axis) {
    case AxisKind::Y1: return kY1;
    case AxisKind::Y2: return kY2;
    case AxisKind::X:
    // On a Gantt chart the X and group axes answer with the Y1 flags.
    case AxisKind::Group: return IsGanttChart() ? kY1 : kX;
    // Any other kind of axis asks for the titles and labels of all three.
    default: return kY1 | kY2 | kX;
  }
}

// The engine puts the legend where the mode says whenever it places it, so the mode names every side that the legend
// can stand on. A legend placed by hand has no mode: GetPlacementFlags leaves it out of the elements to place.
PlacementMode CGraph::GetPlacementMode() const {
  switch (Read(ATTR_LEGEND_PLACEMENT)) {
    case LEGEND_LEFT: return PLACEMENT_LEGEND_LEFT;
    case LEGEND_BELOW: return PLACEMENT_LEGEND_BELOW;
    case LEGEND_ABOVE: return PLACEMENT_LEGEND_ABOVE;
    default: return PLACEMENT_LEGEND_RIGHT;
  }
}

// Does nothing and returns 0 if the user has turned automatic placement off, unless `force`
// overrides that.
short CGraph::PlaceDefaultElements(CDC* dc, CDrawEnv* env, CSelList* selection, PlacementFlags flags, int mode,
                                   BOOL force) {
  if (!force && !IsAutoPlacementOn()) return 0;
  // Ties the environment to the device until the method returns, so the handles below are computed
  // for the same device as the placement.
  const DrawScope drawing(*env, dc, DeviceKind::Window);
  ::PlaceDefaultElements(env->GetDrawEnvPtr(), m_graph, flags, static_cast<short>(mode));
  if (selection) {
    // The elements may have moved. The list has to be rebuilt before its handles are computed from
    // it, the same order that Draw keeps.
    selection->RebuildList();
    selection->CalcHandlesList(env);
  }
  return Changed(0);
}

void CGraph::AutoPlaceElements(CDC* dc, CDrawEnv* env, CSelList* selection) {
  // With both switches FALSE, a legend that was placed by hand stays where it is.
  PlaceDefaultElements(dc, env, selection, GetPlacementFlags(FALSE, FALSE), GetPlacementMode(), FALSE);
  // Set even if the preference made the placement above do nothing.
  DirtyOffscreenFlag();
}

void CGraph::RecalcLegend(CDC* dc, CDrawEnv* env, CSelList* selection) {
  // A selection that holds no legend object leaves the legend alone; with no selection list, the
  // legend is recalculated.
  if (ListOf(selection) && !HoldsLegend(*selection)) return;
  const DrawScope drawing(*env, dc, DeviceKind::Window);
  Changed(::RecalcLegend(env->GetDrawEnvPtr(), m_graph));
}

void CGraph::GetPlotRect(RECT* rect) const {
  // 3D and pie charts have no flat plot rectangle to report, so the caller gets 0, 0, 0, 0.
  const ShortRect plot = Is3D() || IsPieChart() ? ShortRect{} : Read(ATTR_PLOT_RECT);
  *rect = {plot.left, plot.top, plot.right, plot.bottom};
}

// The engine stores 16-bit coordinates, so each side of the rectangle must lie between -32768 and
// 32767.
void CGraph::SetRect199(int /*ignored*/, const RECT* rect) {
  SetAttrSL(nullptr, ATTR_PIE_RECT,
            {static_cast<short>(rect->left), static_cast<short>(rect->top), static_cast<short>(rect->right),
             static_cast<short>(rect->bottom)});
}
