/* Detail nodes and selection lists.
 *
 * A detail node is one drawn element of a chart (see objects.h). A selection list names elements by
 * their ids, so it stays valid when its graph is replaced; Select_RebuildList then fetches their
 * new geometry. Functions that need a chart's geometry lay it out themselves if nothing has yet.
 */
#pragma once

#include <torvane/objects.h>
#include <torvane/types.h>

TORVANE_BEGIN

/* One drawn element. */
typedef struct DetNode {
  short object;
  short series;
  short group;
} DetNode;

/* Receives a detail node. The caller provides it, filled with zeros, and reads it through
 * LockDetNodeRef. */
typedef struct DetNodeRef {
  DetNode node;
  short found;
  char reserved[16];
} DetNodeRef;

/* SelItem.shapeKind */
enum {
  SEL_SHAPE_NONE = 0,
  SEL_SHAPE_ANNOTATION = 1, /* never made by this engine */
  SEL_SHAPE_AREA = 2,
  SEL_SHAPE_TEXT = 3,
  SEL_SHAPE_LINE = 4,
};

/* The frame kinds of annotations that are given by two ends instead of a rectangle. */
enum {
  SEL_FRAME_LINE = 0,
  SEL_FRAME_ARROW = 5,
};

/* SelItem.handleCount */
enum {
  SEL_LINE_HANDLES = 2,
  SEL_BOX_HANDLES = 8,
};

/* The handles of a box, in the order of their indices. */
enum {
  SEL_HANDLE_TOP_LEFT,
  SEL_HANDLE_TOP_RIGHT,
  SEL_HANDLE_BOTTOM_LEFT,
  SEL_HANDLE_BOTTOM_RIGHT,
  SEL_HANDLE_TOP,
  SEL_HANDLE_RIGHT,
  SEL_HANDLE_LEFT,
  SEL_HANDLE_BOTTOM,
};

/* One selected element. Its list owns it; it lives until it is removed from the list. */
typedef struct SelItem {
  struct SelItem* next;
  short object;
  short series;
  short group;
  RECT rect;         /* bounds, in virtual units */
  RECT ends;         /* of a line: from (left, top) to (right, bottom), in virtual units */
  short handleCount; /* 0 for an element that is marked when selected but cannot be dragged */
  short shapeKind;
  TvHandle* annotation; /* of an annotation: a handle to a block that begins with its frame kind */
} SelItem;

/* What Select_GetListInfo counts. The kinds not named here count nothing. */
enum {
  SEL_INFO_ITEMS = 0,
  SEL_INFO_ITEMS_WITH_HANDLES = 5,
  SEL_INFO_LINE_ITEMS = 9,
  SEL_INFO_FILL_ITEMS = 10,
  SEL_INFO_TEXT_ITEMS = 11,
};

/* How elements are related to a given one. */
enum {
  SEL_RELATED_SAME_OBJECT = 0,  /* every element with the given object id: all labels of an axis */
  SEL_RELATED_SAME_ELEMENT = 6, /* the element itself, with whatever is never selected apart from it */
};

/* How far Select_AddSeriesRelatedObjects and Select_AddGroupsRelatedObjects reach. */
enum {
  SEL_REACH_ALIKE = 0, /* the elements that look like the object: its areas, or its lines */
  SEL_REACH_WHOLE = 1, /* all that draws the data: areas and lines */
};

/* Detail nodes. Both searches answer non-zero when they find a node. */

/* A series or group of TV_ALL finds the first node of any. `occurrence` is not used. */
TORVANE_API short GetDetNode(TvGraph* graph, short object, short series, short group, short occurrence,
                             DetNodeRef* ref);
/* The topmost element at a point in virtual units. */
TORVANE_API short FindDetNode(TvGraph* graph, POINT point, DetNodeRef* ref);
/* Null when the reference holds no node. */
TORVANE_API const DetNode* LockDetNodeRef(const DetNodeRef* ref);
TORVANE_API void UnlockDetNodeRef(const DetNodeRef* ref);

/* Lists. */

