// The "Appearance" and "Quality Bands" pages of a gauge.
#pragma once

#include "resources/common/GaugeDialIds.h"

#define IDD_GAUGE_GENERAL 14141
#define IDD_GAUGE_BANDS   14146

#define IDC_BAND_MINIMUM_HEADING 5855
#define IDC_BAND_MAXIMUM_HEADING 5856

// Those of the first band; each further band has the next ids.
#define IDC_BAND         10849
#define IDC_BAND_MINIMUM 10854
#define IDC_BAND_MAXIMUM 10859
