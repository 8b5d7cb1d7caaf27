// The selection functions that look into the chart.
#include <torvane/torvane.h>

#include <algorithm>

#include "torvane/exports/Boundary.h"
#include "torvane/model/Graph.h"
#include "torvane/model/Objects.h"
#include "torvane/selection/Handles.h"
#include "torvane/selection/Nodes.h"

using namespace torvane;

namespace {

// TV_ALL is the only wildcard here; any other id, negative or not, has to be equal.
bool Matches(short wanted, short id) { return wanted == TV_ALL || wanted == id; }

/// Puts into `ref` the element, if any, that `search` finds in the graph's scene.
template <class Search>
short Fetch(TvGraph* graph, DetNodeRef* ref, Search search) {
  // ref is emptied before the search, so without a graph or a match its found flag is false and
  // LockDetNodeRef answers null for it.
  return Truth([&] {
    *ref = {};
    const std::optional<Element> element = graph ? search(*SceneOf(*graph)) : std::nullopt;
    if (element) *ref = {.node = {element->object, element->series, element->group}, .found = TRUE, .reserved = {}};
    return element.has_value();
  });
}

/// Records that are keyed by SERIES_SELECTED may be read without a list, so the graph remembers the series.
void NoteSelectedSeries(Graph& graph, const TvSelList& list) {
  // Items without a series are passed over. When no item has one, the graph keeps the series it
  // remembered before.
  const auto first = std::ranges::find_if(list, [](const SelItem& item) { return item.series >= 0; });
  if (first != list.end()) graph.selectedSeries = first->series;
}

/// Null when memory runs out.
SelItem* Add(Graph& graph, TvSelList& list, Element element) {
  return Guarded<SelItem*>(nullptr, [&] {
    SelectedItem& item = list.Add(element.object, element.series, element.group);
    MeasureItem(item, *SceneOf(graph));
    NoteSelectedSeries(graph, list);
    return &item;
  });
}

/// Adds the elements that pass the filter. Legend entries come last, so that a list is led by the data.
void AddAll(TvGraph* graph, TvSelList* list, const ElementFilter& filter) {
  if (!graph || !list) return;
  // The elements are collected before the list changes, and a failure leaves an empty vector, so
  // nothing is added.
  auto elements = Guarded(std::vector<Element>(), [&] { return ElementsOf(*SceneOf(*graph), filter); });
  // The partition is stable to keep the paint order within both halves: legend marker, riser of
  // series 0, riser of series 1 becomes riser, riser, marker. NoteSelectedSeries depends on the
  // order, as it takes the first item with a series.
  std::ranges::stable_partition(elements, [](Element element) {
    return element.object != OBJ_LEGEND_MARKER && element.object != OBJ_LEGEND_LINE;
  });
  for (const Element element : elements) Add(*graph, *list, element);
}

// With the whole reach, from is not looked at and data objects of all styles pass; otherwise an
// object passes when it shares its style owner with from.
bool IsReached(short from, short reach, Element element) {
  return reach == SEL_REACH_WHOLE ? IsDataObject(element.object) : StyleOwner(element.object) == StyleOwner(from);
}

// Any relation but the same object relates an element to itself alone: adding then finds nothing
// besides the origin, and removing takes out just the item.
bool IsRelated(Element origin, short relation, short object, Element element) {
  if (relation == SEL_RELATED_SAME_OBJECT) return element.object == (object == OBJ_NONE ? origin.object : object);
  return element == origin;
}

}  // namespace

short GetDetNode(TvGraph* graph, short object, short series, short group, short, DetNodeRef* ref) {
  return Fetch(graph, ref, [&](const Scene& scene) {
    // Takes the first match in paint order, so TV_ALL yields the lowest such element, whereas
    // FindDetNode yields the topmost.
    const auto found = std::ranges::find_if(scene.shapes, [&](const Shape& shape) {
      const Element element = shape.element;
      return element.IsSelectable() && element.object == object && Matches(series, element.series) &&
             Matches(group, element.group);
    });
    return found == scene.shapes.end() ? std::nullopt : std::optional(found->element);
  });
}

short FindDetNode(TvGraph* graph, POINT point, DetNodeRef* ref) {
  return Fetch(graph, ref, [&](const Scene& scene) { return ElementAt(scene, scene.FromVirtual(point)); });
}

SelItem* Select_AddItem(TvGraph* graph, TvSelList* list, const DetNodeRef* ref) {
  const DetNode* node = LockDetNodeRef(ref);
  if (!graph || !list || !node) return nullptr;
  return Add(*graph, *list, {node->object, node->series, node->group});
}

void Select_RebuildList(TvGraph* graph, TvSelList* list) {
  // The loop walks the list it adds to, which works because its elements are already listed and
  // the list does not grow. An item whose element has left the scene stays, without handles.
  if (!graph || !list || list->IsEmpty()) return;
  // Adding an element that is listed measures it anew.
  for (const SelItem& item : *list) Add(*graph, *list, ElementOf(item));
}

short Select_IsSeriesRelatedObject(short object) { return IsSeriesObject(object); }

void Select_AddRelatedItems(TvGraph* graph, TvSelList* list, const DetNodeRef* ref, short relation, short withNode,
                            short object) {
  const DetNode* node = LockDetNodeRef(ref);
  if (!node) return;
  if (withNode) Select_AddItem(graph, list, ref);

  const Element origin(node->object, node->series, node->group);
  // The origin is left out here, so withNode alone decides whether this call adds it.
  AddAll(graph, list,
         [&](Element element) { return element != origin && IsRelated(origin, relation, object, element); });
}

void Select_RemoveRelatedItems(TvGraph*, TvSelList* list, const SelItem* item, short relation, short object) {
  if (!list || !item) return;
  // Copied, because item may itself be among those removed in the loop.
  const Element origin = ElementOf(*item);
  for (auto next = list->begin(); next != list->end();) {
    // The iterator moves on before Remove can take its item away.
    const SelItem& listed = *next++;
    if (IsRelated(origin, relation, object, ElementOf(listed))) list->Remove(&listed);
  }
}

void Select_AddSeriesRelatedObjects(TvGraph* graph, TvSelList* list, short object, short series, short reach) {
  AddAll(graph, list,
         [&](Element element) { return Matches(series, element.series) && IsReached(object, reach, element); });
}

void Select_AddGroupsRelatedObjects(TvGraph* graph, TvSelList* list, short object, short group, short reach) {
  if (group == ID_NONE) return;  // A line or an area runs through all groups, and belongs to none.
  AddAll(graph, list,
         [&](Element element) { return Matches(group, element.group) && IsReached(object, reach, element); });
}

void Select_AddHeightRelatedObjects(TvGraph* graph, TvSelList* list, const SelItem* item, short reach) {
  // The item's own series and group play no part: TV_ALL covers every series.
  if (item) Select_AddSeriesRelatedObjects(graph, list, item->object, TV_ALL, reach);
}

void Select_SelectAllSeriesRelatedObjects(TvGraph* graph, TvSelList* list, short, short series) {
  // OBJ_NONE is a filler, since the whole reach ignores the object.
  Select_AddSeriesRelatedObjects(graph, list, OBJ_NONE, series, SEL_REACH_WHOLE);
}
