// CSelList: adding and removing elements, related groups, and selecting by a click.
#include <torvane/attributes.h>

#include <algorithm>

#include "engine/BorrowedGraph.h"
#include "engine/Drawenv.h"
#include "engine/Sellist.h"
#include "mfc/WaitCursor.h"

// Fills m_node, the element that the Add methods and FetchedIds then work on. Another fetch
// replaces it.
bool CSelList::FetchNode(ElementIds element, short occurrence) {
  return GetDetNode(m_graph, element.object, element.series, element.group, occurrence, m_node.get()) != 0;
}

bool CSelList::FetchNodeAt(POINT virtualPoint) { return FindDetNode(m_graph, virtualPoint, m_node.get()) != 0; }

ElementIds CSelList::FetchedIds() const {
  const DetNode* node = LockDetNodeRef(m_node.get());
  if (!node) return {0, 0, 0};
  // The ids are copied out while the node is locked, because the pointer must not be used after
  // the unlock.
  const ElementIds element{node->object, node->series, node->group};
  UnlockDetNodeRef(m_node.get());
  return element;
}

SelItem* CSelList::AddItemWithRelated() {
  SelItem* item = Select_AddItem(m_graph, m_list, m_node.get());
  if (!item) return nullptr;

  // For series elements the colour mode decides what is selected along: elements of the same
  // group, of related height, or of the same series by default. Other elements bring along those
  // of their own object id.
  if (IsSeriesRelatedObject(item->object)) {
    switch (BorrowedGraph(m_graph)->GetAttrSLShort(nullptr, ATTR_COLOR_MODE)) {
      case COLOR_BY_GROUP:
        Select_AddGroupsRelatedObjects(m_graph, m_list, item->object, item->group, SEL_REACH_ALIKE);
        break;
      case COLOR_BY_HEIGHT: Select_AddHeightRelatedObjects(m_graph, m_list, item, SEL_REACH_ALIKE); break;
      default: Select_AddSeriesRelatedObjects(m_graph, m_list, item->object, item->series, SEL_REACH_ALIKE);
    }
  } else {
    Select_AddRelatedItems(m_graph, m_list, m_node.get(), SEL_RELATED_SAME_OBJECT, FALSE, item->object);
  }
  Select_AddRelatedItems(m_graph, m_list, m_node.get(), SEL_RELATED_SAME_ELEMENT, FALSE, OBJ_NONE);
  return item;
}

void CSelList::AddFetchedElementAlone() {
  Select_AddRelatedItems(m_graph, m_list, m_node.get(), SEL_RELATED_SAME_ELEMENT, TRUE, OBJ_NONE);
}

void CSelList::AddSeriesRelatedObjects(short object, short series) {
  Select_AddSeriesRelatedObjects(m_graph, m_list, object, series, SEL_REACH_WHOLE);
}

void CSelList::AddGroupsRelatedObjects(short object, short group) {
  Select_AddGroupsRelatedObjects(m_graph, m_list, object, group, SEL_REACH_WHOLE);
}

void CSelList::SelectAllSeriesRelatedObjects(short series) {
  Select_SelectAllSeriesRelatedObjects(m_graph, m_list, 0, series);
}

BOOL CSelList::RemoveItem(short object, short series, short group) {
  ForgetIterator();
  const SelItem* item = ItemOf({object, series, group});
  if (!item) return FALSE;

  // The successor has to be found before the removal, while the item can still be asked for it.
  // m_iteratorIsAhead records that the iterator already stands on the next item, so a loop can
  // remove items as it goes.
  m_iterator = Select_GetNextItem(item, 0);
  m_iteratorIsAhead = true;
  return Select_RemoveItem(m_list, item) == TV_OK;
}

void CSelList::RemoveWithRelated(const SelItem* item) {
  // The removal can take several items, among them the one the iterator stands on.
  ForgetIterator();
  Select_RemoveRelatedItems(m_graph, m_list, item, SEL_RELATED_SAME_ELEMENT, OBJ_NONE);
}

void CSelList::ClearList(BOOL freeHighlights) {
  ForgetIterator();
  Select_ClearList(m_list);
  if (freeHighlights) FreeUnusedHiLites(m_graph);
}

void CSelList::RebuildList() { Select_RebuildList(m_graph, m_list); }

void CSelList::CalcHandlesList(CDrawEnv* env) { Select_CalcHandlesList(env->GetDrawEnvPtr(), m_list); }

