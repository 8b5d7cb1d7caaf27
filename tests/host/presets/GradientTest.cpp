#include "host/presets/PresetTest.h"
