#pragma once

#include "mfc/Geometry.h"

/// A length given for 96 dots per inch, at the screen's resolution; truncated.
int ScaleForDpi(int pixels);
inline CSize ScaleForDpi(SIZE size) { return {ScaleForDpi(size.cx), ScaleForDpi(size.cy)}; }
