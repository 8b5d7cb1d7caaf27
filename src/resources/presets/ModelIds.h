/*
 * Names the model browser's dialog template beside the shared preset identifiers.
 */
#pragma once

#include "resources/presets/PresetIds.h"

#define IDD_MODELS 14109
