// CSelList: drawing the handles, and hit testing.
#include <torvane/handles.h>

#include <algorithm>

#include "engine/Drawenv.h"
#include "engine/Sellist.h"
#include "mfc/DC.h"
#include "mfc/Wnd.h"

namespace {

// Differs from the 0 that GetItemFrameKind answers for an empty list: -1 means there is an item,
// but no kind could be read from it.
constexpr short kNoFrameKind = -1;

// By the engine's handle index.
constexpr DragHandle kLineHandles[SEL_LINE_HANDLES] = {DragHandle::LineStart, DragHandle::LineEnd};
// Corners come first and sides after them, so index 4 is Top and index 6 is Left. The order must
// follow the engine's numbering, or HitTestHandle names the wrong handle.
constexpr DragHandle kBoxHandles[SEL_BOX_HANDLES] = {
    DragHandle::TopLeft, DragHandle::TopRight, DragHandle::BottomLeft, DragHandle::BottomRight,
    DragHandle::Top,     DragHandle::Right,    DragHandle::Left,       DragHandle::Bottom,
};

// Swaps edges that are the wrong way round: {10, 80, 60, 20} becomes {10, 20, 60, 80}. PtInRect
// finds no point in a rectangle whose top lies below its bottom.
CRect Normalized(const RECT& rect) {
  CRect normal(rect);
  normal.NormalizeRect();
  return normal;
}

}  // namespace

void CSelList::DrawXorList(CDrawEnv* env) const { Tolva_Select_DrawXorList(m_graph, env->GetDrawEnvPtr(), m_list); }

void CSelList::DrawXorItem(CDrawEnv* env, const SelItem* item) const {
  Tolva_Select_DrawXorItem(m_graph, env->GetDrawEnvPtr(), item);
}

// XOR drawing undoes itself when repeated, so `erase` is right only while the handles are on the
// screen. It has to come before ClearList, while the items to draw are still listed.
void CSelList::Clear(CDrawEnv* env, BOOL erase) {
  if (erase) DrawXorList(env);
  ClearList(m_graph != nullptr);
}

// Nothing is erased first. Handles still on the screen would stay there, or vanish where the new
// ones fall on them.
void CSelList::RebuildAndDraw(CDrawEnv* env) {
  RebuildList();
  CalcHandlesList(env);
  DrawXorList(env);
}

// Draws the new item alone, because drawing the whole list in XOR would wipe the handles already
// shown. A null item means that nothing was added.
void CSelList::AddAnodeItem(CDrawEnv* env, short kind, short index) {
  SelItem* item = SelectAnode_AddItem(m_graph, m_list, kind, index);
  if (!item) return;
  Select_CalcHandlesItem(env->GetDrawEnvPtr(), item);
  DrawXorItem(env, item);
}

void CSelList::InvalidateSelection(CDC* dc, CDrawEnv* env, CWnd* window) const {
  for (const SelItem* item : Items()) {
    const CRect rect = Normalized(ToDevice(dc, env, item->rect));
    window->InvalidateRect(&rect, FALSE);
  }
}

// The ids are copied first, since the item must not be read once it has left the list. The
// highlight is cleared last, when the list no longer holds the element.
void CSelList::Deselect(const SelItem* item) {
  const ElementIds element = IdsOf(*item);
  ForgetIterator();
  Select_RemoveItem(m_list, item);
  ClearUnusedHiLite(m_graph, element.object, element.series, element.group);
}

// Changes the list without drawing. Adding a listed element or removing an unlisted one does
// nothing.
void CSelList::ToggleAtPoint(CDrawEnv* env, POINT point, BOOL add) {
  if (!FetchNodeAt(point)) return;
  const SelItem* listed = Select_SearchList(m_list, m_node.get());
  if (add && !listed) {
    AddFetchedElementAlone();
    CalcHandlesList(env);
  } else if (!add && listed) {
    Deselect(listed);
  }
}

// Keeps the screen in step with the list. Adding erases all handles at their old places, before
// CalcHandlesList can move them, and then draws the new set; removing erases just the one item
// while it still exists.
void CSelList::ToggleAtPointXor(CDrawEnv* env, POINT point, BOOL add) {
  if (!FetchNodeAt(point)) return;
  if (add) {
    DrawXorList(env);
    AddItemWithRelated();
    CalcHandlesList(env);
    DrawXorList(env);
  } else if (const SelItem* listed = Select_SearchList(m_list, m_node.get())) {
    DrawXorItem(env, listed);
    Deselect(listed);
  }
}

void CSelList::GetIdsAtPoint(CDrawEnv*, POINT point, short* object, short* series, short* group) {
  Unpack(FetchNodeAt(point) ? FetchedIds() : ElementIds{}, object, series, group);
}

BOOL CSelList::IsSeriesObjectAtPoint(CDrawEnv*, POINT point) {
  return FetchNodeAt(point) && IsSeriesRelatedObject(FetchedIds().object);
}

// The point must be in the units of the stored rectangles, which are not device units:
// InvalidateSelection has to convert them.
BOOL CSelList::IsPointInSelection(POINT point) const {
  return std::ranges::any_of(Items(), [&](const SelItem* item) {
    return item->shapeKind >= SEL_SHAPE_ANNOTATION && item->shapeKind <= SEL_SHAPE_TEXT &&
           Normalized(item->rect).PtInRect(point);
  });
}

// The point is a copy, so the conversion to device units does not reach the caller. The index is
// checked against handleCount, which in both cases below is also the length of the table.
DragHandle CSelList::HitTestHandle(CDC* dc, POINT point) const {
  dc->LPtoDP(&point);
  short index = 0;
  const SelItem* item = Select_HandleHitTest(m_list, point, &index);
  if (!item || index < 0 || index >= item->handleCount) return DragHandle::None;

  switch (item->handleCount) {
    case SEL_LINE_HANDLES: return kLineHandles[index];
    case SEL_BOX_HANDLES: return kBoxHandles[index];
    default: return DragHandle::None;
  }
}

// A null item stands for the first one in the list. The kind is the first short of the
// annotation's block, copied out before the handle is unlocked.
short CSelList::GetItemFrameKind(const SelItem* item) const {
  if (!item) item = FirstItem();
  if (!item) return 0;
  if (item->shapeKind != SEL_SHAPE_ANNOTATION) return kNoFrameKind;

  const auto* block = static_cast<const short*>(LockHandle(item->annotation));
  if (!block) return kNoFrameKind;
  const short kind = *block;
  UnlockHandle(item->annotation);
  return kind;
}
