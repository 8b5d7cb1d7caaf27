/*
 * Numbers the sample page's dialog and its long tip; both can be 32100 because dialogs and strings
 * are separate resource types.
 */
#pragma once

#define IDD_SAMPLE_PAGE 32100
#define IDS_LONG_TIP    32100
