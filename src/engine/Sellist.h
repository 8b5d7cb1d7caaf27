#pragma once

#include <torvane/selection.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/AxisKind.h"
#include "engine/FormattingItem.h"
#include "mfc/Object.h"

class CDC;
class CDrawEnv;
class CGraph;
class CWnd;

/// The three ids that name a chart element.
struct ElementIds {
  short object = OBJ_NONE;
  short series = ID_NONE;
  short group = ID_NONE;

  friend bool operator==(const ElementIds&, const ElementIds&) = default;
};

/// The handle of a selected element that a point lies on.
enum class DragHandle {
  None = 0,
  Top = 1,
  Bottom = 2,
  Right = 3,
  Left = 4,
  TopRight = 5,
  BottomLeft = 6,
  TopLeft = 7,
  BottomRight = 8,
  LineStart = 9,
  LineEnd = 10,
};

/// The chart elements that are selected in the host or in a preview: an engine selection list, owned or borrowed.
class CSelList : public CObject {
 public:
  using RectArray = std::vector<RECT>;

  /// Borrows the host's list. The owner must bind it to a graph with SetGraphPtr.
  explicit CSelList(TvSelList** listVariable);
  /// Owns a new, empty list.
  CSelList();
  ~CSelList() override;
  CSelList(const CSelList&) = delete;
  CSelList& operator=(const CSelList&) = delete;

  TvSelList* GetListPtr() const { return m_list; }
  TvGraph* GetGraphPtr() const { return m_graph; }
  void SetGraphPtr(TvGraph* graph) { m_graph = graph; }
  /// Writes a borrowed list's handle into the host's variable.
  void UpdateListVariable() const;

  // Copies. Elements that the target graph does not draw are dropped.

  std::unique_ptr<CSelList> CloneForGraph(CGraph* graph) const;
  /// Also binds this list to `graph`.
  void CopyFrom(const CSelList* source, CGraph* graph);
  /// Takes the labels of `source`, and the elements that are selected there without the rest of their related group.
  void CopyMatching(const CSelList* source);

  // Walking.

  /// Every element in order; does not move the iterator.
  std::vector<ElementIds> Elements() const;
  BOOL GetFirst(short* object, short* series, short* group);
  BOOL GetNext(short* object, short* series, short* group);
  /// The first element, or -1 thrice; does not move the iterator.
  void GetSelectedIds(short* object, short* series, short* group) const;
  /// The first element that is a text of any kind.
  BOOL GetFirstFormattable(short* object, short* series, short* group);
  BOOL GetFirstSeriesItem(short* object, short* series, short* group);
  void WalkToEnd();
  /// Moves the iterator to the first match; -1 matches any id.
  BOOL FindItem(short object, short series, short group);
  BOOL IsNotEmpty() const;

  // Counts.

  int GetListInfo(short kind) const;
  int GetCount() const;
  int GetLineItemCount() const;
  int GetFillItemCount() const;
  int GetTextItemCount() const;

  // Classification, by the first element unless said otherwise.

  FormattingItemCode GetFormattingItem() const;
  /// AxisKind::None for an element of no axis. The list must be bound to a graph.
  AxisKind GetSelectedAxis() const;
  /// Whether the element shows numbers. `attribute` stays as it is for one without a format of its own.
  BOOL GetNumberFormatAttr(CGraph* graph, short* attribute) const;
  ObjectClassCode GetObjectClassCode(CGraph* graph) const;

  static BOOL IsTextObject(short object);
  static BOOL IsTitleObject(short object);
  static BOOL IsAxisTextObject(short object);
  static BOOL IsLabelObject(short object);
  static BOOL IsSeriesRelatedObject(short object);
  BOOL IsTextObject() const;
  BOOL IsTitleObject() const;
  /// Unlike the test of an id, FALSE for a 3D data label.
  BOOL IsAxisTextObject() const;
  BOOL IsLabelObject() const;

  /// Whether the first element (with `any`: some element) is a text of any kind.
  BOOL HasFormattableItem(BOOL any) const;
  /// Whether the first element (with `any`: some element) is a label object.
  BOOL HasSeriesDataItem(BOOL any) const;
  BOOL HasDataLabelItem() const;
  BOOL HasSeriesItem(BOOL firstOnly) const;
  BOOL IsMarkerSelected(short object, short series, short group) const;

  // Changing the list.

  /// Adds the detail node that was fetched last, with its related group.
  SelItem* AddItemWithRelated();
  void AddSeriesRelatedObjects(short object, short series);
  void AddGroupsRelatedObjects(short object, short group);
  void SelectAllSeriesRelatedObjects(short series);
  /// A walk may remove the element it stands on: GetNext goes on with the following one.
  BOOL RemoveItem(short object, short series, short group);
  void ClearList(BOOL freeHighlights);
  /// Fetches the elements' geometry again after the graph has changed.
  void RebuildList();
  void CalcHandlesList(CDrawEnv* env);
  void UpdateHighlights(short object, short series, short group);
  /// A click in a preview: the first selects an element with its related group, a second on the same element narrows
  /// the selection to it, and one with `extend` adds or removes. `point` is in device units.
  void SelectAtPoint(CDrawEnv* env, int extend, POINT point, BOOL seriesOnly);

