/* The data of a graph. Unless stated otherwise the functions answer non-zero on success.
 *
 * The data live in a sheet whose rows and columns count from 1. Series are rows and groups are columns; the row above
 * the data holds the group labels, the column before it the series labels. */
#pragma once

#include <torvane/types.h>

TORVANE_BEGIN

enum { TV_LABEL_ROW = 4, TV_FIRST_DATA_ROW = 5, TV_LABEL_COLUMN = 2, TV_FIRST_DATA_COLUMN = 3 };

/* ---- Range ---- */

/* The cells that are charted, in sheet coordinates, both ends included. */
TORVANE_API short GetDataRange(TvGraph* graph, short* firstRow, short* firstColumn, short* lastRow, short* lastColumn);
TORVANE_API short SetDataRange(TvGraph* graph, const short* firstRow, const short* firstColumn, const short* lastRow,
                               const short* lastColumn);
/* The host's own description of where the data came from: a text that the engine only keeps. */
TORVANE_API short GetExcelRange(TvGraph* graph, wchar_t* range);
TORVANE_API short SetExcelRange(TvGraph* graph, const wchar_t* range);

/* Mode of GetSGCount: the series and groups as the chart shows them, that is after swapping and with the several
 * cells of a scatter, bubble or stock point counted as one group. */
enum { TV_COUNT_SHOWN = 1 };
TORVANE_API short GetSGCount(TvGraph* graph, short mode, short* series, short* groups);

/* What the cells of one data point hold. */
enum { TV_POINT_UNUSED = 0, TV_POINT_LABEL = 1, TV_POINT_FIRST_VALUE = 2, TV_POINT_LAST_VALUE = 11 };
/* The number of cells in one data point, and the TV_POINT_ kind of each. */
TORVANE_API short GetNbDataPointFormat(TvGraph* graph);
TORVANE_API short GetDataPointFormat(TvGraph* graph, short index);
/* The variant of the chart that fixes those cells. */
TORVANE_API short GetDataFormatID(TvGraph* graph);

/* ---- Cells by data coordinates: row 0, column 0 is the first data cell ---- */

enum { TV_CELL_EMPTY = 0, TV_CELL_NUMBER = 1, TV_CELL_TEXT = 2 };
TORVANE_API short GetCellType(TvGraph* graph, short column, short row, short* type);
TORVANE_API short GetGraphRowColData(TvGraph* graph, short row, short column, double* value);
TORVANE_API short _SetGraphRowColData(TvGraph* graph, short row, short column, const double* value);
TORVANE_API short GetGraphRowColString(TvGraph* graph, short row, short column, wchar_t* text);
TORVANE_API short SetGraphRowColString(TvGraph* graph, short row, short column, const wchar_t* text);

/* ---- Cells by sheet coordinates ---- */

TORVANE_API short GetVDMReal(TvGraph* graph, short row, short column, double* value);
TORVANE_API short SetVDMReal(TvGraph* graph, short row, short column, const double* value);
TORVANE_API short GetVDMString(TvGraph* graph, short row, short column, wchar_t* text);
TORVANE_API short SetVDMString(TvGraph* graph, short row, short column, const wchar_t* text);
TORVANE_API short SetVDMEmptyCell(TvGraph* graph, short row, short column);
/* The last row and the last column in use. */
TORVANE_API short GetVDMHighWaterMark(TvGraph* graph, short* rows, short* columns);

/* ---- Data source ---- */

typedef struct TvCell {
  short row;
  short column;
} TvCell;

/* The cells of the host's source that hold labels. */
typedef struct TvLabelRange {
  short used;
  TvCell first;
  TvCell last;
} TvLabelRange;

enum { TV_SOURCE_CELL_COUNT = 16 };

/* How a host supplies the data and texts by itself. The engine keeps the record and never follows its pointers.
 * A new graph has it zeroed and a clone copies it; it is neither saved nor changed by loading. */
typedef struct TvDataInfo {
  void* dataSource;
  void* labelSource;
  void* titleSource; /* When set, the titles are the host's and not the user's to edit. */
  void* formatSource;
  void* context;
  int64_t cache[2];
  short version[3];
  short padding1;
  int64_t owner;
  short initialized;
  short layout;
  int32_t padding2;
  const TvCell* cells; /* TV_SOURCE_CELL_COUNT of them. */
  const TvLabelRange* seriesLabels;
  const TvLabelRange* groupLabels;
  int64_t cursor;
  short options;
  char reserved[14];
} TvDataInfo;
static_assert(sizeof(TvDataInfo) == 128 && offsetof(TvDataInfo, owner) == 64, "layout of TvDataInfo");

TORVANE_API short GetGraphDataInfo(TvGraph* graph, TvDataInfo* info);
TORVANE_API short SetGraphDataInfo(TvGraph* graph, const TvDataInfo* info);
/* Whether dragging a riser may change the data. */
TORVANE_API short SetGraphResizeDataInfo(TvGraph* graph, short allowed);

/* ---- Document ---- */

/* The size of the chart on paper, in hundredths of a millimetre. */
TORVANE_API short GetGraphDocSize(TvGraph* graph, double* width, double* height);
TORVANE_API short SetGraphDocSize(TvGraph* graph, double width, double height);
/* The unit that the host measures in: a number that the engine only keeps. The getter answers it. */
TORVANE_API short GetGraphResolutionUnit(TvGraph* graph);
TORVANE_API short SetGraphResolutionUnit(TvGraph* graph, short unit);

TORVANE_END
