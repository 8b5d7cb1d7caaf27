#pragma once

// Ids that the class library defines. Resource scripts include this file too.

#define ID_SEPARATOR    0
#define ID_HELP         0xE146
#define AFX_IDW_TOOLBAR 0xE800

// Asks a window for help on itself.
#define WM_COMMANDHELP 0x0365
// A dialog's help topic is this plus its template id.
#define HID_BASE_RESOURCE 0x20000

// Texts that the module's string table supplies.
#define AFX_IDP_OUT_OF_MEMORY         20000
#define AFX_IDP_INTERNAL_FAILURE      20001
#define AFX_IDP_PARSE_INT             20002
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 61703
