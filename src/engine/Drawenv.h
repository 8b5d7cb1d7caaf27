#pragma once

#include <torvane/types.h>

#include "mfc/Object.h"

class CDC;
class CSfx;

/// What a CDrawEnv draws on.
enum class DeviceKind {
  Window = 1,
  Thumbnail = 2,  ///< the rectangle of a list item
  Bitmap = 3,
  Printer = 4,
  PrintPreview = 5,
  EmbeddedWindow = 6,
  Metafile = 7,
};

/// An engine draw environment, owned or borrowed: a device, the rectangle of it that the chart is mapped into, and the
/// chart's virtual coordinates.
class CDrawEnv : public CObject {
 public:
  /// Borrows the host's environment.
  explicit CDrawEnv(TvDrawEnv* env);
  /// Owns a new one.
  CDrawEnv();
  ~CDrawEnv() override;
  CDrawEnv(const CDrawEnv&) = delete;
  CDrawEnv& operator=(const CDrawEnv&) = delete;

  TvDrawEnv* GetDrawEnvPtr() const { return m_env; }

  /// Answers the engine's status; EndDraw is due either way. A `port` other than 0 goes before the DC.
  short BeginDraw(CDC* dc, DeviceKind kind, int32_t port = 0);
  void EndDraw();

  void SetDestRect(const RECT* rect);
  void GetDestRect(RECT* rect) const;
  void GetVirtRect(RECT* rect) const;
  /// Whether drawing builds the detail nodes that hit testing and selection handles need.
  void ForceDetNodes(BOOL force);

  // Conversions, all in place.

  void DeviceToVirtualPoint(POINT* point) const;
  void DeviceToVirtualRect(RECT* rect) const;
  void DeviceToVirtualSize(SIZE* size) const;
  void VirtualToDevicePoint(POINT* point) const;
  void VirtualToDeviceRect(RECT* rect) const;
  void VirtualToDeviceSize(SIZE* size) const;

  // Between typographic points and virtual units, for a document `docHeight` hundredths of a millimetre high.
  // A document or a chart without height gives 0.

  void PointsToVirtual(short* size, double docHeight) const;
  void PointsToVirtualF(float* size, double docHeight) const;
  void VirtualToPoints(short* size, double docHeight) const;
  void VirtualToPointsF(float* size, double docHeight) const;

  /// Fills a rectangle given in device units with a wash, a picture or a texture. Answers the engine's status.
  short DrawRectWithFill(const CSfx* effect, const RECT* deviceRect);
  /// Fills a rectangle given in virtual units. Answers the engine's status.
  short DrawSolidRect(short pattern, COLORREF color, const RECT* virtualRect);

  short CheckDetList() const;
  void SwapDetList(CDrawEnv* other);
  void SetMeasurements(int width, int height);
  void SetVisibilityMode(short mode);
  short GetRiserBounds(short series, short group, RECT* bounds) const;
  short GetRiserSurface(short series, short group) const;

 private:
  double VirtualHeight() const;
  double ToVirtualUnits(double points, double docHeight) const;
  double ToPoints(double virtualUnits, double docHeight) const;

  TvDrawEnv* m_env;
  bool m_borrowed;
};

/// Keeps a draw environment on a DC for as long as it lives.
class DrawScope {
 public:
  DrawScope(CDrawEnv& env, CDC* dc, DeviceKind kind) : m_env(env) { m_env.BeginDraw(dc, kind); }
  ~DrawScope() { m_env.EndDraw(); }
  DrawScope(const DrawScope&) = delete;
  DrawScope& operator=(const DrawScope&) = delete;

 private:
  CDrawEnv& m_env;
};
