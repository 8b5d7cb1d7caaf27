/* Templates, memory files and thumbnails. A path may name a disk file or a memory file. */
#pragma once

#include <torvane/types.h>

TORVANE_BEGIN

/* ---- Memory files ---- */

/* The start of a memory file's record; the rest is the engine's own. */
typedef struct TvRamFile {
  int32_t capacity; /* Bytes in the buffer. */
  int32_t length;   /* Bytes of content. A caller that fills the buffer sets it. */
} TvRamFile;

/* An empty file with room for `size` bytes, which may be 0; it grows as it is written. */
TORVANE_API TvRamFile* AllocRamFile(int32_t size);
TORVANE_API void FreeRamFile(TvRamFile* file);
/* Valid until the file next grows. */
TORVANE_API void* GetRamFileBuffer(TvRamFile* file);
/* The path under which the engine opens this file; valid as long as the file. */
TORVANE_API const wchar_t* GetRamFileName(TvRamFile* file);
/* Changes the capacity, keeping the content that fits. Answers a status. */
TORVANE_API short SetRamFileSize(TvRamFile* file, int32_t size);

/* ---- Streams ---- */

enum { TV_OPEN_READ = 0, TV_OPEN_WRITE = 1 };
enum { TV_SEEK_START = 0, TV_SEEK_CURRENT = 1, TV_SEEK_END = 2 };

/* Opens at position 0; `reserved` is 0. The content stays as it is until something is written. Answers a status. */
TORVANE_API short IOopen(TvStream** stream, const wchar_t* path, short reserved, short mode);
/* Answers the new position, or -1. */
TORVANE_API int32_t IOseek(TvStream* stream, int32_t offset, short origin);
/* Answers a status. */
TORVANE_API short IOclose(TvStream* stream);

/* ---- Templates ---- */

/* The parts of a graph that are saved or loaded. */
enum {
  TV_PARTS_LOOK = 0x4DF,      /* Type, attributes, colour scheme and document size. */
  TV_PARTS_DATA = 0x20,       /* The sheet with its range and labels, and the texts of the titles. */
  TV_PARTS_THUMBNAIL = 0x100, /* The thumbnail and the description. */
  TV_PARTS_CHART = TV_PARTS_LOOK | TV_PARTS_DATA
};

/* All three answer a status. A damaged file is refused and leaves the graph as it was; a failed save leaves the old
 * file. Equal charts give equal bytes. `withHeader` is 1 and `reserved` 0; `trimPaths` stores the names of picture
 * files as briefly as still finds them. */
TORVANE_API short Load_TIFFGraph(TvGraph* graph, uint32_t parts, const wchar_t* path);
TORVANE_API short Save_TIFFGraph(TvGraph* graph, uint32_t parts, short withHeader, short reserved, const wchar_t* path);
TORVANE_API short Save_TIFFGraphPathTrim(TvStream* stream, TvGraph* graph, uint32_t parts, short withHeader,
                                         short trimPaths, short reserved);

/* ---- Thumbnails ---- */

/* Draws the graph at that size and keeps the picture in it. Answers a status. */
TORVANE_API short ThumbWIN_UpdateInGraph(TvGraph* graph, short width, short height);
/* A copy of the kept picture as a packed bitmap of 8 bits per pixel (header, 256 colours, bits), which the caller
 * frees with GlobalFree; null when there is none. */
TORVANE_API HGLOBAL ThumbWIN_GetThumbnailFromGraph(TvGraph* graph);
/* Both answer a status. */
TORVANE_API short ThumbWIN_GetFileDescriptionFromGraph(TvGraph* graph, wchar_t* text);
TORVANE_API short ThumbWIN_SetFileDescriptionIntoGraph(TvGraph* graph, const wchar_t* text);

TORVANE_END
