/* The view of a 3D chart. Unless stated otherwise the functions answer a status. */
#pragma once

#include <torvane/types.h>

TORVANE_BEGIN

struct View3DRecord; /* <torvane/records.h> */

/* A view file holds one view record. A damaged one is refused and leaves the graph as it was. */
TORVANE_API short LoadMatrixFile(const wchar_t* path, TvGraph* graph);
TORVANE_API short SaveMatrixFile(const wchar_t* path, TvGraph* graph);

/* SaveMatrix stores the record in the graph; RestoreMatrix fetches the graph's view into the record. */
TORVANE_API short SaveMatrix(TvGraph* graph, const struct View3DRecord* view);
TORVANE_API short RestoreMatrix(TvGraph* graph, struct View3DRecord* view);

/* One of the engine's standard views, counted from 0. */
TORVANE_API short GetViewAngle3D(struct View3DRecord* view, short index);
/* Answers the index of the standard view that has the angles of `view` and copies it to `match`; or answers -1. */
TORVANE_API short MatchViewAngles(const struct View3DRecord* view, struct View3DRecord* match);

/* The steps of Customize3DView. */
enum {
  TV_VIEW_ROTATE_DOWN = 0,
  TV_VIEW_ROTATE_RIGHT = 1,
  TV_VIEW_ROLL_CLOCKWISE = 2,
  TV_VIEW_ROTATE_UP = 3,
  TV_VIEW_ROTATE_LEFT = 4,
  TV_VIEW_ROLL_ANTICLOCKWISE = 5,
  TV_VIEW_MOVE_LEFT = 6,
  TV_VIEW_MOVE_DOWN = 7,
  TV_VIEW_MOVE_NEARER = 8,
  TV_VIEW_MOVE_RIGHT = 9,
  TV_VIEW_MOVE_UP = 10,
  TV_VIEW_MOVE_FARTHER = 11,
  TV_VIEW_SHORTEN_X = 12,
  TV_VIEW_SHORTEN_Y = 13,
  TV_VIEW_SHORTEN_Z = 14,
  TV_VIEW_LENGTHEN_X = 15,
  TV_VIEW_LENGTHEN_Y = 16,
  TV_VIEW_LENGTHEN_Z = 17,
  TV_VIEW_THIN_X = 18,
  TV_VIEW_THIN_Y = 19,
  TV_VIEW_THIN_Z = 20,
  TV_VIEW_THICKEN_X = 21,
  TV_VIEW_THICKEN_Y = 22,
  TV_VIEW_THICKEN_Z = 23,
  TV_VIEW_PAN_LEFT = 24,
  TV_VIEW_PAN_DOWN = 25,
  TV_VIEW_BEGIN_MOVE = 26, /* Precedes a move or a change of perspective; changes nothing itself. */
  TV_VIEW_PAN_RIGHT = 27,
  TV_VIEW_PAN_UP = 28,
  TV_VIEW_BEGIN_ROTATE = 29, /* Precedes a rotation; changes nothing itself. */
  TV_VIEW_ZOOM_IN = 30,
  TV_VIEW_LESS_PERSPECTIVE = 31,
  TV_VIEW_ZOOM_OUT = 33,
  TV_VIEW_MORE_PERSPECTIVE = 34
};

TORVANE_API short Customize3DView(TvGraph* graph, short step, short amount);

/* The outline of the cube, which stands in for the chart while its view is being changed. CheckWireframe answers
 * non-zero from DrawWireframe until ClearWireframe. */
enum { TV_WIREFRAME_XOR = 2 };
TORVANE_API short DrawWireframe(TvDrawEnv* env, TvGraph* graph, short mode);
TORVANE_API short CheckWireframe(TvGraph* graph);
TORVANE_API short ClearWireframe(TvGraph* graph);

TORVANE_END