  // The related group of an element is what AddItemWithRelated adds for it.

  /// Ids of -1 thrice stand for the detail node that was fetched last.
  BOOL IsRelatedGroupSelected(short object, short series, short group) const;
  BOOL IsInRelatedGroup(ElementIds element, ElementIds other) const;
  void RemoveRelatedGroup(ElementIds element);

  // Handles. They are drawn by inverting, so drawing them again erases them.

  void DrawXorList(CDrawEnv* env) const;
  void DrawXorItem(CDrawEnv* env, const SelItem* item) const;
  void Clear(CDrawEnv* env, BOOL erase);
  void RebuildAndDraw(CDrawEnv* env);
  void AddAnodeItem(CDrawEnv* env, short kind, short index);
  void InvalidateSelection(CDC* dc, CDrawEnv* env, CWnd* window) const;

  // Hit testing. Points are in virtual units, but for that of HitTestHandle, which is in the DC's logical units.

  void ToggleAtPoint(CDrawEnv* env, POINT point, BOOL add);
  void ToggleAtPointXor(CDrawEnv* env, POINT point, BOOL add);
  void GetIdsAtPoint(CDrawEnv* env, POINT point, short* object, short* series, short* group);
  BOOL IsSeriesObjectAtPoint(CDrawEnv* env, POINT point);
  BOOL IsPointInSelection(POINT point) const;
  DragHandle HitTestHandle(CDC* dc, POINT point) const;
  /// Of the first item when `item` is null: 0 for an empty list, -1 for anything but an annotation.
  short GetItemFrameKind(const SelItem* item) const;

  // Dragging. The rectangles are in device units.

  void BuildHandleRects(CDC* dc, CDrawEnv* env, RectArray& rects, BOOL all);
  void ComputeElementBoxes(CDC* dc, CDrawEnv* env);
  void ReadAxisAttributes();
  /// `anchor` receives the side or corner that stays in place.
  void BeginDrag(CDC* dc, CDrawEnv* env, DragHandle handle, POINT* anchor, RectArray& rects);
  /// `current` comes in logical units and leaves in device units, kept within the chart.
  void DragTo(CDC* dc, CDrawEnv* env, POINT anchor, POINT* current, RectArray& rects);
  void MoveDraggedItem(CDC* dc, CDrawEnv* env, const RectArray& rects);
  void MoveSelectedItems(CDrawEnv* env, const RectArray& rects);

 private:
  struct NodeDeleter {
    void operator()(DetNodeRef* node) const;
  };
  using NodeBuffer = std::unique_ptr<DetNodeRef, NodeDeleter>;

  static constexpr size_t kLabelKinds = 5;
  static constexpr size_t kLabelledAxes = 5;
  static constexpr short kFirstOccurrence = 0;
  static constexpr short kAnyOccurrence = -1;

  static NodeBuffer NewNodeBuffer();
  static ElementIds IdsOf(const SelItem& item) { return {item.object, item.series, item.group}; }
  static void Unpack(ElementIds element, short* object, short* series, short* group);
  static bool IsFormattableObject(short object);
  static RECT ToDevice(CDC* dc, CDrawEnv* env, RECT virtualRect);

  std::vector<SelItem*> Items() const;
  SelItem* FirstItem() const;
  SelItem* FirstItemWithHandles() const;
  ElementIds FirstElement() const;
  SelItem* ItemOf(ElementIds element) const;
  BOOL MoveTo(SelItem* item, short* object, short* series, short* group);
  void ForgetIterator();

  bool FetchNode(ElementIds element, short occurrence = kFirstOccurrence);
  bool FetchNodeAt(POINT virtualPoint);
  ElementIds FetchedIds() const;
  void AddFetchedElementAlone();
  std::vector<ElementIds> RelatedGroup(ElementIds element, short occurrence = kFirstOccurrence) const;
  void ClickFetchedElement(ElementIds clicked);
  void ExtendWithFetchedElement(ElementIds clicked);
  bool RepeatsLastClick(ElementIds clicked) const;
  void Deselect(const SelItem* item);
  void RemoveWithRelated(const SelItem* item);

  bool IsGivenByEnds(const SelItem& item) const;
  RECT HandleRect(CDC* dc, CDrawEnv* env, const SelItem& item);
  std::optional<RECT> BoxAroundAll(CDC* dc, CDrawEnv* env, short object) const;

  TvSelList** m_listVariable = nullptr;  ///< null when the list is owned
  TvSelList* m_list;
  TvGraph* m_graph = nullptr;
  ElementIds m_lastHit;
  NodeBuffer m_node = NewNodeBuffer();  ///< the detail node that was fetched last
  SelItem* m_iterator = nullptr;
  bool m_iteratorIsAhead = false;  ///< its item was removed, and it already stands on the next one

  std::array<std::optional<RECT>, kLabelKinds> m_elementBoxes;  ///< around each kind of label beside the plot
  RECT m_plotBox{};
  RECT m_limitRect{};  ///< the plot with its labels
  std::array<short, kLabelledAxes> m_axisSides{};
  DragHandle m_dragHandle = DragHandle::None;
};
