// CSelList: lifetime, copies, walking and counting.
#include "engine/Sellist.h"

#include <torvane/heap.h>

#include <algorithm>
#include <new>

#include "engine/Drawenv.h"
#include "engine/Graph.h"
#include "mfc/DC.h"

// NewNodeBuffer allocates exactly this many bytes for the engine to fill, so a change in the
// record's layout size should stop the build.
static_assert(sizeof(DetNodeRef) == 24);

namespace {

/// Lays the chart out, so that it has detail nodes.
void BuildDetailNodes(CGraph& graph) {
  const SIZE size = graph.GetGraphDocSize();
  const RECT document{0, 0, size.cx, size.cy};

  CDrawEnv env;
  env.SetDestRect(&document);
  // A client DC without a window is that of the screen, so the layout needs no window of its own.
  CClientDC dc(nullptr);
  const DrawScope scope(env, &dc, DeviceKind::Window);
  graph.DryRunTheGraph(&env, TRUE, TRUE, TRUE);
}

}  // namespace

void CSelList::NodeDeleter::operator()(DetNodeRef* node) const { _xFreePtr(node, __FILE_NAME__, __LINE__); }

CSelList::NodeBuffer CSelList::NewNodeBuffer() {
  NodeBuffer buffer(static_cast<DetNodeRef*>(_SDK_AllocPtrClear(sizeof(DetNodeRef), __FILE_NAME__, __LINE__)));
  // A failed allocation throws, so a list that has been constructed has a node buffer.
  if (!buffer) throw std::bad_alloc();
  return buffer;
}

// `listVariable` must not be null. Keeping it marks the list as borrowed, and the destructor then
// leaves the list to its owner.
CSelList::CSelList(TvSelList** listVariable) : m_listVariable(listVariable), m_list(*listVariable) {}

CSelList::CSelList() : m_list(Select_AllocList()) {}

CSelList::~CSelList() {
  if (!m_listVariable) Select_FreeList(m_list);
}

void CSelList::UpdateListVariable() const {
  if (m_listVariable) *m_listVariable = m_list;
}

std::unique_ptr<CSelList> CSelList::CloneForGraph(CGraph* graph) const {
  auto clone = std::make_unique<CSelList>();
  clone->CopyFrom(this, graph);
  return clone;
}

void CSelList::CopyFrom(const CSelList* source, CGraph* graph) {
  // The ids are taken before this list is cleared, so a list may also be copied onto itself for
  // another graph.
  const std::vector<ElementIds> elements = source->Elements();
  m_graph = graph->GetGraphPtr();
  // Must come before the loop: FetchNode looks for the detail nodes that this layout creates in
  // the new graph.
  BuildDetailNodes(*graph);

  ClearList(FALSE);
  for (const ElementIds& element : elements) {
    if (FetchNode(element)) Select_AddItem(m_graph, m_list, m_node.get());
  }
  RebuildList();
}

// Unlike CopyFrom, this neither binds a graph nor lays one out; it works with the graph already
// set. The list is cleared before `source` is read, so `source` must be another list.
void CSelList::CopyMatching(const CSelList* source) {
  ClearList(FALSE);
  for (const ElementIds& element : source->Elements()) {
    if (!FetchNode(element)) continue;
    // An element whose whole related group is selected in `source` is left out, unless it is a
    // label.
    if (IsLabelObject(element.object) ||
        !source->IsRelatedGroupSelected(element.object, element.series, element.group)) {
      Select_AddItem(m_graph, m_list, m_node.get());
    }
  }
}

void CSelList::Unpack(ElementIds element, short* object, short* series, short* group) {
  *object = element.object;
  *series = element.series;
  *group = element.group;
}

SelItem* CSelList::FirstItem() const { return Select_GetFirstItem(m_list, 0); }

ElementIds CSelList::FirstElement() const {
  const SelItem* first = FirstItem();
  return first ? IdsOf(*first) : ElementIds{};
}

