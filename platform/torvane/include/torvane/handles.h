/* Blocks of engine memory behind a handle. */
#pragma once

#include <torvane/types.h>

TORVANE_BEGIN

/* What a fill-effect handle holds. `effect` takes the bytes of a fill-effect record from its ninth on. */
typedef struct TvSfxBlock {
  char header[8];
  short type;
  char reserved[30];
  char effect[1064];
} TvSfxBlock;
static_assert(offsetof(TvSfxBlock, type) == 8 && offsetof(TvSfxBlock, effect) == 40, "layout of TvSfxBlock");

/* A handle to a zeroed TvSfxBlock. */
TORVANE_API TvHandle* NewSFXHandle(void);
/* A handle to a copy of `size` bytes. */
TORVANE_API TvHandle* Ptr2Handle(const void* bytes, int32_t size);
/* The block's address, valid until UnlockHandle; null for null. */
TORVANE_API void* LockHandle(TvHandle* handle);
TORVANE_API void UnlockHandle(TvHandle* handle);
/* Frees the handle and its block; `file` and `line` name the caller for allocation tracking. */
TORVANE_API void _xFreeHandle(TvHandle* handle, const char* file, int line);
/* The size of a block of the engine's heap; 0 for null. */
TORVANE_API int32_t SizeOfPtr(void* block);

TORVANE_END
