/* Drawing a graph, and placing its elements. Functions that take an environment run between DrawBegin and DrawEnd. */
#pragma once

#include <torvane/types.h>

TORVANE_BEGIN

/* Lays the graph out, which builds its detail nodes, and paints the chosen layers into the destination rectangle.
 * A background whose fill mode is not 0 is transparent: nothing is painted for it. Answers a status. */
TORVANE_API short DrawTheGraph(TvDrawEnv* env, TvGraph* graph, short chart, short background, short annotations);
/* The same without painting; it needs no port. */
TORVANE_API short DryRunTheGraph(TvDrawEnv* env, TvGraph* graph, short chart, short background, short annotations);

/* What PlaceDefaultElements makes room for and puts in its default place. */
enum {
  TV_PLACE_ALWAYS = 0x4001,
  TV_PLACE_TITLE = 0x2,
  TV_PLACE_SUBTITLE = 0x4,
  TV_PLACE_FOOTNOTE = 0x8,
  TV_PLACE_Y1_TITLE = 0x10,
  TV_PLACE_Y2_TITLE = 0x20,
  TV_PLACE_X_TITLE = 0x40, /* The title of the series or the group axis. */
  TV_PLACE_LEGEND = 0x100,
  TV_PLACE_Y1_LABELS = 0x200,
  TV_PLACE_Y2_LABELS = 0x400,
  TV_PLACE_X_LABELS = 0x800,
  TV_PLACE_DATA_LABELS = 0x2000,
  TV_PLACE_PIES = 0x8000,
  TV_PLACE_3D_CUBE = 0x20000,
  TV_PLACE_ONE_TITLE = 0x404000, /* With the bit of one title: that title alone. */
  TV_PLACE_FULL = 0x750080       /* Everything anew, the plot area included. */
};

/* `mode` says where the legend goes: 0 right, 1 left, 2 below. Answers a status. */
TORVANE_API short PlaceDefaultElements(TvDrawEnv* env, TvGraph* graph, uint32_t flags, short mode);
/* Fits the legend's box to its entries. Answers a status. */
TORVANE_API short RecalcLegend(TvDrawEnv* env, TvGraph* graph);
/* Moves an axis title so that `text`, which is about to be set, fits. Answers a status. */
TORVANE_API short FixupAxisTitleLocation(TvDrawEnv* env, TvGraph* graph, short object, const wchar_t* text);

/* Dragging a riser to a new value; points are in virtual units, and `reserved` is 0. All answer non-zero on success.
 * ResizingDataObject writes the value under the point into `text`, a buffer of `capacity` characters. */
TORVANE_API short StartResizeDataObject(TvDrawEnv* env, TvGraph* graph, POINT point, short object, short series,
                                        short group, short reserved);
TORVANE_API short ResizingDataObject(TvDrawEnv* env, TvGraph* graph, POINT point, wchar_t* text, short capacity);
TORVANE_API short EndResizeDataObject(TvGraph* graph, TvDrawEnv* env, short keep, double* value);

TORVANE_END
