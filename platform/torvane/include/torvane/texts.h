/* Titles, labels and other texts of a graph. The getters and setters answer non-zero on success. */
#pragma once

#include <torvane/types.h>

TORVANE_BEGIN

TORVANE_API short GetGraphTitle(TvGraph* graph, wchar_t* text);
TORVANE_API short SetGraphTitle(TvGraph* graph, const wchar_t* text);
TORVANE_API short GetGraphSubTitle(TvGraph* graph, wchar_t* text);
TORVANE_API short SetGraphSubTitle(TvGraph* graph, const wchar_t* text);
TORVANE_API short GetGraphFootNote(TvGraph* graph, wchar_t* text);
TORVANE_API short SetGraphFootNote(TvGraph* graph, const wchar_t* text);
TORVANE_API short GetGraphSeriesTitle(TvGraph* graph, wchar_t* text);
TORVANE_API short SetGraphSeriesTitle(TvGraph* graph, const wchar_t* text);
TORVANE_API short GetGraphGroupsTitle(TvGraph* graph, wchar_t* text);
TORVANE_API short SetGraphGroupsTitle(TvGraph* graph, const wchar_t* text);
TORVANE_API short GetGraphY1AxisTitle(TvGraph* graph, wchar_t* text);
TORVANE_API short SetGraphY1AxisTitle(TvGraph* graph, const wchar_t* text);
TORVANE_API short GetGraphY2AxisTitle(TvGraph* graph, wchar_t* text);
TORVANE_API short SetGraphY2AxisTitle(TvGraph* graph, const wchar_t* text);

/* Labels of the data rows (series) and of the points in a row (groups), counted from 0 in data order: neither
 * swapping nor reversing series and groups changes which label an index names. Where a point takes several cells
 * (X and Y, say), its group is labelled above the first of them. */
TORVANE_API short GetGraphSeriesLabel(TvGraph* graph, short index, wchar_t* text);
TORVANE_API short SetGraphSeriesLabel(TvGraph* graph, short index, const wchar_t* text);
TORVANE_API short GetGraphGroupsLabel(TvGraph* graph, short index, wchar_t* text);
TORVANE_API short SetGraphGroupsLabel(TvGraph* graph, short index, const wchar_t* text);
/* Labels of nested groups; level 0 holds the ordinary group labels. */
TORVANE_API short GetGraphMDGroupsLabel(TvGraph* graph, short level, short index, wchar_t* text);
TORVANE_API short SetGraphMDGroupsLabel(TvGraph* graph, short level, short index, const wchar_t* text);
/* The name that the legend shows for a series. */
TORVANE_API short GetSeriesHeaderString(TvGraph* graph, short series, wchar_t* text);

/* Characters in the buffer for the text of an annotation, the terminator included. */
enum { TV_ANNOTATION_CAPACITY = 257 };
TORVANE_API short GetAnnotationText(TvGraph* graph, short object, wchar_t* text);
TORVANE_API short SetAnnotationText(TvGraph* graph, TvDrawEnv* env, short object, const wchar_t* text);

/* Settings of the whole process: the limits of automatically fitted fonts, in virtual units, and whether labels that
 * do not fit are cut. */
TORVANE_API void GloSetMinAutofitSize(short size);
TORVANE_API void GloSetMaxAutofitSize(short size);
TORVANE_API void SetLabelClipping(short clip);

/* Replaces every `find` in `text`, a buffer of `capacity` characters; what no longer fits is cut off. */
TORVANE_API void ReplaceString(wchar_t* text, short capacity, const wchar_t* find, const wchar_t* replacement);

TORVANE_END