void CSelList::UpdateHighlights(short object, short series, short group) {
  FreeUnusedHiLites(m_graph);
  CreateHighLightsFromSelList(m_graph, m_list);

  const short first = FirstElement().object;
  const bool isOneQuadrant = GetCount() == 1 && first >= OBJ_QUADRANT_FIRST && first <= OBJ_QUADRANT_LAST;
  if (IsLabelObject(object) || isOneQuadrant || !IsRelatedGroupSelected(object, series, group)) return;

  // A group that is selected as a whole is formatted as a whole: its members need no settings of their own.
  for (const ElementIds& member : RelatedGroup({object, series, group})) {
    ClearUnusedHiLite(m_graph, member.object, member.series, member.group);
  }
}

// Builds the group in a temporary list, as a click would, so this selection and its fetched node
// stay untouched. The result is empty if the element isn't found.
std::vector<ElementIds> CSelList::RelatedGroup(ElementIds element, short occurrence) const {
  CSelList group;
  group.SetGraphPtr(m_graph);
  if (group.FetchNode(element, occurrence)) group.AddItemWithRelated();
  return group.Elements();
}

BOOL CSelList::IsRelatedGroupSelected(short object, short series, short group) const {
  if (!IsNotEmpty()) return FALSE;
  const ElementIds element{object, series, group};
  // A default ElementIds stands for the element last fetched into m_node.
  const std::vector<ElementIds> members = RelatedGroup(element == ElementIds{} ? FetchedIds() : element);
  // all_of is true for an empty range, so a group that couldn't be built has to be ruled out
  // separately.
  return !members.empty() && std::ranges::all_of(members, [&](ElementIds member) { return ItemOf(member) != nullptr; });
}

BOOL CSelList::IsInRelatedGroup(ElementIds element, ElementIds other) const {
  return std::ranges::count(RelatedGroup(element, kAnyOccurrence), other) > 0;
}

void CSelList::RemoveRelatedGroup(ElementIds element) {
  for (const ElementIds& member : RelatedGroup(element)) {
    // Each member is looked up again because removing an earlier one may already have taken it
    // along.
    if (const SelItem* item = ItemOf(member)) RemoveWithRelated(item);
  }
}

void CSelList::SelectAtPoint(CDrawEnv* env, int extend, POINT point, BOOL seriesOnly) {
  const CWaitCursor wait;
  env->DeviceToVirtualPoint(&point);

  ElementIds clicked;
  if (FetchNodeAt(point)) {
    clicked = FetchedIds();
    // Leaves without touching the selection, the handles or m_lastHit.
    if (seriesOnly && !IsSeriesRelatedObject(clicked.object)) return;
    if (extend) {
      ExtendWithFetchedElement(clicked);
    } else {
      ClickFetchedElement(clicked);
    }
  } else {
    ClearList(TRUE);
  }

  CalcHandlesList(env);
  // Set only after the click was handled, since the handlers compare it with the previous hit. A
  // click on nothing stores the default ids.
  m_lastHit = clicked;
  UpdateHighlights(clicked.object, clicked.series, clicked.group);
}

/// Whether a click asks to narrow a wholly selected group down to the element that was clicked before.
bool CSelList::RepeatsLastClick(ElementIds clicked) const {
  // The object id is not compared: a click on another kind of element with the same series and
  // group also counts as a repeat.
  return clicked.series == m_lastHit.series && clicked.group == m_lastHit.group &&
         IsRelatedGroupSelected(clicked.object, clicked.series, clicked.group);
}

void CSelList::ClickFetchedElement(ElementIds clicked) {
  // An unlisted element starts a new selection with its group, and a repeated click narrows the
  // group to the one element. Any other click on a listed element changes nothing.
  if (!Select_SearchList(m_list, m_node.get())) {
    ClearList(TRUE);
    AddItemWithRelated();
  } else if (RepeatsLastClick(clicked)) {
    if (!IsLabelObject(clicked.object)) FreeUnusedHiLites(m_graph);
    ClearList(FALSE);
    AddFetchedElementAlone();
  }
}

void CSelList::ExtendWithFetchedElement(ElementIds clicked) {
  const SelItem* listed = Select_SearchList(m_list, m_node.get());
  if (!listed) {
    // If the clicked element belongs to the group of the last hit, it joins alone; otherwise its
    // whole group is added.
    if (IsInRelatedGroup(clicked, m_lastHit)) {
      AddFetchedElementAlone();
    } else {
      AddItemWithRelated();
    }
  } else if (RepeatsLastClick(clicked)) {
    // Removes the group and puts the clicked element back. This works because RelatedGroup fetches
    // into its own list, so m_node still holds the clicked element.
    RemoveRelatedGroup(clicked);
    FreeUnusedHiLites(m_graph);
    AddFetchedElementAlone();
  } else {
    RemoveWithRelated(listed);
  }
}
