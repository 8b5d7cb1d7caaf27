// Tab captions that several dialogs share.
#pragma once

#define IDS_TAB_NUMBERS   2099
#define IDS_TAB_GRIDLINES 16926
