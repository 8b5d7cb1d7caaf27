// What the dialog templates have in common. Positions and sizes are in dialog units.
#pragma once

#include "resources/common/CommonIds.h"

// clang-format off
#define DIALOG_FONT  FONT 8, "MS Shell Dlg"
#define MODAL_STYLE  STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define PAGE_STYLE   STYLE DS_SETFONT | DS_CONTROL | WS_CHILD

// The first of a group of radios also takes WS_GROUP | WS_TABSTOP, and the control after the last one WS_GROUP.
#define CHECK(text, id, x, y, width)       AUTOCHECKBOX text, id, x, y, width, 10, WS_GROUP | WS_TABSTOP
#define FIRST_RADIO(text, id, x, y, width) AUTORADIOBUTTON text, id, x, y, width, 10, WS_GROUP | WS_TABSTOP
#define NEXT_RADIO(text, id, x, y, width)  AUTORADIOBUTTON text, id, x, y, width, 10, NOT WS_TABSTOP
#define DROP_LIST(id, x, y, width)         COMBOBOX id, x, y, width, 140, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP

// An edit with its spin button inside, 12 high.
#define SPIN_EDIT(edit, spin, x, y, width) \
  EDITTEXT edit, x, y, width, 12, ES_AUTOHSCROLL | WS_GROUP \
  CONTROL "", spin, "msctls_updown32", \
    UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, x, y, 10, 12

#define SLIDER(id, x, y, width) \
  CONTROL "", id, "msctls_trackbar32", TBS_BOTH | TBS_NOTICKS | WS_GROUP | WS_TABSTOP, x, (y) - 1, width, 15

// A label, a slider, an edit and a spin button in one row, 15 high and `width` wide in all.
#define SLIDER_ROW(text, label, slider, edit, spin, x, y, labelWidth, width) \
  LTEXT text, label, x, (y) + 2, labelWidth, 8 \
  SLIDER(slider, (x) + (labelWidth), y, (width) - (labelWidth) - 34) \
  SPIN_EDIT(edit, spin, (x) + (width) - 32, y, 32)

// The dialog draws its preview inside this frame.
#define PREVIEW_FRAME(id, x, y, width, height) CONTROL "", id, "Static", SS_BLACKFRAME | SS_NOTIFY, x, y, width, height

#define TAB_STRIP(x, y, width, height) CONTROL "", IDC_TABS, "SysTabControl32", WS_GROUP | WS_TABSTOP, x, y, width, height

// OK, Cancel and Help in a row that ends at `right`.
#define OK_CANCEL_HELP(right, y) \
  DEFPUSHBUTTON "OK", IDOK, (right) - 158, y, 50, 14, WS_GROUP \
  PUSHBUTTON "Cancel", IDCANCEL, (right) - 104, y, 50, 14 \
  PUSHBUTTON "&Help", IDHELP, (right) - 50, y, 50, 14

// The same after an Apply button that only a translated template may show.
#define HIDDEN_APPLY_OK_CANCEL_HELP(right, y) \
  PUSHBUTTON "&Apply", IDC_APPLY, (right) - 212, y, 50, 14, WS_GROUP | NOT WS_VISIBLE \
  OK_CANCEL_HELP(right, y)
// clang-format on
