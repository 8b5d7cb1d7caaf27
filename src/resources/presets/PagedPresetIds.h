// What the browsers with editing pages have in common.
#pragma once

#include "resources/presets/PresetIds.h"

#define IDC_EDITING_TABS 5482
#define IDC_PAGE_FRAME   5497  // hidden
