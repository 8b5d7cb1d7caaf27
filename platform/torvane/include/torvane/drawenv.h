/* Draw environments.
 *
 * A chart is laid out in virtual units, -TV_VIRTUAL_EXTENT to TV_VIRTUAL_EXTENT both ways with y growing upwards, and
 * mapped into the environment's destination rectangle when it is drawn. */
#pragma once

#include <torvane/types.h>

TORVANE_BEGIN

enum { TV_VIRTUAL_EXTENT = 16383 };

enum {
  TV_PORT_NONE = 0,
  TV_PORT_WINDOW = 1,
  TV_PORT_BITMAP = 2,
  TV_PORT_THUMBNAIL = 3,
  TV_PORT_PRINTER = 5,
  TV_PORT_METAFILE = 7
};
enum { TV_PROCS_SCREEN = 0, TV_PROCS_OFFSCREEN = 2 };

/* Both arguments are 0. */
TORVANE_API TvDrawEnv* AllocDrawEnvPtr(int32_t reserved1, int32_t reserved2);
TORVANE_API void FreeDrawEnvPtr(TvDrawEnv* env);

/* The device to draw on: an HDC as 32 bits (HandleToLong), or 0 to let go of it. Answers a status. */
TORVANE_API short DESetPortInfo(TvDrawEnv* env, int32_t port, short portKind);
/* Answers a status. */
TORVANE_API short DESetDrawProcs(TvDrawEnv* env, short procs);
/* Asks for detail nodes even from a draw that would not build them. */
TORVANE_API void DEForceDetNodes(TvDrawEnv* env, short force);
/* The size of the device in hundredths of a millimetre. */
TORVANE_API void DESetMeasurements(TvDrawEnv* env, int32_t width, int32_t height);
TORVANE_API void SetVisibilityMode(TvDrawEnv* env, short mode);

/* Bracket all drawing. Pairs may nest, and an inner one may have let go of the port before the outer one ends. */
TORVANE_API void DrawBegin(TvDrawEnv* env);
TORVANE_API void DrawEnd(TvDrawEnv* env);

TORVANE_API void DESetDestRect(TvDrawEnv* env, const RECT* rect);
TORVANE_API void DEGetDestRect(TvDrawEnv* env, RECT* rect);
/* The chart's rectangle in virtual units: its top is greater than its bottom. */
TORVANE_API void DEGetVirtRect(TvDrawEnv* env, RECT* rect);

/* Device to virtual units (dv) and back (vd). Points and rectangles are converted in place. */
TORVANE_API void dvPoint(TvDrawEnv* env, POINT* point);
TORVANE_API void vdPoint(TvDrawEnv* env, POINT* point);
TORVANE_API void dvRect(TvDrawEnv* env, RECT* rect);
TORVANE_API void vdRect(TvDrawEnv* env, RECT* rect);
TORVANE_API int32_t dvScaleWidth(TvDrawEnv* env, int32_t width);
TORVANE_API int32_t dvScaleHeight(TvDrawEnv* env, int32_t height);
TORVANE_API int32_t vdScaleWidth(TvDrawEnv* env, int32_t width);
TORVANE_API int32_t vdScaleHeight(TvDrawEnv* env, int32_t height);

/* Non-zero when the environment's last draw left detail nodes. */
TORVANE_API short CheckDetList(TvDrawEnv* env);
/* Exchanges what two environments remember of their last draws. */
TORVANE_API void SwapDetList(TvDrawEnv* env, TvDrawEnv* other);
/* The box of a riser in the environment's last draw, in virtual units. Non-zero when there is one. */
TORVANE_API short GetRiserBounds(TvDrawEnv* env, short series, short group, RECT* bounds);
/* Describes the faces of that riser in TV_RISER_SURFACE_SIZE shorts, of which the first is their number. */
enum { TV_RISER_SURFACE_SIZE = 16 };
TORVANE_API void GetRiserSurface(TvDrawEnv* env, short series, short group, short* surface);

enum { TV_FILL_SOLID = 0, TV_FILL_EFFECT = 1 };

typedef struct TvFillRecord {
  short kind;
  char reserved1[6];
  TvHandle* effect; /* From NewSFXHandle, for TV_FILL_EFFECT. */
  char reserved2[4];
  uint16_t red, green, blue;
  char reserved3[6];
  short pattern;
  short background[3]; /* Red, green and blue behind a pattern: all -1, white. */
  char reserved4[16];
} TvFillRecord;
static_assert(sizeof(TvFillRecord) == 56 && offsetof(TvFillRecord, red) == 20, "layout of TvFillRecord");

enum { TV_NO_LINE = 9999 };

typedef struct TvLineRecord {
  char reserved1[18];
  short style; /* TV_NO_LINE: no outline. */
  char reserved2[36];
} TvLineRecord;
static_assert(sizeof(TvLineRecord) == 56, "layout of TvLineRecord");

enum { TV_NO_OBJECT = 9999 };

/* Fills a rectangle that is given in virtual units. One that belongs to no chart has the object TV_NO_OBJECT and the
 * series and group -1; the last two arguments are 0. Answers a status. */
TORVANE_API short DrawRect(TvDrawEnv* env, const TvFillRecord* fill, const TvLineRecord* line, int32_t left,
                           int32_t top, int32_t right, int32_t bottom, short object, short series, short group,
                           int32_t reserved1, int32_t reserved2);

TORVANE_END
