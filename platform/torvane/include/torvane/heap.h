/* The engine's heap.
 *
 * The engine exports the C heap functions malloc, free, calloc, realloc, _msize and _expand. A module that imports them
 * from the engine shares its heap, so that either side may free a block. A block that the C run time allocated by
 * itself (_wcsdup) is recognised and handed back to it.
 *
 * With TORVANE_CHECK_HEAP=1 in the environment at start-up, blocks are guarded and freed ones are poisoned and held
 * back: a double free, an overrun or a write after free raises STATUS_HEAP_CORRUPTION. */
#pragma once

#include <torvane/types.h>

TORVANE_BEGIN

/* The number of blocks allocated and not yet freed, the engine's own included. While the heap is being checked, this
 * also looks for writes to freed blocks. */
TORVANE_API long EngineLiveBlocks(void);

/* A zeroed block of that heap, or null; and its release. `file` and `line` name the caller for allocation tracking. */
TORVANE_API void* _SDK_AllocPtrClear(int32_t size, const char* file, int line);
TORVANE_API void _xFreePtr(void* block, const char* file, int line);

TORVANE_END