TORVANE_API TvSelList* Select_AllocList(void);
TORVANE_API void Select_FreeList(TvSelList* list);
TORVANE_API void Select_ClearList(TvSelList* list);
TORVANE_API SelItem* Select_GetFirstItem(TvSelList* list, short reserved);
TORVANE_API SelItem* Select_GetNextItem(const SelItem* item, short reserved);
TORVANE_API int Select_GetListInfo(TvSelList* list, short kind);
/* The item of a node, or null. */
TORVANE_API SelItem* Select_SearchList(TvSelList* list, const DetNodeRef* ref);
/* Appends a node unless it is listed already. Answers its item; null when there is no such node. */
TORVANE_API SelItem* Select_AddItem(TvGraph* graph, TvSelList* list, const DetNodeRef* ref);
/* Answers null: this engine has no annotations. */
TORVANE_API SelItem* SelectAnode_AddItem(TvGraph* graph, TvSelList* list, short kind, short index);
/* Answers 0 when the item was in the list. */
TORVANE_API short Select_RemoveItem(TvSelList* list, const SelItem* item);
/* Fetches every item's geometry again. An element that the chart no longer draws stays selected,
 * without geometry, so that the setting which hid it can be changed back. */
TORVANE_API void Select_RebuildList(TvGraph* graph, TvSelList* list);

/* Related elements. */

/* Whether the object is drawn once for each series or data point. */
TORVANE_API short Select_IsSeriesRelatedObject(short object);
/* Whether a data or legend marker with these ids is listed; a negative id matches any. */
TORVANE_API short IsMarkerSelected(TvSelList* list, short object, short series, short group);
/* Adds the elements related to a node, and the node itself first when `withNode` is set. An `object`
 * of OBJ_NONE stands for the node's own. */
TORVANE_API void Select_AddRelatedItems(TvGraph* graph, TvSelList* list, const DetNodeRef* ref, short relation,
                                        short withNode, short object);
/* Removes an item and the elements related to it. */
TORVANE_API void Select_RemoveRelatedItems(TvGraph* graph, TvSelList* list, const SelItem* item, short relation,
                                           short object);
TORVANE_API void Select_AddSeriesRelatedObjects(TvGraph* graph, TvSelList* list, short object, short series,
                                                short reach);
TORVANE_API void Select_AddGroupsRelatedObjects(TvGraph* graph, TvSelList* list, short object, short group,
                                                short reach);
/* Adds what shares its colour range with an item when a chart is coloured by height: all its data. */
TORVANE_API void Select_AddHeightRelatedObjects(TvGraph* graph, TvSelList* list, const SelItem* item, short reach);
/* Adds the data of one series, or of all with TV_ALL. */
TORVANE_API void Select_SelectAllSeriesRelatedObjects(TvGraph* graph, TvSelList* list, short reserved, short series);

/* Handles. They are computed in the device units of a draw environment. */

TORVANE_API void Select_CalcHandlesList(TvDrawEnv* env, TvSelList* list);
TORVANE_API void Select_CalcHandlesItem(TvDrawEnv* env, SelItem* item);
/* The item that has a drag handle at a device point, and that handle's index; or null. */
TORVANE_API SelItem* Select_HandleHitTest(TvSelList* list, POINT point, short* handle);
/* Inverts the handles, so that a second call erases them. */
TORVANE_API void Tolva_Select_DrawXorList(TvGraph* graph, TvDrawEnv* env, TvSelList* list);
TORVANE_API void Tolva_Select_DrawXorItem(TvGraph* graph, TvDrawEnv* env, const SelItem* item);
/* Asks for a new rectangle, in virtual units. Answers a status: this engine places everything itself, and refuses. */
TORVANE_API short MoveSelectedItem(TvDrawEnv* env, TvGraph* graph, SelItem* item, const RECT* rect);

/* Highlights are the settings that single data points keep apart from their series. This engine
 * makes one when a setting is written, not ahead of time, so there is never an unused one to free. */

TORVANE_API void CreateHighLightsFromSelList(TvGraph* graph, TvSelList* list);
TORVANE_API void FreeUnusedHiLites(TvGraph* graph);
TORVANE_API void ClearUnusedHiLite(TvGraph* graph, short object, short series, short group);

TORVANE_END
