#pragma once

#include "mfc/Controls.h"

/// A strip of tabs.
class CTabCtrl : public CControl {
 public:
  using CControl::CControl;

  int GetItemCount() const { return SendInt(TCM_GETITEMCOUNT); }
  int GetRowCount() const { return SendInt(TCM_GETROWCOUNT); }
  int GetCurSel() const { return SendInt(TCM_GETCURSEL); }
  /// Gives the previous selection, or -1. The parent is not told.
  int SetCurSel(int index) { return SendInt(TCM_SETCURSEL, index); }

  /// Gives the index of the new tab, or -1. An image of -1 is none.
  int InsertItem(int index, const wchar_t* text, int image = -1, LPARAM data = 0);
  BOOL DeleteAllItems() { return SendInt(TCM_DELETEALLITEMS); }

  /// At most 255 characters.
  CString GetItemText(int index) const;
  LPARAM GetItemData(int index) const { return GetItem(index, TCIF_PARAM).lParam; }
  int GetItemImage(int index) const { return GetItem(index, TCIF_IMAGE).iImage; }
  BOOL SetItemImage(int index, int image);
  /// Empty for a bad index.
  CRect GetItemRect(int index) const;
  /// The tab under a client point, or -1.
  int HitTest(POINT point) const;

  HIMAGELIST GetImageList() const { return reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)); }
  void SetImageList(HIMAGELIST images) { SendPointer(TCM_SETIMAGELIST, 0, images); }
  /// From the control's rectangle to its display area, or with `larger` the other way.
  void AdjustRect(BOOL larger, RECT* rect) const { SendPointer(TCM_ADJUSTRECT, larger, rect); }

 private:
  TCITEMW GetItem(int index, UINT mask) const;
};

/// A property sheet, as far as its tab strip has to know it.
class CPropertySheet : public CControl {
 public:
  using CControl::CControl;

  HWND GetTabControl() const { return reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL)); }
  /// The window of a page, or of the active page for -1. Null for a page that was never shown.
  HWND GetPage(int index) const {
    return reinterpret_cast<HWND>(index < 0 ? SendMessage(PSM_GETCURRENTPAGEHWND)
                                            : SendMessage(PSM_INDEXTOHWND, index));
  }
};
