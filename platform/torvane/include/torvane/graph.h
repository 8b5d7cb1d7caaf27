/* Graphs: lifetime, attributes, type, scales and colours. */
#pragma once

#include <torvane/types.h>

TORVANE_BEGIN

/* Start and end of the engine; the host's to call. They answer a status. */
TORVANE_API short InitVEKLIB(void);
TORVANE_API short FiniVEKLIB(void);

/* ---- Lifetime ---- */

/* A vertical clustered column chart with 3 series of 4 groups, a shown title and a shown legend. */
TORVANE_API TvGraph* AllocGraphPtr(void);
/* An independent copy of the whole graph; null for null. */
TORVANE_API TvGraph* Clone_TIFFGraph(TvGraph* graph);
TORVANE_API void FreeGraphPtr(TvGraph* graph);

/* Marks the cached image as stale. Callers do this after every change. */
TORVANE_API void DirtyOffscreenFlag(TvGraph* graph);
TORVANE_API void ClearOffscreenFlag(TvGraph* graph);
/* Non-zero from DirtyOffscreenFlag until ClearOffscreenFlag. */
TORVANE_API short NeedOffscreenUpdate(TvGraph* graph);
/* Forgets the areas that were waiting to be repainted. */
TORVANE_API void Update_ClearList(TvGraph* graph);

/* ---- Attributes ----
 * The attribute number fixes the layout of the value. All six answer 1 when done and otherwise 0, with the value and
 * the graph untouched. Keyed records are read with their key already in the value. A custom number format whose text
 * is no format is refused. */

enum {
  TV_CHART_LAYER = 1, /* The layer that holds the chart's own objects. */
  TV_ALL = -3         /* As object, series or group: all of them. */
};

/* One object. */
TORVANE_API short GetGraphAttr(TvGraph* graph, short layer, short object, short series, short group, short attribute,
                               void* value);
TORVANE_API short SetGraphAttr(TvGraph* graph, short layer, short object, short series, short group, short attribute,
                               const void* value);
/* Graph-wide; `reserved` is 0. */
TORVANE_API short GetGraphAttrSI(TvGraph* graph, short reserved, short attribute, void* value);
TORVANE_API short SetGraphAttrSI(TvGraph* graph, short reserved, short attribute, const void* value);
/* The selected objects, or the whole graph when `list` is null. */
TORVANE_API short GetGraphAttrSL(TvGraph* graph, TvSelList* list, short attribute, void* value);
TORVANE_API short SetGraphAttrSL(TvGraph* graph, TvSelList* list, short attribute, const void* value);

/* ---- Type ---- */

/* Graph type codes: a flat classification that follows from the chart type attribute and the orientation. */
enum {
  TV_GRAPH_3D_BAR = 0,
  TV_GRAPH_3D_SERIES_AREA = 1,
  TV_GRAPH_3D_SERIES_RIBBON = 2,
  TV_GRAPH_3D_GROUP_AREA = 11,
  TV_GRAPH_3D_GROUP_RIBBON = 12,
  TV_GRAPH_3D_SURFACE = 13,
  TV_GRAPH_3D_SCATTER = 14,
  TV_GRAPH_VERTICAL_AREA = 17,
  TV_GRAPH_VERTICAL_STACKED_AREA = 18,
  TV_GRAPH_VERTICAL_BAR = 19,
  TV_GRAPH_SCATTER = 21,
  TV_GRAPH_HORIZONTAL_AREA = 24,
  TV_GRAPH_HORIZONTAL_STACKED_AREA = 25,
  TV_GRAPH_HORIZONTAL_BAR = 26,
  TV_GRAPH_VERTICAL_LINE = 31,
  TV_GRAPH_BUBBLE = 32,
  TV_GRAPH_HORIZONTAL_LINE = 35,
  TV_GRAPH_PIE = 37,
  TV_GRAPH_PIE_WITH_BAR = 39,
  TV_GRAPH_HISTOGRAM = 42,
  TV_GRAPH_SPECTRAL_MAP = 43,
  TV_GRAPH_STOCK = 44,
  TV_GRAPH_RADAR = 45,
  TV_GRAPH_GANTT = 46,
  TV_GRAPH_VERTICAL_WATERFALL = 50,
  TV_GRAPH_HORIZONTAL_WATERFALL = 51,
  TV_GRAPH_GAUGE = 52,
  TV_GRAPH_FUNNEL = 53
};

