// The radios of the picture and the texture browser. Only textures are laid as bricks.
#pragma once

#include "resources/presets/PresetIds.h"

#define IDC_FLIP_NONE         5218
#define IDC_FLIP_VERTICAL     5230
#define IDC_FLIP_HORIZONTAL   5236
#define IDC_FLIP_BOTH         5241
#define IDC_BRICKS_HORIZONTAL 5247
#define IDC_BRICKS_VERTICAL   5251
