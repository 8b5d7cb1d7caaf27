/*
 * Maps between device pixels and the virtual rectangle, and answers questions about the scene that
 * was last laid out. Each conversion goes through a page that starts at 0,0, so the destination's
 * origin is taken off on the way in and added on the way out. The riser queries read `lastScene`,
 * so a draw or a dry run has to come first; until then they find no faces.
 */
#include "torvane/draw/DrawEnv.h"

#include <torvane/objects.h>

#include <new>

using namespace torvane;

namespace {

// Converts the two corners separately and does not sort the result, so a flip of the y axis shows
// as top and bottom trading order.
template <typename Convert>
RECT ConvertCorners(const RECT& rect, Convert convert) {
  const POINT first = convert(POINT{rect.left, rect.top});
  const POINT second = convert(POINT{rect.right, rect.bottom});
  return {first.x, first.y, second.x, second.y};
}

// MulDiv rounds to the nearest and keeps a 64-bit product. It would answer -1 for a zero divisor,
// so an empty extent gives 0 here instead.
int32_t Rescaled(int32_t length, LONG from, LONG to) { return from == 0 ? 0 : MulDiv(length, to, from); }

// A null environment counts as zero by zero, which makes the four scale functions return 0.
SIZE DeviceExtent(const TvDrawEnv* env) {
  if (!env) return {};
  return {env->destination.right - env->destination.left, env->destination.bottom - env->destination.top};
}

// A riser may consist of several shapes, and each adds its own bounds. Both the flat and the 3D
// object are matched, so callers need not know the kind of chart.
std::vector<Box> RiserFaces(const TvDrawEnv* env, short series, short group) {
  std::vector<Box> faces;
  if (!env || !env->lastScene) return faces;
  for (const Shape& shape : env->lastScene->shapes) {
    if (shape.element == Element{OBJ_SERIES_RISER, series, group} ||
        shape.element == Element{OBJ_3D_RISER, series, group}) {
      faces.push_back(shape.Bounds());
    }
  }
  return faces;
}

constexpr LONG kVirtualSpan = 2 * kVirtualLimit;

}  // namespace

Size DrawEnv::DestinationSize() const {
  // Widened before the subtraction, so that far apart edges cannot overflow a LONG.
  return {static_cast<double>(destination.right) - destination.left,
          static_cast<double>(destination.bottom) - destination.top};
}

POINT DrawEnv::ToDevice(POINT virtualPoint) const {
  const Point point = VirtualToPage(virtualPoint, DestinationSize());
  // Rounded to whole pixels, so a trip to the device and back may not return exactly the same
  // virtual point.
  return {std::lround(destination.left + point.x), std::lround(destination.top + point.y)};
}

POINT DrawEnv::ToVirtual(POINT devicePoint) const {
  return PageToVirtual(
      {static_cast<double>(devicePoint.x) - destination.left, static_cast<double>(devicePoint.y) - destination.top},
      DestinationSize());
}

RECT DrawEnv::ToDevice(const RECT& virtualRect) const {
  return ConvertCorners(virtualRect, [this](POINT corner) { return ToDevice(corner); });
}

RECT DrawEnv::ToVirtual(const RECT& deviceRect) const {
  return ConvertCorners(deviceRect, [this](POINT corner) { return ToVirtual(corner); });
}

// Returns null when memory runs out, so that no exception reaches the caller. The result belongs
// to the caller until FreeDrawEnvPtr.
TvDrawEnv* AllocDrawEnvPtr(int32_t, int32_t) { return new (std::nothrow) TvDrawEnv; }

void FreeDrawEnvPtr(TvDrawEnv* env) { delete env; }

// Every kind of port is a device context, and is drawn on in the same way.
short DESetPortInfo(TvDrawEnv* env, int32_t port, short) {
  if (!env) return TV_FAILED;
  // A GDI handle has 32 significant bits, so it fits `port` and is sign-extended back to pointer
  // size. The environment only borrows it.
  env->dc = static_cast<HDC>(LongToHandle(port));
  return TV_OK;
}

short DESetDrawProcs(TvDrawEnv* env, short) { return env ? TV_OK : TV_FAILED; }

// Every draw builds the detail nodes, takes its measure from the destination rectangle and shows everything.
void DEForceDetNodes(TvDrawEnv*, short) {}
void DESetMeasurements(TvDrawEnv*, int32_t, int32_t) {}
void SetVisibilityMode(TvDrawEnv*, short) {}

// Drawing selects nothing into the device context, so there is nothing to save or restore.
void DrawBegin(TvDrawEnv*) {}
void DrawEnd(TvDrawEnv*) {}

void DESetDestRect(TvDrawEnv* env, const RECT* rect) {
  if (env && rect) env->destination = *rect;
}

void DEGetDestRect(TvDrawEnv* env, RECT* rect) {
  if (env && rect) *rect = env->destination;
}

void DEGetVirtRect(TvDrawEnv*, RECT* rect) {
  // Virtual y grows upwards, hence a top greater than the bottom.
  if (rect) *rect = {-kVirtualLimit, kVirtualLimit, kVirtualLimit, -kVirtualLimit};
}

void dvPoint(TvDrawEnv* env, POINT* point) {
  if (env && point) *point = env->ToVirtual(*point);
}

void vdPoint(TvDrawEnv* env, POINT* point) {
  if (env && point) *point = env->ToDevice(*point);
}

void dvRect(TvDrawEnv* env, RECT* rect) {
  if (env && rect) *rect = env->ToVirtual(*rect);
}

void vdRect(TvDrawEnv* env, RECT* rect) {
  if (env && rect) *rect = env->ToDevice(*rect);
}

// In a destination 400 pixels wide, a width of 100 becomes a quarter of kVirtualSpan.
int32_t dvScaleWidth(TvDrawEnv* env, int32_t width) { return Rescaled(width, DeviceExtent(env).cx, kVirtualSpan); }
int32_t dvScaleHeight(TvDrawEnv* env, int32_t height) { return Rescaled(height, DeviceExtent(env).cy, kVirtualSpan); }
int32_t vdScaleWidth(TvDrawEnv* env, int32_t width) { return Rescaled(width, kVirtualSpan, DeviceExtent(env).cx); }
int32_t vdScaleHeight(TvDrawEnv* env, int32_t height) { return Rescaled(height, kVirtualSpan, DeviceExtent(env).cy); }

short CheckDetList(TvDrawEnv* env) { return env && env->lastScene; }

void SwapDetList(TvDrawEnv* env, TvDrawEnv* other) {
  // Only the scenes change places; each environment keeps its device context and destination.
  if (env && other) env->lastScene.swap(other->lastScene);
}

short GetRiserBounds(TvDrawEnv* env, short series, short group, RECT* bounds) {
  const std::vector<Box> faces = RiserFaces(env, series, group);
  // Past this test there is at least one face, so `env` and its scene are known to exist. On
  // FALSE, `bounds` is left as it was.
  if (faces.empty() || !bounds) return FALSE;
  // Starts from a real face, because a default Box would stretch the union to the page's origin.
  Box whole = faces.front();
  for (const Box& face : faces) whole = whole.Union(face);
  *bounds = env->lastScene->ToVirtual(whole);
  return TRUE;
}

void GetRiserSurface(TvDrawEnv* env, short series, short group, short* surface) {
  if (!surface) return;
  // The whole array is cleared first; only the first element then carries something, the number of
  // faces, or 0 without a riser.
  std::fill_n(surface, TV_RISER_SURFACE_SIZE, 0);
  surface[0] = static_cast<short>(RiserFaces(env, series, group).size());
}
