#pragma once

#include <windows.h>

#include <memory>

#include "torvane/draw/Scene.h"

namespace torvane {

/// A draw environment: the device to draw on, and the rectangle of it that the virtual rectangle is mapped into.
struct DrawEnv {
  HDC dc = nullptr;
  RECT destination{};
  std::shared_ptr<const Scene> lastScene;

  Size DestinationSize() const;
  POINT ToDevice(POINT virtualPoint) const;
  POINT ToVirtual(POINT devicePoint) const;
  /// Corner by corner: an upright device rectangle is a virtual one whose top is greater than its bottom.
  RECT ToDevice(const RECT& virtualRect) const;
  RECT ToVirtual(const RECT& deviceRect) const;
};

}  // namespace torvane

/// What a draw environment handle points to.
struct TvDrawEnv : torvane::DrawEnv {};
