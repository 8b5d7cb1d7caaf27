/*
 * Gives list boxes and combo boxes one set of methods for their strings. Both controls answer the
 * same requests under different message numbers, so the shared template takes a table of these
 * numbers as its argument and sends whatever the table names. The control's answers are passed on,
 * which is why errors arrive as negative numbers. CListBox and CComboBox add what only their own
 * control offers.
 */
#pragma once

#include "mfc/Controls.h"

/// The messages through which a kind of control keeps its list of strings.
struct ListMessages {
  // Both tables below are filled by position, so a change of order here has to be made there as
  // well.
  UINT getCount, getCurSel, setCurSel, add, insert, remove, reset, getData, setData, findExact, getText, getTextLength,
      setItemHeight;
};

/// What a list box and a combo box have in common. An index of -1 is no item.
template <ListMessages kMessages>
class CStringListControl : public CControl {
 public:
  using CControl::CControl;

  int GetCount() const { return SendInt(kMessages.getCount); }
  int GetCurSel() const { return SendInt(kMessages.getCurSel); }
  // An index of -1 clears the selection; the control then answers -1 although nothing failed.
  int SetCurSel(int index) { return SendInt(kMessages.setCurSel, index); }

  // A sorted control chooses the place itself, so use the returned index and don't assume the end
  // of the list.
  int AddString(const wchar_t* text) { return SendText(kMessages.add, 0, text); }
  int AddString(const wchar_t* text, DWORD_PTR data) {
    const int index = AddString(text);
    // A negative index is an error code, for instance when memory ran out, and there is no item to
    // carry the data.
    if (index >= 0) SetItemData(index, data);
    return index;
  }
  // An index of -1 appends. Unlike AddString, this does not sort the item into place.
  int InsertString(int index, const wchar_t* text) { return SendText(kMessages.insert, index, text); }
  // Later items move down by one, so a loop that deletes several should run from the end.
  int DeleteString(int index) { return SendInt(kMessages.remove, index); }
  void ResetContent() { SendMessage(kMessages.reset); }

  // A failure gives -1 converted to DWORD_PTR, which cannot be told from an item that carries that
  // value.
  DWORD_PTR GetItemData(int index) const { return SendMessage(kMessages.getData, index); }
  void SetItemData(int index, DWORD_PTR data) { SendMessage(kMessages.setData, index, data); }
  /// The first item that carries `data`.
  int FindItemData(DWORD_PTR data) const {
    for (int index = 0, count = GetCount(); index < count; ++index) {
      if (GetItemData(index) == data) return index;
    }
    return -1;
  }

  /// Ignores case and begins after the given item; -1 searches from the top.
  int FindStringExact(int after, const wchar_t* text) const { return SendText(kMessages.findExact, after, text); }

  /// Empty when there is no such item.
  CString GetText(int index) const {
    CString text;
    const int length = SendInt(kMessages.getTextLength, index);
    // The length that counts is the one answered by the copy, because the length asked for
    // beforehand may be larger than the text. An empty item and a bad index, with lengths 0 and
    // -1, both skip this.
    if (length > 0) text.ReleaseBuffer(SendText(kMessages.getText, index, text.GetBuffer(length)));
    return text;
  }

  // In a combo box an index of -1 means the selection field, not an item of the list.
  void SetItemHeight(int index, int height) { SendMessage(kMessages.setItemHeight, index, height); }

 private:
  int SendText(UINT message, int index, const wchar_t* text) const {
    return static_cast<int>(SendPointer(message, index, text));
  }
};

// Follows the field order of ListMessages.
inline constexpr ListMessages kListBoxMessages{
    LB_GETCOUNT,    LB_GETCURSEL,   LB_SETCURSEL,       LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT,
    LB_GETITEMDATA, LB_SETITEMDATA, LB_FINDSTRINGEXACT, LB_GETTEXT,   LB_GETTEXTLEN,   LB_SETITEMHEIGHT};

inline constexpr ListMessages kComboBoxMessages{
    CB_GETCOUNT,    CB_GETCURSEL,   CB_SETCURSEL,       CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT,
    CB_GETITEMDATA, CB_SETITEMDATA, CB_FINDSTRINGEXACT, CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_SETITEMHEIGHT};

class CListBox : public CStringListControl<kListBoxMessages> {
 public:
  using CStringListControl::CStringListControl;

  /// LB_ERR for a bad index.
  int GetItemRect(int index, RECT* rect) const { return static_cast<int>(SendPointer(LB_GETITEMRECT, index, rect)); }
  int GetHorizontalExtent() const { return SendInt(LB_GETHORIZONTALEXTENT); }
  // The list box does not measure its strings, so the caller has to give the width of the widest
  // one for scrolling to reach its end.
  void SetHorizontalExtent(int pixels) { SendMessage(LB_SETHORIZONTALEXTENT, pixels); }

  // For a list of several selections.
  bool GetSel(int index) const { return SendInt(LB_GETSEL, index) > 0; }
  // This message takes the flag first and the index second, the reverse of the others here. An
  // index of -1 applies to the whole list.
  void SetSel(int index, BOOL select = TRUE) { SendMessage(LB_SETSEL, select, index); }
  // Gives LB_ERR for a list box of single selection.
  int GetSelCount() const { return SendInt(LB_GETSELCOUNT); }
};

class CComboBox : public CStringListControl<kComboBoxMessages> {
 public:
  using CStringListControl::CStringListControl;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild(WC_COMBOBOXW, nullptr, style, rect, parent, id);
  }

  CString GetLBText(int index) const { return GetText(index); }
  BOOL GetDroppedState() const { return SendInt(CB_GETDROPPEDSTATE); }
  // Sets a minimum: the dropped list does not get narrower than the control.
  void SetDroppedWidth(int pixels) { SendMessage(CB_SETDROPPEDWIDTH, pixels); }
};