// The pointers are good only while their items stay in the list. Code that removes items along the
// way should walk the ids from Elements.
std::vector<SelItem*> CSelList::Items() const {
  std::vector<SelItem*> items;
  for (SelItem* item = FirstItem(); item; item = Select_GetNextItem(item, 0)) items.push_back(item);
  return items;
}

std::vector<ElementIds> CSelList::Elements() const {
  std::vector<ElementIds> elements;
  for (const SelItem* item : Items()) elements.push_back(IdsOf(*item));
  return elements;
}

// Compares all three ids exactly, whereas FindItem treats ID_NONE as a wildcard. The iterator
// stays where it is.
SelItem* CSelList::ItemOf(ElementIds element) const {
  SelItem* item = FirstItem();
  while (item && IdsOf(*item) != element) item = Select_GetNextItem(item, 0);
  return item;
}

// GetFirst and GetNext move the iterator through here, which also clears the mark of a removed
// item. At the end of the list the outputs keep their last values.
BOOL CSelList::MoveTo(SelItem* item, short* object, short* series, short* group) {
  m_iterator = item;
  m_iteratorIsAhead = false;
  if (item) Unpack(IdsOf(*item), object, series, group);
  return item != nullptr;
}

void CSelList::ForgetIterator() {
  m_iterator = nullptr;
  m_iteratorIsAhead = false;
}

BOOL CSelList::GetFirst(short* object, short* series, short* group) {
  return MoveTo(FirstItem(), object, series, group);
}

BOOL CSelList::GetNext(short* object, short* series, short* group) {
  if (!m_iterator) return FALSE;
  // After a removal the iterator already stands on the next item, and another step would skip it.
  // In a list of A, B and C, removing A during the walk puts it on B, and GetNext must answer B,
  // not C.
  return MoveTo(m_iteratorIsAhead ? m_iterator : Select_GetNextItem(m_iterator, 0), object, series, group);
}

void CSelList::GetSelectedIds(short* object, short* series, short* group) const {
  Unpack(FirstElement(), object, series, group);
}

// Moves the iterator, so GetNext goes on after the element found. GetFirstSeriesItem does the same
// for the first element with a series id of 0 or more.
BOOL CSelList::GetFirstFormattable(short* object, short* series, short* group) {
  BOOL found = GetFirst(object, series, group);
  while (found && !IsFormattableObject(*object)) found = GetNext(object, series, group);
  return found;
}

BOOL CSelList::GetFirstSeriesItem(short* object, short* series, short* group) {
  BOOL found = GetFirst(object, series, group);
  while (found && *series < 0) found = GetNext(object, series, group);
  return found;
}

// Drops the position without visiting any items; the next GetNext answers FALSE until a new walk
// starts.
void CSelList::WalkToEnd() { ForgetIterator(); }

// When nothing matches, the walk has run to its end and the former position of the iterator is
// lost.
BOOL CSelList::FindItem(short object, short series, short group) {
  const auto matches = [](short wanted, short id) { return wanted == ID_NONE || wanted == id; };
  ElementIds at;
  BOOL found = GetFirst(&at.object, &at.series, &at.group);
  while (found && !(matches(object, at.object) && matches(series, at.series) && matches(group, at.group))) {
    found = GetNext(&at.object, &at.series, &at.group);
  }
  return found;
}

BOOL CSelList::IsNotEmpty() const { return FirstItem() != nullptr; }

int CSelList::GetListInfo(short kind) const { return Select_GetListInfo(m_list, kind); }

// Keeps only the low 16 bits of the engine's answer, unlike the counts below.
int CSelList::GetCount() const { return static_cast<short>(GetListInfo(SEL_INFO_ITEMS)); }

int CSelList::GetLineItemCount() const { return GetListInfo(SEL_INFO_LINE_ITEMS); }

int CSelList::GetFillItemCount() const { return GetListInfo(SEL_INFO_FILL_ITEMS); }

int CSelList::GetTextItemCount() const { return GetListInfo(SEL_INFO_TEXT_ITEMS); }
