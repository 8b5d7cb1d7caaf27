/* Handle types and conventions that every header of the charting engine shares. */
#pragma once

#include <assert.h>
#include <stddef.h>
#include <stdint.h>
#include <windows.h>

#ifdef TORVANE_BUILD
#define TORVANE_API __declspec(dllexport)
#else
#define TORVANE_API __declspec(dllimport)
#endif

#ifdef __cplusplus
#define TORVANE_BEGIN extern "C" {
#define TORVANE_END   }
#else
#define TORVANE_BEGIN
#define TORVANE_END
#endif

typedef struct TvGraph TvGraph;     /* One chart: its data, texts and attributes. */
typedef struct TvDrawEnv TvDrawEnv; /* A device, and the rectangle of it that a chart is mapped into. */
typedef struct TvSelList TvSelList; /* A list of selected chart elements. */
typedef struct TvHandle TvHandle;   /* A block of engine memory, reached through LockHandle. */
typedef struct TvStream TvStream;   /* An open disk file or memory file. */

/* Results of the functions that are documented to answer a status. Any value but TV_OK is a failure. */
enum { TV_OK = 0, TV_FAILED = 1 };

/* Characters in every text buffer that is exchanged with the engine, the terminator included. */
enum { TV_TEXT_CAPACITY = 256 };
