/*
 * Wraps an engine draw environment: it attaches a device, converts between device units, virtual
 * units and points, and fills rectangles. BeginDraw picks the port and the drawing procedures from
 * a table by device kind, and EndDraw detaches the port again, so drawing belongs between the two.
 * The fills build a temporary fill record and share one helper that draws without an outline.
 * Point sizes are scaled by the current virtual height, so the same size can convert differently
 * once the virtual rectangle changes.
 */
#include "engine/Drawenv.h"

#include <torvane/objects.h>
#include <torvane/torvane.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/EngineColors.h"
#include "engine/Sfx.h"
#include "mfc/DC.h"

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kDocUnitsPerInch = 2540;

struct Device {
  DeviceKind kind;
  short port;
  short procs;
};

// DeviceKind{} is 0, which no enumerator has. A kind that is missing from kDevices gets this
// entry, and so no port but still the screen procedures.
constexpr Device kUnknownDevice{DeviceKind{}, TV_PORT_NONE, TV_PROCS_SCREEN};
constexpr Device kDevices[] = {
    {DeviceKind::Window, TV_PORT_WINDOW, TV_PROCS_SCREEN},
    {DeviceKind::Thumbnail, TV_PORT_THUMBNAIL, TV_PROCS_OFFSCREEN},
    {DeviceKind::Bitmap, TV_PORT_BITMAP, TV_PROCS_OFFSCREEN},
    {DeviceKind::Printer, TV_PORT_PRINTER, TV_PROCS_OFFSCREEN},
    {DeviceKind::PrintPreview, TV_PORT_WINDOW, TV_PROCS_SCREEN},
    {DeviceKind::EmbeddedWindow, TV_PORT_WINDOW, TV_PROCS_SCREEN},
    {DeviceKind::Metafile, TV_PORT_METAFILE, TV_PROCS_OFFSCREEN},
};

const Device& DeviceOf(DeviceKind kind) {
  const auto found = std::ranges::find(kDevices, kind, &Device::kind);
  return found == std::end(kDevices) ? kUnknownDevice : *found;
}

// Clamps before the cast, since converting a double that does not fit into a short is undefined.
// The cast then drops the fraction: 1234.9 gives 1234, and 40000 gives 32767.
short Truncated(double value) { return static_cast<short>(std::clamp<double>(value, SHRT_MIN, SHRT_MAX)); }

struct HandleDeleter {
  void operator()(TvHandle* handle) const { _xFreeHandle(handle, __FILE_NAME__, __LINE__); }
};
using EffectHandle = std::unique_ptr<TvHandle, HandleDeleter>;

EffectHandle MakeEffectHandle(const SfxRecord& record) {
  EffectHandle handle(NewSFXHandle());
  auto* block = static_cast<TvSfxBlock*>(LockHandle(handle.get()));
  // The early return still frees the handle, through its deleter. DrawRectWithFill turns the null
  // into TV_FAILED.
  if (!block) return nullptr;

  block->type = record.type;
  if (record.type == SFX_PICTURE) {
    static_assert(sizeof record.payload == sizeof block->effect);
    std::memcpy(block->effect, record.payload, sizeof record.payload);
  } else if (record.type == SFX_WASH) {
    std::memcpy(block->effect, &record.wash, sizeof record.wash);
  }
  UnlockHandle(handle.get());
  return handle;
}

TvFillRecord EmptyFill(short kind) {
  // As a short, -1 has all 16 bits set; read as an unsigned channel that is 0xFFFF, the highest
  // value.
  constexpr short kFullChannel = -1;
  TvFillRecord fill{};
  fill.kind = kind;
  std::ranges::fill(fill.background, kFullChannel);
  return fill;
}

short DrawWithoutOutline(TvDrawEnv* env, const TvFillRecord& fill, const RECT& rect) {
  TvLineRecord line{};
  line.style = TV_NO_LINE;
  return DrawRect(env, &fill, &line, rect.left, rect.top, rect.right, rect.bottom, TV_NO_OBJECT, ID_NONE, ID_NONE, 0,
                  0);
}

}  // namespace

CDrawEnv::CDrawEnv(TvDrawEnv* env) : m_env(env), m_borrowed(true) {}

CDrawEnv::CDrawEnv() : m_env(AllocDrawEnvPtr(0, 0)), m_borrowed(false) {}

CDrawEnv::~CDrawEnv() {
  if (m_env && !m_borrowed) FreeDrawEnvPtr(m_env);
}

short CDrawEnv::BeginDraw(CDC* dc, DeviceKind kind, int32_t port) {
  ForceDetNodes(FALSE);
  const Device& device = DeviceOf(kind);
  // An explicit port wins over the DC. Windows handles have only 32 significant bits, so the
  // conversion loses nothing.
  if (port == 0 && dc) port = HandleToLong(dc->GetSafeHdc());

  short status = DESetPortInfo(m_env, port, device.port);
  if (status == TV_OK) status = DESetDrawProcs(m_env, device.procs);
  // Runs even when a step above has failed, which is why each BeginDraw needs its EndDraw whatever
  // the status.
  DrawBegin(m_env);
  return status;
}

