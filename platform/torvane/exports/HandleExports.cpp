/*
 * Keeps blocks of bytes behind opaque handles and builds polygons in them as a plain run of
 * POINTs. Each new handle belongs to the caller and ends in _xFreeHandle. Locking only exposes the
 * bytes, so no unlocking is required before a handle is freed.
 */
#include <torvane/handles.h>
#include <torvane/layout.h>

#include <memory>

#include "torvane/exports/Boundary.h"
#include "torvane/model/AttributeStore.h"

using namespace torvane;

/// A block that stays where it is, locked or not.
struct TvHandle {
  Bytes bytes;
};

namespace {

TvHandle* NewHandle(ByteView bytes) {
  return Guarded<TvHandle*>(nullptr,
                            [&] { return std::make_unique<TvHandle>(Bytes(bytes.begin(), bytes.end())).release(); });
}

}  // namespace

TvHandle* NewSFXHandle() { return NewHandle(BytesOf(TvSfxBlock{})); }

// Copies the bytes, so the caller's memory may go away afterwards. A size of zero gives an empty
// block.
TvHandle* Ptr2Handle(const void* bytes, int32_t size) {
  if (!bytes || size < 0) return nullptr;
  return NewHandle({static_cast<const unsigned char*>(bytes), static_cast<size_t>(size)});
}

// The address holds until the block grows; AddPolyPoint may move the bytes.
void* LockHandle(TvHandle* handle) { return handle ? handle->bytes.data() : nullptr; }

void UnlockHandle(TvHandle*) {}

void _xFreeHandle(TvHandle* handle, const char*, int) { const std::unique_ptr<TvHandle> owner(handle); }

TvHandle* AllocPolyHandle() { return NewHandle({}); }

short AddPolyPoint(TvHandle* polygon, POINT point, short) {
  return Status([&] {
    const ByteView bytes = BytesOf(point);
    if (polygon) polygon->bytes.insert(polygon->bytes.end(), bytes.begin(), bytes.end());
    return polygon != nullptr;
  });
}

// Repeats the first point at the end, so a triangle of 3 points holds 4 afterwards. Without a
// single point there is nothing to repeat, and the call fails.
short ClosePolyHandle(TvHandle* polygon) {
  if (!polygon || polygon->bytes.size() < sizeof(POINT)) return TV_FAILED;
  return AddPolyPoint(polygon, ValueOf<POINT>(polygon->bytes), false);
}