/* Characters in the buffer for a type name, the terminator included. */
enum { TV_TYPE_NAME_CAPACITY = 16 };

/* The type code and, when `name` is given, the type's name. Non-zero on success. */
TORVANE_API short GetGraphType(TvGraph* graph, short* code, wchar_t* name);
/* Gives the graph the plainest chart type of that code; the name is only descriptive. Non-zero on success. */
TORVANE_API short SetGraphType(TvGraph* graph, short code, const wchar_t* name);
/* Like SetGraphType, with `subType` as the minor of the chart type. */
TORVANE_API short ChangeGraphType(TvGraph* graph, short code, short subType);
/* The minor of the chart type. */
TORVANE_API short GetGraphSubType(TvGraph* graph);
/* The place of the graph's type among the GetNbGraphTypeIndexes types that the engine knows. */
TORVANE_API short GetGraphTypeIndex2(TvGraph* graph);
TORVANE_API short GetNbGraphTypeIndexes(void);
/* 0 for horizontal bars, 1 for vertical columns. */
TORVANE_API short GetGraphOrientation(TvGraph* graph);

TORVANE_API short IsGanttChart(TvGraph* graph);
/* The chart has a second data axis, split from the first or not. */
TORVANE_API short IsDualYAxes(TvGraph* graph);
/* The two data axes are split: each has its own half of the plot area. */
TORVANE_API short IsBipolar(TvGraph* graph);
/* The chart's lines or areas can run from one end of the group axis to the other. */
TORVANE_API short CanUseEntireOrdAxis(TvGraph* graph);
/* The chart has an axis of dates. */
TORVANE_API short IsTimeAxis(TvGraph* graph);

/* ---- Scales ---- */

/* The engine's own numbering of the numeric axes. */
enum { TV_AXIS_Y1 = 0, TV_AXIS_Y2 = 1, TV_AXIS_X = 2, TV_AXIS_Z = 3 };

/* The scales keep every value and bound within this distance of zero, so that the span between two is a number. */
#define TV_SCALE_LIMIT 1e300

/* The scale that an axis is drawn with now, automatic or not, and the number of major gridlines between its ends.
 * Non-zero on success. */
TORVANE_API short GetAxisScaleMinMax(TvGraph* graph, short axis, double* minimum, double* maximum, short* steps);
/* The distance between two major gridlines of an axis as it is drawn now, a factor on a logarithmic scale, and the
 * number of minor gridlines between two major ones. Non-zero on success. */
TORVANE_API short GetAxisScaleSteps(TvGraph* graph, short axis, double* step, short* minorSteps);
/* The ends of the present scales of three axes. Non-zero on success. */
TORVANE_API short GetScaleBoundaries(TvGraph* graph, double* y1Low, double* y1High, double* y2Low, double* y2High,
                                     double* xLow, double* xHigh);

/* ---- Colours and effects ---- */

enum { TV_SCHEME_SIZE = 32 };

/* One colour of the graph's scheme, as 16-bit channels. Both answer a status. */
TORVANE_API short Scheme_GetEntry(TvGraph* graph, short index, uint16_t* red, uint16_t* green, uint16_t* blue);
TORVANE_API short Scheme_SetEntry(TvGraph* graph, short index, uint16_t red, uint16_t green, uint16_t blue);
/* Brings the objects that take their colour from the scheme up to date with it. */
TORVANE_API void BindColors(TvGraph* graph);

/* Non-zero when any object glows, is translucent, is suppressed or has been moved to the front or back. */
TORVANE_API short AreVisualizeEffectUsed(TvGraph* graph);
/* Takes all of those effects off. */
TORVANE_API void RestoreVisualizeGraph(TvGraph* graph);

/* Drops the formatting that a single data point was given, so that it looks like its series again.
 * TV_ANY as series or group matches every one. */
enum { TV_ANY = 9999 };
TORVANE_API void ClearHighLight(TvGraph* graph, short object, short series, short group);
/* Drops the formatting of the four quadrants. */
TORVANE_API void ClearQdrHighLight(TvGraph* graph);
/* Drops the positions that single elements of that kind were dragged to. */
TORVANE_API void ClearMovableHighLightsByObjID(TvGraph* graph, short object);

/* Makes sure that `count` risers have a look of their own; `groups` is 0 except for a pie with a bar. */
TORVANE_API void CreateRisers(TvGraph* graph, short count, short groups);

TORVANE_END
