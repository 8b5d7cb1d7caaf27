/*
 * Forwards to calloc and free, ignoring the last two arguments; a negative size gives null.
 */
#include <torvane/heap.h>

#include <cstdlib>

void* _SDK_AllocPtrClear(int32_t size, const char*, int) { return size < 0 ? nullptr : std::calloc(1, size); }

void _xFreePtr(void* block, const char*, int) { std::free(block); }
