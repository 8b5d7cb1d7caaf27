// CSelList: resizing an element by its handles.
#include <torvane/attributes.h>
#include <torvane/torvane.h>

#include <algorithm>
#include <cstdlib>

#include "engine/BorrowedGraph.h"
#include "engine/Drawenv.h"
#include "engine/Sellist.h"
#include "mfc/DC.h"

namespace {

// The position in this list is the index into m_elementBoxes, so reordering it changes what each
// slot there means.
constexpr short kPlotLabelObjects[] = {OBJ_Y1_LABELS, OBJ_Y2_LABELS, OBJ_X_LABELS, OBJ_GROUP_LABELS, OBJ_SERIES_LABEL};

struct SideAttribute {
  short object;
  Attr<short> attribute;
};

// The position is the index into m_axisSides. The first four slots match kPlotLabelObjects, but
// the fifth is OBJ_SERIES_AXIS_LABELS here and OBJ_SERIES_LABEL there.
constexpr SideAttribute kAxisSides[] = {
    {OBJ_Y1_LABELS, ATTR_Y1_SIDE},
    {OBJ_Y2_LABELS, ATTR_Y2_SIDE},
    {OBJ_X_LABELS, ATTR_X_SIDE},
    {OBJ_GROUP_LABELS, ATTR_GROUP_SIDE},
    {OBJ_SERIES_AXIS_LABELS, ATTR_SERIES_AXIS_SIDE},
};

RECT BoxAttribute(TvGraph* graph, Attr<ShortRect> attribute) {
  const ShortRect box = BorrowedGraph(graph)->Read(attribute);
  return {box.left, box.top, box.right, box.bottom};
}

// Expects ordered edges. {10,10,50,40} and {30,5,80,20} give {10,5,80,40}. An all-zero rectangle
// is not ignored but stretches the result to the origin, so callers must not start from one.
RECT United(const RECT& a, const RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// Unlike std::clamp, this tolerates limits that have passed each other.
POINT Confined(POINT point, const RECT& limits) {
  // The lower limit is applied last and wins: with left 60, right 40 and x 50, the inner min gives
  // 40 and the outer max 60.
  return {std::max(limits.left, std::min(point.x, limits.right)),
          std::max(limits.top, std::min(point.y, limits.bottom))};
}

// Keeps the order of the points instead of sorting them, so a line retains its start and end.
RECT Between(POINT from, POINT to) { return {from.x, from.y, to.x, to.y}; }

// Corners and line ends answer true here and in MovesUpAndDown. So does None, which DragTo turns
// away beforehand.
bool MovesSideways(DragHandle handle) { return handle != DragHandle::Top && handle != DragHandle::Bottom; }

bool MovesUpAndDown(DragHandle handle) { return handle != DragHandle::Left && handle != DragHandle::Right; }

// Returns the point that stays put while the opposite side, corner or line end moves. For a side
// handle one coordinate is 0 as a filler, since Dragged doesn't read it.
POINT AnchorOf(DragHandle handle, const RECT& box, const RECT& ends) {
  switch (handle) {
    case DragHandle::Top: return {0, box.bottom};
    case DragHandle::Bottom: return {0, box.top};
    case DragHandle::Right: return {box.left, 0};
    case DragHandle::Left: return {box.right, 0};
    case DragHandle::TopRight: return {box.left, box.bottom};
    case DragHandle::BottomLeft: return {box.right, box.top};
    case DragHandle::TopLeft: return {box.right, box.bottom};
    case DragHandle::BottomRight: return {box.left, box.top};
    case DragHandle::LineStart: return {ends.right, ends.bottom};
    case DragHandle::LineEnd: return {ends.left, ends.top};
    case DragHandle::None: break;
  }
  return {};
}

// Sorting with min and max lets the pointer cross the anchor. Dragging the right side of a box
// from 10 to 50 gives 10 to 70 for x 70, and 4 to 10 for x 4. Lines are not sorted, so their
// direction survives.
RECT Dragged(RECT rect, DragHandle handle, POINT anchor, POINT current) {
  if (handle == DragHandle::LineStart) return Between(current, anchor);
  if (handle == DragHandle::LineEnd) return Between(anchor, current);
  if (MovesSideways(handle)) {
    rect.left = std::min(anchor.x, current.x);
    rect.right = std::max(anchor.x, current.x);
  }
  if (MovesUpAndDown(handle)) {
    rect.top = std::min(anchor.y, current.y);
    rect.bottom = std::max(anchor.y, current.y);
  }
  return rect;
}

}  // namespace

// Two steps in a fixed order: the environment maps virtual to logical units, then the DC maps
// these to device pixels. MoveDraggedItem undoes them in reverse.
RECT CSelList::ToDevice(CDC* dc, CDrawEnv* env, RECT virtualRect) {
  env->VirtualToDeviceRect(&virtualRect);
  dc->LPtoDP(&virtualRect);
  return virtualRect;
}

// The pointer refers to an item of the list, and is null if no selected item has handles.
SelItem* CSelList::FirstItemWithHandles() const {
  const std::vector<SelItem*> items = Items();
  const auto found = std::ranges::find_if(items, [](const SelItem* item) { return item->handleCount > 0; });
  return found == items.end() ? nullptr : *found;
}

bool CSelList::IsGivenByEnds(const SelItem& item) const {
  const short kind = GetItemFrameKind(&item);
  return kind == SEL_FRAME_LINE || kind == SEL_FRAME_ARROW;
}

void CSelList::BuildHandleRects(CDC* dc, CDrawEnv* env, RectArray& rects, BOOL all) {
  rects.clear();
  rects.reserve(GetListInfo(all ? SEL_INFO_ITEMS : SEL_INFO_ITEMS_WITH_HANDLES));
  for (const SelItem* item : Items()) {
    if (all || item->handleCount > 0) rects.push_back(HandleRect(dc, env, *item));
  }
}

RECT CSelList::HandleRect(CDC* dc, CDrawEnv* env, const SelItem& item) {
  if (IsGivenByEnds(item)) return item.ends;
  if (item.object == OBJ_LEGEND_BOX) return ToDevice(dc, env, BoxAttribute(m_graph, ATTR_LEGEND_RECT));
  if (item.object != OBJ_FRAME) return ToDevice(dc, env, item.rect);

  // For the frame this method also refreshes the state that DragTo needs. m_plotBox has to be set
  // first, because ComputeElementBoxes starts the limit rectangle from it.
  m_plotBox = ToDevice(dc, env, BoxAttribute(m_graph, ATTR_PLOT_RECT));
  ComputeElementBoxes(dc, env);
  ReadAxisAttributes();
  return m_plotBox;
}

std::optional<RECT> CSelList::BoxAroundAll(CDC* dc, CDrawEnv* env, short object) const {
  // A temporary list collects the elements, so neither this selection nor its fetched node
  // changes. No such element in the chart gives nullopt.
  CSelList labels;
  labels.SetGraphPtr(m_graph);
  if (!labels.FetchNode({object, TV_ALL, TV_ALL})) return std::nullopt;
  Select_AddRelatedItems(m_graph, labels.m_list, labels.m_node.get(), SEL_RELATED_SAME_OBJECT, TRUE, object);

  std::optional<RECT> box;
  for (const SelItem* item : labels.Items()) {
    const RECT rect = ToDevice(dc, env, item->rect);
    // The first rectangle is united with itself, which avoids starting from zeros.
    box = United(box.value_or(rect), rect);
  }
  return box;
}

void CSelList::ComputeElementBoxes(CDC* dc, CDrawEnv* env) {
  // transform writes through begin() without checking the size, so a list longer than the array
  // would run past its end.
  static_assert(std::size(kPlotLabelObjects) == kLabelKinds);
  std::ranges::transform(kPlotLabelObjects, m_elementBoxes.begin(),
                         [&](short object) { return BoxAroundAll(dc, env, object); });
  // Kinds of label that the chart lacks are skipped. A plot {100,100,400,300} with labels in
  // {60,120,95,290} gives the limits {60,100,400,300}.
  m_limitRect = m_plotBox;
  for (const std::optional<RECT>& box : m_elementBoxes) {
    if (box) m_limitRect = United(m_limitRect, *box);
  }
}

void CSelList::ReadAxisAttributes() {
  static_assert(std::size(kAxisSides) == kLabelledAxes);
  std::ranges::transform(kAxisSides, m_axisSides.begin(), [&](const SideAttribute& axis) {
    return BorrowedGraph(m_graph)->Read(ChartObject{axis.object}, axis.attribute);
  });
}

void CSelList::BeginDrag(CDC* dc, CDrawEnv* env, DragHandle handle, POINT* anchor, RectArray& rects) {
  m_dragHandle = handle;
  // Leaves exactly one rectangle even if no item has handles; in that case it is all zeros and
  // *anchor is not set.
  rects.assign(1, RECT{});
  const SelItem* item = FirstItemWithHandles();
  if (!item) return;

  const RECT ends = ToDevice(dc, env, item->ends);
  rects.front() = IsGivenByEnds(*item) ? ends : ToDevice(dc, env, item->rect);
  *anchor = AnchorOf(handle, rects.front(), ends);
}

// The anchor must already be in device pixels, as BeginDrag returns it, while *current arrives in
// logical units and is converted in place, even when nothing is dragged.
void CSelList::DragTo(CDC* dc, CDrawEnv* env, POINT anchor, POINT* current, RectArray& rects) {
  dc->LPtoDP(current);
  if (rects.empty() || m_dragHandle == DragHandle::None) return;

  RECT page{};
  env->GetDestRect(&page);
  dc->LPtoDP(&page);

  // The plot takes its labels along, and they must stay on the page too.
  const bool isPlot = FirstElement().object == OBJ_FRAME;
  // The space the labels take outside the plot, measured before either box is changed. With the
  // plot's left at 100 and the limit at 60 the margin is 40, so on a page starting at 0 the
  // pointer stops at x 40.
  const RECT margins =
      !isPlot ? RECT{}
              : RECT{std::abs(m_plotBox.left - m_limitRect.left), std::abs(m_plotBox.top - m_limitRect.top),
                     std::abs(m_plotBox.right - m_limitRect.right), std::abs(m_plotBox.bottom - m_limitRect.bottom)};
  *current = Confined(*current, {page.left + margins.left, page.top + margins.top, page.right - margins.right,
                                 page.bottom - margins.bottom});

  RECT& rect = rects.front();
  rect = Dragged(rect, m_dragHandle, anchor, *current);
  // Only the pointer was confined so far; this also brings the sides that it doesn't move onto the
  // page.
  rect = Between(Confined({rect.left, rect.top}, page), Confined({rect.right, rect.bottom}, page));
  if (!isPlot) return;

  m_plotBox = rect;
  // Adding the old margins to the new box keeps them the same for the next call, so the limits
  // travel with the plot. Directions the handle can't move are left alone.
  if (MovesSideways(m_dragHandle)) {
    m_limitRect.left = rect.left - margins.left;
    m_limitRect.right = rect.right + margins.right;
  }
  if (MovesUpAndDown(m_dragHandle)) {
    m_limitRect.top = rect.top - margins.top;
    m_limitRect.bottom = rect.bottom + margins.bottom;
  }
}

void CSelList::MoveDraggedItem(CDC* dc, CDrawEnv* env, const RectArray& rects) {
  SelItem* item = FirstItemWithHandles();
  if (!item || rects.empty()) return;

  RECT rect = rects.front();
  // Back from device pixels to virtual units, in the opposite order to ToDevice.
  dc->DPtoLP(&rect);
  env->DeviceToVirtualRect(&rect);
  rect.top = std::min<LONG>(rect.top, TV_VIRTUAL_EXTENT);
  rect.right = std::min<LONG>(rect.right, TV_VIRTUAL_EXTENT);
  MoveSelectedItem(env->GetDrawEnvPtr(), m_graph, item, &rect);
}

void CSelList::MoveSelectedItems(CDrawEnv* env, const RectArray& rects) {
  auto rect = rects.begin();
  for (SelItem* item : Items()) {
    // The iterator advances only for items with handles, so rects must hold one rectangle for each
    // of those, in list order. Surplus items stay where they are.
    if (item->handleCount > 0 && rect != rects.end()) MoveSelectedItem(env->GetDrawEnvPtr(), m_graph, item, &*rect++);
  }
}
