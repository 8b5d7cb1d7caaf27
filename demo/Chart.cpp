/*
 * Takes one graph through loading, drawing and picking, together with its selection list and
 * drawing environment. Click converts its point through the environment that Draw has set up, so a
 * drawing must come first. Click and Select both pass a found element to AddWithItsLike, which
 * widens the selection to its relatives.
 */
#include "demo/Chart.h"

#include <torvane/attributes.h>
#include <torvane/torvane.h>

namespace demo {

Chart::Chart(const SampleChart& sample)
    : graph(sample.Make()), selection(Select_AllocList()), env(AllocDrawEnvPtr(0, 0)) {}

Chart::~Chart() {
  FreeDrawEnvPtr(env);
  Select_FreeList(selection);
  FreeGraphPtr(graph);
}

void Chart::Load(const SampleChart& sample) {
  // The list is emptied while the graph that its items belong to still exists.
  Select_ClearList(selection);
  FreeGraphPtr(graph);
  graph = sample.Make();
}

bool Chart::Draw(HDC dc, const RECT& area) {
  FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));  // The chart's background may be transparent.
  DESetDestRect(env, &area);
  DESetPortInfo(env, HandleToLong(dc), TV_PORT_BITMAP);
  DrawBegin(env);
  const bool isDrawn = DrawTheGraph(env, graph, TRUE, TRUE, TRUE) == TV_OK;

  // The handles come after the chart, to lie on top of it, and before DrawEnd, while the
  // environment still has its port.
  Select_RebuildList(graph, selection);
  Select_CalcHandlesList(env, selection);
  Tolva_Select_DrawXorList(graph, env, selection);

  DrawEnd(env);
  // The context belongs to the caller and may be gone after this call, so the environment lets go
  // of it.
  DESetPortInfo(env, 0, TV_PORT_NONE);
  return isDrawn;
}

void Chart::Click(POINT point, bool extend) {
  dvPoint(env, &point);
  DetNodeRef node{};
  const bool isHit = FindDetNode(graph, point, &node);
  const SelItem* listed = Select_SearchList(selection, &node);
  if (extend && listed) {
    Select_RemoveItem(selection, listed);
    return;
  }

  // Worked out before the list is cleared. With four columns listed, a plain click on one leaves
  // that one; the next click finds a single item and selects all its like again.
  const bool narrows = listed && Select_GetListInfo(selection, SEL_INFO_ITEMS) > 1;
  if (!extend) Select_ClearList(selection);
  if (narrows) {
    Select_AddItem(graph, selection, &node);
  } else if (isHit) {
    AddWithItsLike(node);
  }
}

void Chart::Select(short object) {
  Select_ClearList(selection);
  DetNodeRef node{};
  // An element without a series is not found under series 0, so the second try asks with TV_ALL.
  // If both fail, the selection stays empty.
  if (GetDetNode(graph, object, 0, TV_ALL, 0, &node) || GetDetNode(graph, object, TV_ALL, TV_ALL, 0, &node)) {
    AddWithItsLike(node);
  }
}

void Chart::AddWithItsLike(const DetNodeRef& node) {
  const SelItem* item = Select_AddItem(graph, selection, &node);
  short colorMode = COLOR_BY_SERIES;
  GetGraphAttrSI(graph, 0, ATTR_COLOR_MODE, &colorMode);

  if (!Select_IsSeriesRelatedObject(item->object)) {
    Select_AddRelatedItems(graph, selection, &node, SEL_RELATED_SAME_OBJECT, FALSE, item->object);
  } else if (colorMode == COLOR_BY_GROUP) {
    Select_AddGroupsRelatedObjects(graph, selection, item->object, item->group, SEL_REACH_ALIKE);
  } else if (colorMode == COLOR_BY_HEIGHT) {
    Select_AddHeightRelatedObjects(graph, selection, item, SEL_REACH_ALIKE);
  } else {
    Select_AddSeriesRelatedObjects(graph, selection, item->object, item->series, SEL_REACH_ALIKE);
  }
}

}  // namespace demo