void CDrawEnv::EndDraw() {
  DrawEnd(m_env);
  DESetPortInfo(m_env, 0, TV_PORT_NONE);
}

void CDrawEnv::SetDestRect(const RECT* rect) { DESetDestRect(m_env, rect); }

void CDrawEnv::GetDestRect(RECT* rect) const { DEGetDestRect(m_env, rect); }

void CDrawEnv::GetVirtRect(RECT* rect) const { DEGetVirtRect(m_env, rect); }

void CDrawEnv::ForceDetNodes(BOOL force) { DEForceDetNodes(m_env, force != FALSE); }

void CDrawEnv::DeviceToVirtualPoint(POINT* point) const { dvPoint(m_env, point); }

void CDrawEnv::DeviceToVirtualRect(RECT* rect) const { dvRect(m_env, rect); }

void CDrawEnv::DeviceToVirtualSize(SIZE* size) const {
  size->cx = dvScaleWidth(m_env, size->cx);
  size->cy = dvScaleHeight(m_env, size->cy);
}

void CDrawEnv::VirtualToDevicePoint(POINT* point) const { vdPoint(m_env, point); }

void CDrawEnv::VirtualToDeviceRect(RECT* rect) const { vdRect(m_env, rect); }

void CDrawEnv::VirtualToDeviceSize(SIZE* size) const {
  size->cx = vdScaleWidth(m_env, size->cx);
  size->cy = vdScaleHeight(m_env, size->cy);
}

double CDrawEnv::VirtualHeight() const {
  RECT rect{};
  GetVirtRect(&rect);
  return rect.top - rect.bottom;
}

double CDrawEnv::ToVirtualUnits(double points, double docHeight) const {
  if (docHeight == 0) return 0;
  // Points become hundredths of a millimetre, and their share of the document height is applied to
  // the virtual height. With a virtual height of 7200 and a docHeight of 5080, 12 points give 7200
  // * 12 * 2540 / (5080 * 72) = 600.
  return std::abs(VirtualHeight() * points * kDocUnitsPerInch / (docHeight * kPointsPerInch));
}

double CDrawEnv::ToPoints(double virtualUnits, double docHeight) const {
  const double height = VirtualHeight();
  if (height == 0) return 0;
  return virtualUnits * docHeight * kPointsPerInch / (height * kDocUnitsPerInch);
}

void CDrawEnv::PointsToVirtual(short* size, double docHeight) const {
  *size = Truncated(ToVirtualUnits(*size, docHeight));
}

void CDrawEnv::PointsToVirtualF(float* size, double docHeight) const {
  *size = static_cast<float>(ToVirtualUnits(*size, docHeight));
}

void CDrawEnv::VirtualToPoints(short* size, double docHeight) const {
  const double points = ToPoints(*size, docHeight);
  // Rounds to the nearest point to make up for the fraction that PointsToVirtual drops. With a
  // virtual height of 1000 and a docHeight of 2540, 10 points become 138 units; these convert back
  // to 9.936, which must give 10 and not 9.
  const double whole = std::floor(points);
  *size = Truncated(points - whole > 0.5 ? whole + 1 : whole);  // An exact half goes down.
}

void CDrawEnv::VirtualToPointsF(float* size, double docHeight) const {
  *size = static_cast<float>(ToPoints(*size, docHeight));
}

short CDrawEnv::DrawRectWithFill(const CSfx* effect, const RECT* deviceRect) {
  const EffectHandle handle = MakeEffectHandle(*effect->GetRecord());
  if (!handle) return TV_FAILED;

  TvFillRecord fill = EmptyFill(TV_FILL_EFFECT);
  // The fill only points to the effect, so the handle has to stay alive until DrawRect has
  // returned.
  fill.effect = handle.get();
  RECT rect = *deviceRect;
  DeviceToVirtualRect(&rect);
  return DrawWithoutOutline(m_env, fill, rect);
}

short CDrawEnv::DrawSolidRect(short pattern, COLORREF color, const RECT* virtualRect) {
  const EngineColor channels = ToShiftedColor(color);
  TvFillRecord fill = EmptyFill(TV_FILL_SOLID);
  fill.red = channels.red;
  fill.green = channels.green;
  fill.blue = channels.blue;
  fill.pattern = pattern;
  return DrawWithoutOutline(m_env, fill, *virtualRect);
}

short CDrawEnv::CheckDetList() const { return ::CheckDetList(m_env); }

void CDrawEnv::SwapDetList(CDrawEnv* other) { ::SwapDetList(m_env, other->m_env); }

void CDrawEnv::SetMeasurements(int width, int height) { DESetMeasurements(m_env, width, height); }

void CDrawEnv::SetVisibilityMode(short mode) { ::SetVisibilityMode(m_env, mode); }

short CDrawEnv::GetRiserBounds(short series, short group, RECT* bounds) const {
  return ::GetRiserBounds(m_env, series, group, bounds);
}

short CDrawEnv::GetRiserSurface(short series, short group) const {
  // Zeroed, so the answer is 0 if the engine writes nothing. The engine gets the whole array,
  // though only its first element is returned.
  std::array<short, TV_RISER_SURFACE_SIZE> surface{};
  ::GetRiserSurface(m_env, series, group, surface.data());
  return surface.front();
}
