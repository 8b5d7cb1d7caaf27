// Controls and strings that dialogs of several areas share.
#pragma once

#define IDC_STATIC     (-1)
#define IDC_APPLY      5
#define IDC_APPLY_PAGE 5001
#define IDC_PREVIEW    5104
#define IDC_TABS       5570

#define IDS_EMPTY_SELECTION 2269
#define IDS_TOO_MANY_POINTS 2343

#define IDS_TIP_OK     16000
#define IDS_TIP_CANCEL 16001
#define IDS_TIP_APPLY  16002
#define IDS_TIP_HELP   16003
