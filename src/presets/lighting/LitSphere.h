// The sample on which the lighting browser shows its settings. X runs to the right, Y up and Z towards the viewer.
#pragma once

#include "mfc/DC.h"
#include "presets/lighting/LightingBlock.h"

/// Fills `rect` with a sphere in the dark.
void DrawLitSphere(CDC& dc, const CRect& rect, const LightingBlock& lighting);

/// A dot in the colour of the light with that index in the block, which grows as the light comes nearer.
void DrawLightMark(CDC& dc, const CRect& rect, const LightingBlock& lighting, int index, int dpi);
