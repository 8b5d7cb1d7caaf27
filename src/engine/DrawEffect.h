#pragma once

#include "engine/Drawenv.h"
#include "mfc/Geometry.h"

/// Has the engine fill a rectangle with an effect.
inline void DrawEffect(CDrawEnv& env, CDC* dc, DeviceKind device, const CRect& rect, const CSfx& effect) {
  env.SetDestRect(rect);
  const DrawScope drawing(env, dc, device);
  env.DrawRectWithFill(&effect, rect);
}
