// The selection functions that need no chart.
#include <algorithm>
#include <new>

#include "torvane/selection/SelList.h"

using torvane::SelectedItem;

namespace {

// An outlined area counts both as line and as fill, since MeasureItem sets hasLine for everything
// but text. An unknown kind counts nothing.
bool IsCounted(const SelectedItem& item, short kind) {
  switch (kind) {
    case SEL_INFO_ITEMS: return true;
    case SEL_INFO_ITEMS_WITH_HANDLES: return item.handleCount > 0;
    case SEL_INFO_LINE_ITEMS: return item.hasLine;
    case SEL_INFO_FILL_ITEMS: return item.hasFill;
    case SEL_INFO_TEXT_ITEMS: return item.hasText;
    default: return false;
  }
}

}  // namespace

// Running out of memory for the list gives null rather than an exception; Select_FreeList takes
// the list back.
TvSelList* Select_AllocList() { return new (std::nothrow) TvSelList; }

void Select_FreeList(TvSelList* list) { delete list; }

void Select_ClearList(TvSelList* list) {
  if (list) list->Clear();
}

SelItem* Select_GetFirstItem(TvSelList* list, short) { return list && !list->IsEmpty() ? &*list->begin() : nullptr; }

// The link sits in the item itself, so a caller that removes items while walking has to fetch the
// next one first.
SelItem* Select_GetNextItem(const SelItem* item, short) { return item ? item->next : nullptr; }

int Select_GetListInfo(TvSelList* list, short kind) {
  if (!list) return 0;
  return static_cast<int>(
      std::ranges::count_if(*list, [&](const SelectedItem& item) { return IsCounted(item, kind); }));
}

SelItem* Select_SearchList(TvSelList* list, const DetNodeRef* ref) {
  const DetNode* node = LockDetNodeRef(ref);
  return list && node ? list->Find(node->object, node->series, node->group) : nullptr;
}

short Select_RemoveItem(TvSelList* list, const SelItem* item) { return list && list->Remove(item) ? TV_OK : TV_FAILED; }

// Any negative id is a wildcard: object -1, series 2, group -1 finds a marker of series 2 in the
// plot or the legend, whatever its group.
short IsMarkerSelected(TvSelList* list, short object, short series, short group) {
  const auto matches = [](short wanted, short id) { return wanted < 0 || wanted == id; };
  return list && std::ranges::any_of(*list, [&](const SelItem& item) {
           return (item.object == OBJ_SERIES_MARKER || item.object == OBJ_LEGEND_MARKER) &&
                  matches(object, item.object) && matches(series, item.series) && matches(group, item.group);
         });
}

// The result points into ref, so it lives no longer than ref does. Nothing is held, which is why
// unlocking has nothing to do.
const DetNode* LockDetNodeRef(const DetNodeRef* ref) { return ref && ref->found ? &ref->node : nullptr; }

void UnlockDetNodeRef(const DetNodeRef*) {}

SelItem* SelectAnode_AddItem(TvGraph*, TvSelList*, short, short) { return nullptr; }

// Every element is placed by the layout, so none can be moved by hand.
short MoveSelectedItem(TvDrawEnv*, TvGraph*, SelItem*, const RECT*) { return TV_FAILED; }

void CreateHighLightsFromSelList(TvGraph*, TvSelList*) {}

void FreeUnusedHiLites(TvGraph*) {}

void ClearUnusedHiLite(TvGraph*, short, short, short) {}
