/*
 * Numbers a dialog and a string, which may share a value.
 */
#pragma once

#define IDD_PAGE_FRAME     32000
#define IDS_PAGE_FRAME_TAB 32000
