// The private messages of the colour controls. All are sent, never posted.
#pragma once

#include <windows.h>

inline constexpr int kDocumentColorCount = 16;

/// A palette asks its owner to fill the array of kDocumentColorCount COLORREFs in wParam; non-zero says that it did.
inline constexpr UINT WM_GET_DOCUMENT_COLORS = WM_USER + 1;

/// From a colour well to its parent, with the well's id in wParam.
inline constexpr UINT WM_COLORWELL_CLOSED = WM_USER + 999;
inline constexpr UINT WM_COLORWELL_OPENING = WM_USER + 1000;

/// From a colour well: its id in wParam and its new colour in lParam. From a colour picker: like the messages below,
/// with the colour under the cursor.
inline constexpr UINT WM_PICKER_SELCHANGE = WM_USER + 1001;

/// From a colour picker to its parent, with a PickerColorStruct in wParam and the picker's id in lParam.
inline constexpr UINT WM_PICKER_DROPDOWN = WM_USER + 1002;
inline constexpr UINT WM_PICKER_CLOSEUP = WM_USER + 1003;
inline constexpr UINT WM_PICKER_SELENDOK = WM_USER + 1004;
inline constexpr UINT WM_PICKER_SELENDCANCEL = WM_USER + 1005;
inline constexpr UINT WM_PICKER_COLORCHANGED = WM_USER + 1006;

/// What a colour picker shows.
struct PickerColorStruct {
  COLORREF colour = 0;
  int transparent = FALSE;

  /// The record that a picker's message points to; it is valid only during that message.
  static const PickerColorStruct& From(WPARAM wParam) { return *reinterpret_cast<const PickerColorStruct*>(wParam); }
  WPARAM AsParam() const { return reinterpret_cast<WPARAM>(this); }

  bool operator==(const PickerColorStruct&) const = default;
};
static_assert(sizeof(PickerColorStruct) == 8);
